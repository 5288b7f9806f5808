/*
 * Keeps a body registered with the physics system while it is enabled and switches it between
 * dynamic and kinematic.
 */
#include "platform/physics/Rigidbody2D.hpp"

#include "platform/object/World.hpp"
#include "platform/physics/Physics2D.hpp"

namespace madobe {

void Rigidbody2D::OnEnable() { world().System<Physics2D>().Register(*this); }

void Rigidbody2D::OnDisable() {
    if (Physics2D* physics = world().FindSystem<Physics2D>()) physics->Unregister(*this);
}

void Rigidbody2D::SetKinematic(bool kinematic) {
    bodyType = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
    // Otherwise the old velocity would carry on once the body is dynamic again.
    if (kinematic) velocity = {};
}

}  // namespace madobe
