#pragma once

#include <vector>

#include "platform/object/Component.hpp"
#include "platform/object/Vec.hpp"

namespace madobe {

// An area that reports overlap with other areas. A trigger only reports; a solid one also
// stops falling bodies.
class Collider2D : public Component {
public:
    ComponentRole role() const override { return ComponentRole::Collider; }
    bool isTrigger = true;
    Vec2 offset;

    // the area in canvas space: a convex polygon, or a circle when radius() > 0
    virtual void WorldShape(std::vector<Vec2>& polygon, Vec2& centre, float& radius) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{100, 100};
    void WorldShape(std::vector<Vec2>& polygon, Vec2& centre, float& radius) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 50;
    void WorldShape(std::vector<Vec2>& polygon, Vec2& centre, float& radius) const override;
};

}  // namespace madobe
