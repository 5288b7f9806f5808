#pragma once

#include <cstdint>
#include <memory>

#include "platform/object/AsyncOperation.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"

namespace madobe {

class Waiting;

// The first scene's controller: it starts readying the sill ("Game") at once and shows how far
// that has got on the slider every frame. A quick load never shows the screen at all: it stays
// under its cover, and the sill takes over as soon as it is ready. A load that takes longer
// uncovers it; once ready, the bar stands full for a moment, the cover fades back over it,
// and then the sill comes in. Its own waiting cacti pop up meanwhile.
class Loading : public Component {
public:
    static constexpr float kShowAfter = 0.3f;  // real seconds a load may take unseen
    static constexpr float kUncover = 0.15f;
    static constexpr float kFullHold = 0.15f;  // the full bar, seen before it goes
    static constexpr float kCover = 0.2f;
    // a held load stops at this progress when it is ready
    static constexpr float kReady = 0.9f;

    // set by the scene
    Ref<madobe::Slider> Slider;  // 0 to 1
    Ref<Waiting> wait;
    Ref<Image> cover;  // over the whole screen in the canvas colour; opaque at the start

protected:
    void Start() override;
    void Update() override;

private:
    enum class Phase { Covered, Shown, Leaving, Handed };

    // one step of the load routine; the first one is Start's
    void LoadScene();
    bool Ready() const;
    void HandOver();

    std::shared_ptr<AsyncOperation> async;
    std::uint64_t startFrame_ = 0;
    Phase phase_ = Phase::Covered;
    float elapsed_ = 0;  // real seconds since the start
    float readyAt_ = 0;
    bool covering_ = false;
};

}  // namespace madobe
