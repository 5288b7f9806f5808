/*
 * Fills one row of the sowing list from the catalogue's first sheet and passes a tap on it to the
 * sowing. Change reads the kind through the sowing's game, and its callback fills the row again
 * with the kind last shown. Select sows that same kind.
 */
#include "cacti/TaneNode.hpp"

#include <string>
#include "core/Texts.hpp"

#include "cacti/Tanemaki.hpp"
#include "core/GameManager.hpp"

namespace madobe {

namespace {

// whole yen with thousands separators: 1500 reads 1,500
std::string Grouped(int value) {
    // Widened before the sign is dropped, since the lowest int has no positive int counterpart.
    const std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits still to come are a multiple of three: for 1500, at i =
        // 1 with 3 left.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

}  // namespace

void TaneNode::Change(int i) {
    const Tanemaki* tanemaki = sowing.Get();
    const GameManager* gm = tanemaki ? tanemaki->game.Get() : nullptr;
    if (!gm || !gm->SabotenData || gm->SabotenData->sheets.empty()) return;
    const auto& list = gm->SabotenData->sheets[0].list;
    if (i < 0 || i >= static_cast<int>(list.size())) return;
    const saboten::Param& row = list[static_cast<std::size_t>(i)];
    const std::string where = "saboten.json row " + std::to_string(i);
    if (Text* t = names.Get()) t->text = Texts::Column(row.name, row.name_en, where + " name");
    const bool english = Texts::Current() == Language::English && !row.name_en.empty();
    // Emptied when the main line is already Japanese, so a refilled row keeps no old text here.
    if (Text* t = namesJa.Get()) t->text = english ? row.name : std::string();
    if (Text* t = count.Get()) t->text = Texts::Format("yen", {{"n", Grouped(row.buy_money)}});
    tex = Texts::Column(row.text, row.text_en, where + " text");
    if (Text* t = text.Get()) t->text = tex;
    number = i;
    if (Image* picture = img.Get(); picture && i < static_cast<int>(pict.size()))
        picture->sprite = pict[static_cast<std::size_t>(i)];
    hook_.Listen([this] { Change(number); });
}

void TaneNode::Select() {
    if (Tanemaki* tanemaki = sowing.Get()) tanemaki->Maki(number);
}

}  // namespace madobe
