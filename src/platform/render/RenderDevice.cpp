/*
 * Owns the SDL renderer and what it draws to: a window after OpenWindow, or a memory surface after
 * OpenHeadless. One of the two has to succeed before frames are drawn or read, and the other
 * methods tell the modes apart by which of window_ and surface_ is set. Window calls do nothing
 * without a window, so callers can run the same path headless. A finished frame goes to the screen
 * through Present, or is copied out by ReadPixels, which SavePng builds on.
 */
#include "platform/render/RenderDevice.hpp"

#include "platform/render/FullscreenSwitch.hpp"

#include <SDL2/SDL_image.h>

#include <system_error>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace madobe {

namespace {
// The video drivers (X11, EGL, Mesa) keep one-time allocations for the life of the process and
// free them from libraries that are gone by exit; the leak checker of a sanitizer build is
// told they are not the game's.
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
    // Leak tracking is off for the lifetime of the object, so a local one at the top of a function
    // covers each return path too.
    DriverAllocations() { __lsan_disable(); }
    ~DriverAllocations() { __lsan_enable(); }
#endif
};
}  // namespace

// The renderer goes first, since it still refers to the window or surface it draws to.
RenderDevice::~RenderDevice() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

// On false, error holds the reason. Acceleration with vsync is tried first and the software
// renderer second, so a machine without a usable GPU driver still gets a window.
bool RenderDevice::OpenWindow(const std::string& title, int width, int height, std::string& error) {
    [[maybe_unused]] const DriverAllocations driver;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return false;
    }
    // SDL falls back to its off-screen driver when there is no display: a window nobody sees
    // would play on for minutes, so that is refused unless it was asked for by name
    const char* videoDriver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With the variable unset, "offscreen" is refused; with it set to "OFFSCREEN" the names match
    // regardless of case and the window opens.
    if (videoDriver && (SDL_strcmp(videoDriver, "offscreen") == 0 || SDL_strcmp(videoDriver, "dummy") == 0) &&
        !(asked && SDL_strcasecmp(asked, videoDriver) == 0)) {
        error = "no display to open a window on (SDL found only its \"" + std::string(videoDriver) +
                "\" driver); is DISPLAY or WAYLAND_DISPLAY set? --headless plays without a window";
        // Gives back the reference the init above took, as SDL counts them per subsystem.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // The hint is read when a texture is created, so it has to be set before any are made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    // SDL's default for fills and lines is no blending, which would write translucent colours as
    // opaque.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

// Works before a window exists by starting video for the length of the call. Width and height are
// written only on true, so a caller's defaults survive a failure.
bool RenderDevice::UsableBounds(int& width, int& height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_Rect usable{};
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
    if (known) {
        width = usable.w;
        height = usable.h;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // each Init is matched; the window's own keeps video up
    return known;
}

// Needs no video driver: the software renderer writes straight into surface_, which therefore has
// to outlive it.
bool RenderDevice::OpenHeadless(int width, int height, std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error = std::string("cannot create a surface: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error = std::string("cannot create a software renderer: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

// The three flags are masked out together and compared with focus alone, so this is true when the
// window is unfocused, and also when it is hidden or minimised while still flagged as focused.
// Headless it is false.
bool RenderDevice::away() const {
    return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_INPUT_FOCUS)) !=
                          SDL_WINDOW_INPUT_FOCUS;
}

bool RenderDevice::hidden() const {
    return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

// Tells whether the last frame's pixels are still there to draw over. A surface keeps them; for a
// window only the software renderer counts, because SDL leaves the back buffer undefined after a
// present on accelerated ones.
bool RenderDevice::retainsFrame() const {
    if (!window_) return renderer_ != nullptr;
    SDL_RendererInfo info;
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::uint32_t RenderDevice::pixelFormat() const {
    if (surface_) return surface_->format->format;
    return window_ ? SDL_GetWindowPixelFormat(window_) : SDL_PIXELFORMAT_UNKNOWN;
}

// These are pixels, while WindowSize gives window units: on a high-DPI display an 800 wide window
// can have an output 1600 wide.
void RenderDevice::OutputSize(int& width, int& height) const {
    if (surface_) {
        width = surface_->w;
        height = surface_->h;
        return;
    }
    SDL_GetRendererOutputSize(renderer_, &width, &height);
}

void RenderDevice::Present() {
    [[maybe_unused]] const DriverAllocations driver;
    if (window_) SDL_RenderPresent(renderer_);
}

void RenderDevice::Raise() {
    if (!window_) return;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

void RenderDevice::SetFullscreen(bool on) {
    SwitchFullscreen(window_, on);
}

// The desktop fullscreen value contains the plain fullscreen bit as well, so the whole mask is
// compared; a nonzero test would also accept exclusive fullscreen.
bool RenderDevice::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void RenderDevice::WindowSize(int& width, int& height) const {
    if (!window_) return;
    SDL_GetWindowSize(window_, &width, &height);
}

void RenderDevice::SetWindowSize(int width, int height) {
    if (window_) SDL_SetWindowSize(window_, width, height);
}

void RenderDevice::SetMinimumSize(int width, int height) {
    if (window_) SDL_SetWindowMinimumSize(window_, width, height);
}

// Success without a window, as there is nothing to set. An SVG is rasterised at the wanted size; a
// picture that fails to load that way is loaded at its own size instead.
bool RenderDevice::SetIcon(const std::filesystem::path& picture, int size, std::string& error) {
    if (!window_) return true;
    SDL_RWops* rw = SDL_RWFromFile(picture.string().c_str(), "rb");
    SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
    // The sized SVG loader leaves the stream open, so it is closed here whether or not it loaded.
    if (rw) SDL_RWclose(rw);
    if (!icon) icon = IMG_Load(picture.string().c_str());
    if (!icon) {
        error = "cannot load the window icon " + picture.string() + ": " + IMG_GetError();
        return false;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon.
    SDL_FreeSurface(icon);
    return true;
}

// The caller frees the returned surface; null means failure, with the reason in SDL_GetError. In a
// window, read before Present, since the back buffer may not hold the frame afterwards.
SDL_Surface* RenderDevice::ReadPixels() const {
    int w = 0, h = 0;
    OutputSize(w, h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        SDL_FreeSurface(shot);
        return nullptr;
    }
    return shot;
}

bool RenderDevice::SavePng(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* shot = ReadPixels();
    if (!shot) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside the target, "a.png" as "a.png.part", and renamed once complete, so a write
    // that fails halfway leaves an earlier picture intact.
    const std::filesystem::path partial = file.string() + ".part";
    const bool ok = IMG_SavePNG(shot, partial.string().c_str()) == 0;
    SDL_FreeSurface(shot);
    if (!ok) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        error = "cannot write " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace madobe
