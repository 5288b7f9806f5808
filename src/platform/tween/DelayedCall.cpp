/*
 * Cancels a waiting call by retiring its slot in the service.
 */
#include "platform/tween/DelayedCall.hpp"

#include "platform/tween/TweenService.hpp"

namespace madobe {

void DelayedCall::Kill() {
    if (TweenService* service = Service()) service->Retire(index_);
}

}  // namespace madobe
