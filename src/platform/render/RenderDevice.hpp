#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace madobe {

// Where frames are drawn: an SDL window, or a software surface when headless (no display).
class RenderDevice {
public:
    RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    ~RenderDevice();

    bool OpenWindow(const std::string& title, int width, int height, std::string& error);
    // What the first display can show of a window (without panels and docks); false when the
    // video driver cannot say.
    static bool UsableBounds(int& width, int& height);
    bool OpenHeadless(int width, int height, std::string& error);

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    bool headless() const { return window_ == nullptr; }
    // a window hidden or minimised, whose frames nobody sees
    bool hidden() const;
    // hidden, minimised or without the keyboard focus: the player is elsewhere
    bool away() const;
    // Whether a frame's pixels are still there when the next one is drawn, so that only what
    // changed needs drawing: the headless surface and a software-rendered window keep them, a
    // GPU back buffer does not.
    bool retainsFrame() const;
    // the drawable size in pixels
    void OutputSize(int& width, int& height) const;
    // the pixel layout of what frames are drawn on
    std::uint32_t pixelFormat() const;

    void Present();

    // window habits; each does nothing headless
    void SetFullscreen(bool on);
    void Raise();  // to the front of the desktop, restored if it was minimised
    bool fullscreen() const;
    // the window's size in window units, as the player left it (not the fullscreen size)
    void WindowSize(int& width, int& height) const;
    void SetWindowSize(int width, int height);
    void SetMinimumSize(int width, int height);
    // the window's icon from an SVG or PNG, rasterised at the given size
    bool SetIcon(const std::filesystem::path& picture, int size, std::string& error);
    // the last drawn frame as a PNG, written whole under a temporary name and then renamed so
    // a reader never sees half a file
    bool SavePng(const std::filesystem::path& file, std::string& error);
    SDL_Surface* ReadPixels() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace madobe
