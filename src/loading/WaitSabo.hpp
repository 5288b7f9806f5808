#pragma once

#include <memory>

#include "platform/audio/AudioClip.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Ref.hpp"

namespace madobe {

class Waiting;

// One waiting cactus of the overlay ("WaitSabo": waiting saboten). A tap pops it away: a
// stretch one way, then the other, then up and out of sight.
class WaitSabo : public Component {
public:
    // set by the template
    std::shared_ptr<AudioClip> se;  // played on the tap
    Ref<Waiting> overlay;           // set by the overlay that made it

    static constexpr float kLifeAfterTap = 0.5f;

    // bound to the touch of the cactus's picture
    void Tap();

private:
    bool tapped_ = false;
};

}  // namespace madobe
