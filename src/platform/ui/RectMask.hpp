#pragma once

#include "platform/object/Component.hpp"

namespace madobe {

// Children of this object are drawn, and hit, only inside its rect (a scrolling list's window).
class RectMask : public Component {
public:
    ComponentRole role() const override { return ComponentRole::RectMask; }
};

}  // namespace madobe
