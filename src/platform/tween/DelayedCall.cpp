#include "platform/tween/DelayedCall.hpp"

#include "platform/tween/TweenService.hpp"

namespace madobe {

void DelayedCall::Kill() {
    if (TweenService* service = TweenService::Holding(world_, index_, generation_)) {
        service->Retire(index_);
    }
}

bool DelayedCall::IsActive() const { return TweenService::Holding(world_, index_, generation_) != nullptr; }

}  // namespace madobe
