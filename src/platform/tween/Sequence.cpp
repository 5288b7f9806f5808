#include "platform/tween/Sequence.hpp"

#include <utility>

#include "platform/tween/TweenService.hpp"

namespace madobe {

Sequence& Sequence::Append(Tween tween) {
    if (TweenService* service = TweenService::Holding(world_, index_, generation_)) {
        service->AddTween(index_, TweenService::Placement::Append, 0, tween);
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenService* service = TweenService::Holding(world_, index_, generation_)) {
        service->AddTween(index_, TweenService::Placement::Join, 0, tween);
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (TweenService* service = TweenService::Holding(world_, index_, generation_)) {
        service->AddTween(index_, TweenService::Placement::Insert, atSeconds, tween);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenService* service = TweenService::Holding(world_, index_, generation_)) {
        service->AddInterval(index_, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenService* service = TweenService::Holding(world_, index_, generation_)) {
        service->AddCallback(index_, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    if (TweenService* service = TweenService::Holding(world_, index_, generation_)) {
        service->SetOnComplete(index_, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::SetOwner(ObjectId owner) {
    if (TweenService* service = TweenService::Holding(world_, index_, generation_)) {
        service->SetOwner(index_, owner);
    }
    return *this;
}

void Sequence::Kill() {
    if (TweenService* service = TweenService::Holding(world_, index_, generation_)) {
        service->Retire(index_);
    }
}

bool Sequence::IsActive() const { return TweenService::Holding(world_, index_, generation_) != nullptr; }

}  // namespace madobe
