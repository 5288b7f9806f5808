#include "platform/physics/Rigidbody2D.hpp"

namespace madobe {

void Rigidbody2D::SetKinematic(bool kinematic) {
    bodyType = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
    if (kinematic) velocity = {};
}

}  // namespace madobe
