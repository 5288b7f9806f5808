#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/GameObject.hpp"

namespace madobe {

// Enabled, on an active object, and neither it nor its object waiting to be destroyed: only
// such components are hit, told about pointers or fire callbacks. isActiveAndEnabled alone
// still answers true for the components of an object whose Destroy is pending.
inline bool IsLive(const Component& c) { return c.isActiveAndEnabled() && !c.gameObject().destroyPending(); }

}  // namespace madobe
