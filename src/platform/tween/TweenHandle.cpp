/*
 * Looks the record up on each call; a handle keeps no pointer.
 */
#include "platform/tween/TweenHandle.hpp"

#include "platform/tween/TweenService.hpp"

namespace madobe {

TweenService* TweenHandle::Service() const { return TweenService::Holding(world_, index_, generation_); }

}  // namespace madobe
