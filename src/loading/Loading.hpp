#pragma once

#include <cstdint>
#include <memory>

#include "platform/object/AsyncOperation.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Slider.hpp"

namespace madobe {

class Waiting;

// The first scene's controller: it starts readying the sill ("Game") at once, shows how far
// that has got on the slider every frame, and lets the sill take over as soon as it is ready.
// Its own waiting cacti pop up meanwhile.
class Loading : public Component {
public:
    // set by the scene
    Ref<madobe::Slider> Slider;  // 0 to 1
    Ref<Waiting> wait;

protected:
    void Start() override;
    void Update() override;

private:
    // one step of the load routine; the first one is Start's
    void LoadScene();

    std::shared_ptr<AsyncOperation> async;
    std::uint64_t startFrame_ = 0;
};

}  // namespace madobe
