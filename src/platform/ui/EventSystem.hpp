#pragma once

#include <map>
#include <vector>

#include "platform/object/ObjectId.hpp"
#include "platform/object/Vec.hpp"
#include "platform/object/WorldSystem.hpp"
#include "platform/ui/PointerEventData.hpp"

namespace madobe {

class GameObject;
class World;

// Turns pointer input into UI events. The front end reports each pointer's presses, moves and
// releases in screen pixels; they wait in a queue and are dispatched, in order, in the input
// phase of the next frame, through the world's camera.
//
// Enter and exit follow the object under the pointer and its parents: each object that comes
// under the pointer gets an enter, each that leaves an exit, whether or not a button is held.
// The press goes to the first handler of each kind up from the hit object: down and up to
// their handlers there; a click when the release lands on the same click handler as the press;
// a drag, to the first drag handler under the press, once the pointer has moved more than
// kDragThreshold pixels from the press with the button held. A drag suppresses the click.
// Without a drag handler under the press there is no drag, so a shaky tap on a button still
// clicks.
class EventSystem : public WorldSystem {
public:
    static constexpr float kDragThreshold = 10;

    explicit EventSystem(World& world);

    void PointerDown(int pointerId, Vec2 screen);
    void PointerMove(int pointerId, Vec2 screen);
    void PointerUp(int pointerId, Vec2 screen);
    // wheel notches at the point (up positive), to the first scroll handler up from the hit object
    void PointerScroll(int pointerId, Vec2 screen, Vec2 notches);
    // The pointer is gone (a finger lifted, the mouse left the window): a held press ends
    // without a click and everything under it gets its exit.
    void PointerLeave(int pointerId);

    // Objects of every live, raycast-target Graphic hit at the point, in draw order: the last
    // is the top-most. Valid until objects are next created or destroyed.
    std::vector<GameObject*> RaycastAll(Vec2 screen);
    GameObject* RaycastTop(Vec2 screen);
    // what a press at the point would reach: the object it would click, and the one it would
    // drag (empty when none)
    ObjectId ClickTargetAt(Vec2 screen);
    ObjectId DragTargetAt(Vec2 screen);

    bool IsPointerOverObject(int pointerId) const;

    void OnPhase(FramePhase phase) override;

private:
    enum class Kind { Down, Move, Up, Leave, Scroll };
    struct Queued {
        Kind kind;
        int pointerId;
        Vec2 screen;
        Vec2 notches{};
    };
    struct Pointer {
        bool placed = false;  // a position is known
        Vec2 position;
        Vec2 delta;
        bool pressed = false;
        Vec2 pressPosition;
        bool dragging = false;
        ObjectId hit;
        std::vector<ObjectId> hovered;  // the hit object, then its parents
        ObjectId downTarget;
        ObjectId upTarget;
        ObjectId clickTarget;
        ObjectId dragTarget;
        bool touchedThisFrame = false;
    };

    void Dispatch(const Queued& event);
    void MoveTo(int pointerId, Vec2 screen);
    void Press(int pointerId, Vec2 screen);
    void Release(int pointerId, bool allowClick);
    void Hover(int pointerId);
    void Leave(int pointerId);
    PointerEventData Data(int pointerId) const;

    World& world_;
    std::vector<Queued> queue_;
    std::map<int, Pointer> pointers_;
};

}  // namespace madobe
