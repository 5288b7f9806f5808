#pragma once

#include <memory>

#include "platform/audio/AudioClip.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Ref.hpp"

namespace madobe {

class Arubaito;

// One cactus of the job: shows its kind's ordinary or rare picture, pops away when tapped
// (a rare one reports the find) and shrinks away when the round is cleared.
class ArubaitoSabo : public Component {
public:
    std::shared_ptr<AudioClip> se;  // set by the template
    int num = 0;                    // kind, set by the job right after it is made
    bool rea = false;
    Ref<Arubaito> job;  // the round it belongs to, set with num

    void Tap();
    void Deth();

protected:
    void Start() override;

private:
    void StopIdle();

    bool leaving_ = false;  // tapped or vanishing: a second touch does nothing
};

}  // namespace madobe
