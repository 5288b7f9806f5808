#pragma once

#include "platform/object/Component.hpp"

namespace madobe {

// Stacks the active children from the top down, centred, with a gap between them, and makes
// this rect as tall as the stack (so a scroll view knows how far it can go).
class VerticalLayoutGroup : public Component {
public:
    float spacing = 10;
    float paddingTop = 0;
    float paddingBottom = 0;
    bool fitHeight = true;

    void Arrange();

protected:
    void Update() override { Arrange(); }
};

}  // namespace madobe
