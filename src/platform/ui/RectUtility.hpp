#pragma once

#include "platform/object/Vec.hpp"

namespace madobe {

class Camera;
class RectTransform;

// Screen pixels (top-left origin, y down) to the rect's local space, relative to its pivot and
// through its world matrix. False, with local at the pivot, when the rect is collapsed (a zero
// scale on it or a parent), since no screen point lies on it then.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera& camera,
                                        Vec2& local);

// inside the rect's bounds, edges included
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera& camera);

}  // namespace madobe
