#pragma once

#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/object/Vec.hpp"

namespace madobe {

// What a pointer handler is told. Screen positions are window pixels, top-left origin, y down;
// worldPosition is the same point on the canvas (origin centre, y up) through the world's camera.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;  // since this pointer's previous event
    Vec2 pressPosition;
    Vec2 worldPosition;
    Vec2 scrollDelta;  // wheel notches of a scroll, up positive
    bool pressed = false;
    bool dragging = false;
    Ref<GameObject> hit;  // the top-most graphic's object under the pointer, empty over nothing
};

}  // namespace madobe
