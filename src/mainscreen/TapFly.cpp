/*
 * Queues a 0.4 s tween sequence on the transform and returns at once; the object itself is not
 * destroyed here.
 */
#include "mainscreen/TapFly.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {

void TapFly(Transform& t) {
    // Read before the tweens run, so the stretch follows the object's own size: a width of 1.5
    // goes to 3.
    const Vec3 s = t.localScale;
    const Vec3 p = t.localPosition;
    TweenService& tweens = TweenService::Get();
    tweens.Sequence()
        .Append(tweens.Scale(t, {2 * s.x, s.y, 0}, 0.1f))
        .Append(tweens.Scale(t, {s.x, 2 * s.y, 0}, 0.1f))
        .Append(tweens.MoveLocal(t, {p.x, p.y + 300, 0}, 0.2f))
        .Join(tweens.Scale(t, {0, 0, 0}, 0.2f))
        .SetOwner(t.gameObject().id());
}

}  // namespace madobe
