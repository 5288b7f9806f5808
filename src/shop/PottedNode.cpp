#include "shop/PottedNode.hpp"

#include "core/GameManager.hpp"
#include "core/GameNumbers.hpp"
#include "core/SceneRefs.hpp"
#include "core/Texts.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/RefusalCue.hpp"
#include "shop/Potted.hpp"

namespace madobe {

namespace {

const potted::Param* Record(const GameManager& gm, int i) {
    if (!gm.PottedNode || gm.PottedNode->sheets.empty()) return nullptr;
    const auto& list = gm.PottedNode->sheets[0].list;
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(i)];
}

}  // namespace

void PottedNode::Change(int i) {
    const Potted* panel = potted.Get();
    GameManager* gm = panel ? panel->gm.Get() : nullptr;
    if (!gm) return;
    if (const potted::Param* row = Record(*gm, i)) {
        const std::string where = "potted.json row " + std::to_string(i);
        SetText(names, Texts::Column(row->name, row->name_en, where + " name"));
        SetText(count, Texts::Format("yen", {{"n", GamePlay::N0(row->buy_money)}}));
        SetText(text, Texts::Column(row->text, row->text_en, where + " text"));
        hook_.Listen([this] { Change(number); });
    }
    number = i;
    if (Image* picture = img.Get(); picture && i >= 0 && i < static_cast<int>(gm->pictures.pots.size()))
        picture->sprite = gm->pictures.pots[static_cast<std::size_t>(i)];
    if (gm->state.potted == number) SetActive(no, true);
}

void PottedNode::Select() {
    Potted* panel = potted.Get();
    GameManager* gm = panel ? panel->gm.Get() : nullptr;
    if (!panel) return;
    const potted::Param* row = gm ? Record(*gm, number) : nullptr;
    if (!gm || !row || gm->state.potted == number || gm->state.money < row->buy_money) {
        panel->SE(SoundEffect::kRefuse);
        // the refused row shakes and says why, for players without sound too
        if (RefusalCue* cue = panel->refusal.Get(); cue && gm && row)
            cue->Refuse(gameObject(), Texts::Get(gm->state.potted == number ? "refuse.pot_in_use" : "refuse.money"));
        return;
    }
    gm->wallet.Spend(row->buy_money);  // committed with the pot it bought
    panel->SE(SoundEffect::kConfirm);
    if (Image* pot = gm->pictures.pot.Get(); pot && number < static_cast<int>(gm->pictures.pots.size()))
        pot->sprite = gm->pictures.pots[static_cast<std::size_t>(number)];
    gm->state.potted = number;
    gm->saves.PottedSave();
    panel->Toziru();
}

}  // namespace madobe
