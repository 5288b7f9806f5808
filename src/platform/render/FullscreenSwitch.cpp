#include "platform/render/FullscreenSwitch.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <dlfcn.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "platform/log/Log.hpp"
#endif

namespace madobe {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// Xlib is loaded by SDL's X11 driver; its calls are looked up rather than linked, as the game
// also runs where no X library is installed.
struct Xlib {
    using Window = unsigned long;
    using GetGeometry = int (*)(void*, Window, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
    using MoveResize = int (*)(void*, Window, int, int, unsigned, unsigned);
    using Sync = int (*)(void*, int);
    using InternAtom = unsigned long (*)(void*, const char*, int);
    using DefaultRoot = Window (*)(void*);
    using GetProperty = int (*)(void*, Window, unsigned long, long, long, int, unsigned long, unsigned long*, int*,
                                unsigned long*, unsigned long*, unsigned char**);
    using Free = int (*)(void*);

    GetGeometry getGeometry = nullptr;
    MoveResize moveResize = nullptr;
    Sync sync = nullptr;
    InternAtom internAtom = nullptr;
    DefaultRoot defaultRoot = nullptr;
    GetProperty getProperty = nullptr;
    Free free = nullptr;

    Xlib() {
        void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        if (!lib) return;
        getGeometry = reinterpret_cast<GetGeometry>(dlsym(lib, "XGetGeometry"));
        moveResize = reinterpret_cast<MoveResize>(dlsym(lib, "XMoveResizeWindow"));
        sync = reinterpret_cast<Sync>(dlsym(lib, "XSync"));
        internAtom = reinterpret_cast<InternAtom>(dlsym(lib, "XInternAtom"));
        defaultRoot = reinterpret_cast<DefaultRoot>(dlsym(lib, "XDefaultRootWindow"));
        getProperty = reinterpret_cast<GetProperty>(dlsym(lib, "XGetWindowProperty"));
        free = reinterpret_cast<Free>(dlsym(lib, "XFree"));
        dlclose(lib);  // SDL's own reference keeps it loaded
    }
    bool usable() const {
        return getGeometry && moveResize && sync && internAtom && defaultRoot && getProperty && free;
    }

    // A window manager that can grant fullscreen names itself on the root window.
    bool ManagerRunning(void* display) const {
        const unsigned long check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", 1);
        if (!check) return false;
        unsigned long type = 0, items = 0, after = 0;
        int format = 0;
        unsigned char* data = nullptr;
        const bool found = getProperty(display, defaultRoot(display), check, 0, 1, 0, 0, &type, &format, &items,
                                       &after, &data) == 0 &&
                           items > 0;
        if (data) free(data);
        return found;
    }
};

// The X display and window when the window is on an X server that has no window manager.
struct Unmanaged {
    void* display = nullptr;
    Xlib::Window window = 0;
};

std::optional<Unmanaged> WithoutManager(SDL_Window* window, const Xlib& xlib) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0 || !xlib.usable()) return std::nullopt;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    if (xlib.ManagerRunning(info.info.x11.display)) return std::nullopt;  // it sizes the window itself
    return Unmanaged{info.info.x11.display, info.info.x11.window};
}

// Makes the X window as large as SDL now takes it to be.
void MatchX11Window(SDL_Window* window, const Xlib& xlib, const Unmanaged& x) {
    xlib.sync(x.display, 0);
    Xlib::Window root = 0;
    int gx = 0, gy = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!xlib.getGeometry(x.display, x.window, &root, &gx, &gy, &width, &height, &border, &depth)) return;
    int w = 0, h = 0, left = 0, top = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowPosition(window, &left, &top);
    if (w <= 0 || h <= 0 || (static_cast<int>(width) == w && static_cast<int>(height) == h)) return;
    Log::Info("No window manager sized the window for fullscreen; sizing it to " + std::to_string(w) + " x " +
              std::to_string(h) + " by hand");
    xlib.moveResize(x.display, x.window, left, top, static_cast<unsigned>(w), static_cast<unsigned>(h));
    xlib.sync(x.display, 0);
}

// where the window stood before a fullscreen that was granted by hand
std::optional<SDL_Rect>& WindowedPlace() {
    static std::optional<SDL_Rect> place;
    return place;
}

}  // namespace
#endif

void SwitchFullscreen(SDL_Window* window, bool on) {
    if (!window) return;
#if defined(SDL_VIDEO_DRIVER_X11)
    static const Xlib xlib;
    if (const auto x = WithoutManager(window, xlib)) {
        if (on) {
            SDL_Rect place{};
            SDL_GetWindowPosition(window, &place.x, &place.y);
            SDL_GetWindowSize(window, &place.w, &place.h);
            WindowedPlace() = place;
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
            MatchX11Window(window, xlib, *x);
        } else {
            SDL_SetWindowFullscreen(window, 0);
            if (const auto place = std::exchange(WindowedPlace(), std::nullopt)) {
                // nobody hands the old size back either: the server takes it from us directly
                SDL_SetWindowSize(window, place->w, place->h);
                SDL_SetWindowPosition(window, place->x, place->y);
                xlib.sync(x->display, 0);
            }
        }
        return;
    }
#endif
    SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace madobe
