#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Texts.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

class Tanemaki;

// TaneNode: one row of the sowing list: a cactus kind with its picture, name, price and
// description.
class TaneNode : public Component {
private:
    int number = 0;

public:
    // set by the row template
    Ref<Image> img;
    std::vector<std::shared_ptr<Sprite>> pict;
    Ref<Text> names;
    Ref<Text> namesJa;  // the Japanese name, small, under an English one
    Ref<Text> count;
    Ref<Text> text;
    Ref<Tanemaki> sowing;  // sows the row's kind; its game holds the catalogue

    std::string tex;

    int Number() const { return number; }  // the kind this row shows

    void Change(int i);  // fills the row for kind i
    // bound to the row's button
    void Select();

private:
    Texts::Hook hook_;
};

}  // namespace madobe
