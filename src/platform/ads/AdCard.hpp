#pragma once

#include <functional>
#include <vector>

#include "platform/object/Component.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

// The full-screen card of a local advert: a countdown of real time, with a ring of dots that
// go out one by one and the whole seconds left in its middle; when it reaches 0 the close
// control appears. The card's template builds the look and binds its controls to Close and
// Follow; the local service starts it.
class AdCard : public Component {
public:
    // set by the card's template
    Ref<Text> seconds;                     // the whole seconds left
    std::vector<Ref<Graphic>> ring;        // lit while their share of the time is still to run
    Ref<GameObject> countdown;             // shown while counting
    Ref<GameObject> closeControl;          // shown once the countdown has ended
    Ref<GameObject> skipControl;           // shown while counting, when an early close is allowed

    struct Calls {
        std::function<void()> finished;        // the countdown reached 0
        std::function<void(bool)> closed;      // the viewer closed it; true once finished
        std::function<void()> followed;        // the viewer tapped the advert itself
    };
    void Begin(float seconds, bool earlyClose, Calls calls);

    // the close and skip controls; before the end only while an early close is allowed
    void Close();
    // the picture
    void Follow();

    float remaining() const { return remaining_; }
    bool finished() const { return started_ && remaining_ <= 0; }

protected:
    void Update() override;

private:
    void Show();

    float total_ = 0;
    float remaining_ = 0;
    bool started_ = false;
    bool earlyClose_ = false;
    bool closed_ = false;
    Calls calls_;
};

}  // namespace madobe
