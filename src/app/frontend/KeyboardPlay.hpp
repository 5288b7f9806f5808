#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <optional>
#include <vector>

#include "app/script/ObjectView.hpp"
#include "platform/object/ObjectId.hpp"

namespace madobe {

class World;

// Play without a mouse. Tab and Shift+Tab move a focus ring over what a tap could press now
// (the top-most panel's buttons and rows, or the sill's controls and plants), in reading order;
// Enter and Space press it. A seed or sprout is carried with the arrows (Enter on one that
// takes no tap picks it up) and Enter sets it down where it is. Page Up and Page Down scroll
// the list under the ring, M switches the sound. Every press goes through the event system at
// the object's middle, exactly as a tap there would.
class KeyboardPlay {
public:
    KeyboardPlay(World& world, std::function<void()> toggleSound);
    void Key(const SDL_KeyboardEvent& key);
    // once a frame: the ring follows its object and leaves it once a tap can no longer reach it
    void Update();

    static constexpr float kCarryStep = 60;  // canvas units an arrow moves what is carried

private:
    struct Target {
        ObjectId id;
        CanvasRect rect;
        bool clicks = false;  // a tap at its middle clicks it
        bool drags = false;   // a press there drags it
    };
    std::vector<Target> Targets() const;
    std::optional<Target> Reach(ObjectId id) const;
    void MoveFocus(int step);
    void Press(const Target& target);
    void Carry(float dx, float dy);
    void SetDown();
    void Scroll(int notches);

    World& world_;
    std::function<void()> toggleSound_;
    ObjectId focus_;
    bool carrying_ = false;
    float carryX_ = 0, carryY_ = 0;
};

}  // namespace madobe
