/*
 * Arrange walks the children twice with the same filter, first to sum the stack's height, then to
 * place each child from the top down.
 */
#include "platform/ui/VerticalLayoutGroup.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/object/RectTransform.hpp"

namespace madobe {

void VerticalLayoutGroup::Arrange() {
    auto* self = dynamic_cast<RectTransform*>(&transform());
    if (!self) return;
    float total = paddingTop;
    int shown = 0;
    for (std::size_t i = 0; i < self->childCount(); ++i) {
        Transform* t = self->GetChild(i);
        auto* child = dynamic_cast<RectTransform*>(t);
        if (!child || !child->gameObject().activeSelf() || child->gameObject().destroyPending()) continue;
        // The gap goes before each child but the first: heights 40 and 60 with spacing 10 add 110.
        total += (shown > 0 ? spacing : 0) + child->size().y;
        ++shown;
    }
    total += paddingBottom;
    if (fitHeight) self->sizeDelta.y = total;
    // Read after sizeDelta is written, so placing uses the fitted height.
    const Vec2 size = self->size();
    float top = size.y * (1 - self->pivot.y) - paddingTop;  // relative to our pivot
    const float centreX = size.x * (0.5f - self->pivot.x);
    for (std::size_t i = 0; i < self->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(self->GetChild(i));
        if (!child || !child->gameObject().activeSelf() || child->gameObject().destroyPending()) continue;
        const Vec2 cs = child->size();
        child->localPosition.x = centreX + cs.x * (child->pivot.x - 0.5f);
        // A child 60 tall with pivot 0.5 under top 100 sits at 70.
        child->localPosition.y = top - cs.y * (1 - child->pivot.y);
        top -= cs.y + spacing;
    }
}

}  // namespace madobe
