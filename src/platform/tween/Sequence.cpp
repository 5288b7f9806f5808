/*
 * Passes each building call on to the TweenService that holds the sequence's record. The handle is
 * looked up anew in every method; when that finds no live record the arguments are dropped, and
 * the builders still return *this so that a chain goes on.
 */
#include "platform/tween/Sequence.hpp"

#include <utility>

#include "platform/tween/TweenService.hpp"

namespace madobe {

Sequence& Sequence::Append(Tween tween) {
    // the 0 fills insertAt, which Layout reads for an Insert only
    if (TweenService* service = Service()) service->AddTween(index_, TweenPlacement::Append, 0, tween);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenService* service = Service()) service->AddTween(index_, TweenPlacement::Join, 0, tween);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (TweenService* service = Service())
        service->AddTween(index_, TweenPlacement::Insert, atSeconds, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenService* service = Service()) service->AddInterval(index_, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenService* service = Service()) service->AddCallback(index_, std::move(callback));
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    if (TweenService* service = Service()) service->SetOnComplete(index_, std::move(callback));
    return *this;
}

Sequence& Sequence::SetOwner(ObjectId owner) {
    if (TweenService* service = Service()) service->SetOwner(index_, owner);
    return *this;
}

void Sequence::Kill() {
    // the child tweens die with it at once, while the slots are freed by a later Compact
    if (TweenService* service = Service()) service->Retire(index_);
}

}  // namespace madobe
