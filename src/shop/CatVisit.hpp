#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Vec.hpp"
#include "platform/tween/Sequence.hpp"

namespace madobe {

// The cat's way onto and off the sill: it slides in from the side as it fades in, and leaves
// the same way, so the cat items change the window without a pop. Sits on the cat object.
class CatVisit : public Component {
public:
    Vec3 away{180, 0, 0};  // where the cat comes from and goes to, from its place on the sill
    float seconds = 0.6f;

    void Come();
    void Go();

private:
    void Home();
    Sequence walk_;
    bool homeKnown_ = false;
    Vec3 home_;
};

}  // namespace madobe
