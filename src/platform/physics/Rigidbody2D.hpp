#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Vec.hpp"

namespace madobe {

enum class BodyType { Dynamic, Kinematic, Static };

// A body that falls under gravity while dynamic and lands on solid areas; kinematic and static
// bodies stay where code puts them.
class Rigidbody2D : public Component {
public:
    ComponentRole role() const override { return ComponentRole::Body; }
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    Vec2 velocity;

    bool isKinematic() const { return bodyType == BodyType::Kinematic; }
    void SetKinematic(bool kinematic);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace madobe
