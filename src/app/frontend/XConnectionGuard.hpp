#pragma once

#include <functional>

namespace madobe {

// When the X server goes away (killed, the session ended), Xlib calls its I/O error handler and
// then ends the process itself, never returning to the frame loop that would save. While a guard
// lives, that handler runs the quit save first, logs why, and stops the game. Nothing happens
// off X11 (Wayland, off-screen, headless).
class XConnectionGuard {
public:
    explicit XConnectionGuard(std::function<void()> quitSave);
    ~XConnectionGuard();
    XConnectionGuard(const XConnectionGuard&) = delete;
    XConnectionGuard& operator=(const XConnectionGuard&) = delete;

private:
    using Handler = int (*)(void*);
    using Setter = Handler (*)(Handler);
    Setter set_ = nullptr;
    Handler previous_ = nullptr;
};

}  // namespace madobe
