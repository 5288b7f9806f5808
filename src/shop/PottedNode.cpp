/*
 * Fills in one pot row and carries out its purchase, reaching the save, the catalogue and the
 * pictures through the panel. Change stores the catalogue index in number, and Select later finds
 * the price and the picture by it, so a row has to be filled before it is chosen. A purchase takes
 * the money, swaps the pot on the sill, records the new index, saves and then closes the panel.
 */
#include "shop/PottedNode.hpp"

#include "core/CatalogueRow.hpp"
#include "core/GameManager.hpp"
#include "core/GameNumbers.hpp"
#include "core/SceneRefs.hpp"
#include "core/Texts.hpp"
#include "mainscreen/RefusalCue.hpp"
#include "shop/Potted.hpp"

namespace madobe {

void PottedNode::Change(int i) {
    const Potted* panel = potted.Get();
    GameManager* gm = panel ? panel->gm.Get() : nullptr;
    if (!gm) return;
    number = i;
    if (const potted::Param* row = CatalogueRow(gm->PottedNode, i)) Words(*row, "potted.json");
    if (Image* picture = img.Get(); picture && i >= 0 && i < static_cast<int>(gm->pictures.pots.size()))
        picture->sprite = gm->pictures.pots[static_cast<std::size_t>(i)];
    if (gm->state.potted == number) SetActive(no, true);
}

void PottedNode::Select() {
    Potted* panel = potted.Get();
    GameManager* gm = panel ? panel->gm.Get() : nullptr;
    if (!panel) return;
    const potted::Param* row = gm ? CatalogueRow(gm->PottedNode, number) : nullptr;
    // The tests run left to right, so the save and the price are read only once gm and row are
    // known to exist. Money equal to the price is enough.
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
