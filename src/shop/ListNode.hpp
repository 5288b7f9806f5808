#pragma once

#include <string>

#include "core/SceneRefs.hpp"
#include "core/Texts.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

// What a row of the shop and of the pot panel is: the card's parts, the catalogue entry it
// shows, and the words of that entry in the language shown, shown anew after a switch.
class ListNode : public Component {
public:
    int number = 0;  // the entry shown: set by Change, or by the scene on the shop's fixed rows

    // set by the row template
    Ref<Image> img;
    Ref<Text> names;
    Ref<Text> count;
    Ref<Text> text;
    Ref<GameObject> no;  // the stamp: the entry cannot be had now

    int Number() const { return number; }
    // fills the row for entry i
    virtual void Change(int i) = 0;
    // bound to the row's button
    virtual void Select() = 0;

protected:
    // the entry's name, price and description; `table` names the catalogue file in messages
    // about a missing English column
    template <class Param>
    void Words(const Param& row, const std::string& table) {
        const std::string where = table + " row " + std::to_string(number);
        SetText(names, Texts::Column(row.name, row.name_en, where + " name"));
        SetText(count, Price(row.buy_money));
        SetText(text, Texts::Column(row.text, row.text_en, where + " text"));
        hook_.Listen([this] { Change(number); });
    }

private:
    static std::string Price(int yen);
    Texts::Hook hook_;
};

}  // namespace madobe
