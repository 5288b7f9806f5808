/*
 * Drains SDL's event queue and turns it into pointer calls on the EventSystem, key calls to the
 * handler, and flags for the caller. Poll clears its per-call results and passes each event to
 * Handle. Mouse positions go through ToPixels, while finger positions are scaled by the camera's
 * window size. A held left button is remembered between events, since it decides whether a release
 * or a leave is passed on.
 */
#include "platform/input/SdlInput.hpp"

#include "platform/render/FullscreenSwitch.hpp"

#include "platform/object/Camera.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/CancelButton.hpp"
#include "platform/ui/EventSystem.hpp"

namespace madobe {

namespace {
constexpr int kMousePointer = -1;
}

bool SdlInput::Poll() {
    SDL_Event event;
    // These two describe a single Poll, while quit_ is not cleared here: after SDL_QUIT each later
    // Poll returns false as well.
    events_ = 0;
    windowChanged_ = false;
    while (SDL_PollEvent(&event)) {
        ++events_;
        Handle(event);
    }
    return !quit_;
}

void SdlInput::ToPixels(SDL_Window* window, float& x, float& y) const {
    if (!window) return;
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_Renderer* r = SDL_GetRenderer(window);
    // Without a renderer or with an empty size the position stays as it was, which also avoids
    // dividing by zero. Otherwise x = 100 in an 800 wide window with 1600 pixels of output becomes
    // 200.
    if (!r || SDL_GetRendererOutputSize(r, &pw, &ph) != 0 || ww <= 0 || wh <= 0) return;
    x *= static_cast<float>(pw) / ww;
    y *= static_cast<float>(ph) / wh;
}

void SdlInput::Handle(const SDL_Event& event) {
    EventSystem& events = world_.System<EventSystem>();
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            // touches also arrive as their own finger events; take them there only
            const Uint32 which = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
            if (which == SDL_TOUCH_MOUSEID) break;
            float x = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
            float y = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
            const Uint32 windowId =
                event.type == SDL_MOUSEMOTION ? event.motion.windowID : event.button.windowID;
            ToPixels(SDL_GetWindowFromID(windowId), x, y);
            if (event.type == SDL_MOUSEMOTION) {
                events.PointerMove(kMousePointer, {x, y});
            } else if (event.button.button == SDL_BUTTON_LEFT) {
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    mouseDown_ = true;
                    events.PointerDown(kMousePointer, {x, y});
                } else if (mouseDown_) {
                    mouseDown_ = false;
                    events.PointerUp(kMousePointer, {x, y});
                }
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // finger positions are fractions of the window
            const Camera& camera = world_.camera();
            const Vec2 p{event.tfinger.x * camera.windowWidth(), event.tfinger.y * camera.windowHeight()};
            // Keeping 31 bits makes the id zero or more, so no finger can share the mouse's -1.
            const int id = static_cast<int>(event.tfinger.fingerId & 0x7fffffff);
            if (event.type == SDL_FINGERDOWN) events.PointerDown(id, p);
            if (event.type == SDL_FINGERMOTION) events.PointerMove(id, p);
            if (event.type == SDL_FINGERUP) {
                events.PointerUp(id, p);
                events.PointerLeave(id);  // a lifted finger hovers over nothing
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            int mx = 0, my = 0;
            // The position is asked for separately, in window coordinates, so it needs ToPixels
            // like the other mouse events.
            SDL_GetMouseState(&mx, &my);
            float x = static_cast<float>(mx), y = static_cast<float>(my);
            ToPixels(SDL_GetWindowFromID(event.wheel.windowID), x, y);
            // SDL marks a reversed scroll direction instead of correcting it; a flipped y of 1 is
            // passed on as -1.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            events.PointerScroll(kMousePointer, {x, y},
                                 {static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip});
            break;
        }
        case SDL_KEYDOWN: {
            // Repeats are split off before Esc and F11 are looked at, so holding Esc closes one
            // dialog and holding F11 switches once. The handler does get the repeats of those two
            // keys.
            if (event.key.repeat) {
                if (keys_) keys_(event.key);  // a held arrow keeps moving
                break;
            }
            if (event.key.keysym.sym == SDLK_ESCAPE) {
                CancelButton::PressTopMost(world_);  // the top-most dialog or panel closes first
            } else if (event.key.keysym.sym == SDLK_F11) {
                // fullscreen keeps the canvas letterboxed; the window remembers its own size
                if (SDL_Window* window = SDL_GetWindowFromID(event.key.windowID)) {
                    // The desktop flag is made of several bits and shares one with plain
                    // fullscreen, so the whole mask is compared instead of testing for non-zero.
                    const bool on = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                                    SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SwitchFullscreen(window, !on);
                }
            } else if (keys_) {
                keys_(event.key);
            }
            break;
        }
        case SDL_WINDOWEVENT: {
            // While the left button is held, leaving the window is not reported, so a drag can go
            // outside and come back.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !mouseDown_)
                events.PointerLeave(kMousePointer);
            const Uint8 e = event.window.event;
            if (e == SDL_WINDOWEVENT_EXPOSED || e == SDL_WINDOWEVENT_SIZE_CHANGED || e == SDL_WINDOWEVENT_SHOWN ||
                e == SDL_WINDOWEVENT_RESTORED || e == SDL_WINDOWEVENT_MAXIMIZED || e == SDL_WINDOWEVENT_HIDDEN ||
                e == SDL_WINDOWEVENT_MINIMIZED)
                windowChanged_ = true;
            break;
        }
        default:
            break;
    }
}

}  // namespace madobe
