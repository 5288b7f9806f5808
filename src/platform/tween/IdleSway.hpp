#pragma once

#include "platform/object/Component.hpp"

namespace madobe {

// A looping idle motion: the object rocks its rotation around its rest angle. Disabling it
// stops the motion where it is.
class IdleSway : public Component {
public:
    float degrees = 6;     // either side of the rest angle
    float period = 1.6f;   // seconds for one rock to and fro
    float phase = 0;       // 0..1 of a period, so that neighbours do not rock in step

protected:
    void Start() override;
    void Update() override;

private:
    float rest_ = 0;
    double elapsed_ = 0;
};

}  // namespace madobe
