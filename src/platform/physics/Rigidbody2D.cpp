#include "platform/physics/Rigidbody2D.hpp"

#include "platform/object/World.hpp"
#include "platform/physics/Physics2D.hpp"

namespace madobe {

void Rigidbody2D::OnEnable() { Physics2D::Get().Register(*this); }

void Rigidbody2D::OnDisable() {
    if (Physics2D* physics = World::Current().FindSystem<Physics2D>()) physics->Unregister(*this);
}

void Rigidbody2D::SetKinematic(bool kinematic) {
    bodyType = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
    if (kinematic) velocity = {};
}

}  // namespace madobe
