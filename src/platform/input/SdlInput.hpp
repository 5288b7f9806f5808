#pragma once

#include <SDL2/SDL.h>

#include <functional>

namespace madobe {

class World;

// Turns SDL's mouse and touch events into the UI's pointer events (the mouse is the finger)
// and notices when the player closes the window.
class SdlInput {
public:
    explicit SdlInput(World& world) : world_(world) {}
    // drains SDL's queue; false once the game should quit
    bool Poll();
    void Handle(const SDL_Event& event);
    bool quitRequested() const { return quit_; }
    // what the last Poll saw: any event at all, and whether the window was uncovered, resized,
    // shown or hidden (its picture must be drawn again)
    bool anyEvent() const { return events_ > 0; }
    bool windowChanged() const { return windowChanged_; }
    // every other key press (and a held key's repeats) goes here; Esc and F11 are its own
    void SetKeyHandler(std::function<void(const SDL_KeyboardEvent&)> keys) { keys_ = std::move(keys); }

private:
    // window coordinates to renderer output pixels (they differ on high-density screens)
    void ToPixels(SDL_Window* window, float& x, float& y) const;

    World& world_;
    bool quit_ = false;
    bool mouseDown_ = false;
    int events_ = 0;
    bool windowChanged_ = false;
    std::function<void(const SDL_KeyboardEvent&)> keys_;
};

}  // namespace madobe
