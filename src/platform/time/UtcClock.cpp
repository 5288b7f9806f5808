/*
 * Defines the destructor out of line, giving the vtable one home.
 */
#include "platform/time/UtcClock.hpp"

namespace madobe {

UtcClock::~UtcClock() = default;

}  // namespace madobe
