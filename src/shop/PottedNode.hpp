#pragma once

#include "core/Texts.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

class Potted;

// One row of the pot panel: the pot's picture, name, price and description, and the stamp
// on the pot in use.
class PottedNode : public Component {
public:
    // set by the row template
    Ref<Potted> potted;  // the panel the row belongs to; what the row uses comes through it
    Ref<Image> img;
    Ref<Text> names;
    Ref<Text> count;
    Ref<Text> text;
    Ref<GameObject> no;  // the in-use stamp

    void Change(int i);
    // bound to the row's button: chooses the pot
    void Select();
    int Number() const { return number; }

private:
    Texts::Hook hook_;
    int number = 0;  // the pot's catalogue row
};

}  // namespace madobe
