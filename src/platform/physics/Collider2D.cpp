/*
 * Keeps colliders registered with the physics system while they are enabled, and gives their area
 * in canvas space by passing offset and size through the object's world matrix.
 */
#include "platform/physics/Collider2D.hpp"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Physics2D.hpp"

namespace madobe {

void Collider2D::OnEnable() { world().System<Physics2D>().Register(*this); }

void Collider2D::OnDisable() {
    if (Physics2D* physics = world().FindSystem<Physics2D>()) {
        physics->Unregister(*this);
        // Comes after Unregister, so the exit handlers it sets off run with this collider already
        // out of the registered set.
        physics->ColliderDisabled(*this);
    }
}

void BoxCollider2D::WorldShape(std::vector<Vec2>& polygon, Vec2& centre, float& r) const {
    const Affine m = transform().WorldMatrix();
    const Vec2 h = size * 0.5f;
    polygon.clear();
    for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
        polygon.push_back(m.Apply(offset + corner));
    }
    centre = m.Apply(offset);
    r = 0;
}

void CircleCollider2D::WorldShape(std::vector<Vec2>& polygon, Vec2& centre, float& r) const {
    const Affine m = transform().WorldMatrix();
    polygon.clear();
    centre = m.Apply(offset);
    // A circle stays a circle under uneven scaling and takes the larger scale: 2 and 3 turn a
    // radius of 50 into 150.
    const float sx = std::sqrt(m.a * m.a + m.b * m.b);
    const float sy = std::sqrt(m.c * m.c + m.d * m.d);
    r = radius * std::max(sx, sy);
}

}  // namespace madobe
