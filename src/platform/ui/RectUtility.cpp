#include "platform/ui/RectUtility.hpp"

#include <cmath>

#include "platform/object/Camera.hpp"
#include "platform/object/RectTransform.hpp"

namespace madobe {

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera& camera,
                                        Vec2& local) {
    local = {};
    const Affine m = rect.WorldMatrix();
    const float det = m.a * m.d - m.b * m.c;
    // Affine::Inverse maps everything to the origin for a singular matrix, which would make a
    // rect popping in from scale 0 catch taps at its pivot.
    if (det == 0 || !std::isfinite(det)) return false;
    const Vec2 world = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}).xy();
    local = m.Inverse().Apply(world);
    return std::isfinite(local.x) && std::isfinite(local.y);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera& camera) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.ContainsLocal(local);
}

}  // namespace madobe
