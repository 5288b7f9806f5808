#include "mainscreen/DailyStatus.hpp"

#include "core/GameManager.hpp"
#include "core/Texts.hpp"

namespace madobe {

namespace {
void Show(const Ref<Text>& label, const std::string& text) {
    Text* t = label.Get();
    if (t && t->text != text) t->text = text;  // an unchanged label keeps its drawn picture
}
}  // namespace

void DailyStatus::Update() {
    const GameManager* gm = game.Get();
    if (!gm) return;
    // read every frame, so a switch of language shows at once
    Show(job, Texts::Get(gm->hori ? "today.job.open" : "today.job.done"));
    Show(advert, Texts::Get(gm->Arubaito ? "today.advert.open" : "today.advert.done"));
}

}  // namespace madobe
