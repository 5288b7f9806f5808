#pragma once

#include "platform/object/Ref.hpp"
#include "shop/ListNode.hpp"

namespace madobe {

class Potted;

// One row of the pot panel: the pot's picture, name, price and description, and the stamp
// on the pot in use.
class PottedNode : public ListNode {
public:
    // set by the row template
    Ref<Potted> potted;  // the panel the row belongs to; what the row uses comes through it

    void Change(int i) override;
    // chooses the pot
    void Select() override;
};

}  // namespace madobe
