#include "mainscreen/DailyStatus.hpp"

#include "core/GameManager.hpp"

namespace madobe {

namespace {
void Show(const Ref<Text>& label, const char* text) {
    Text* t = label.Get();
    if (t && t->text != text) t->text = text;  // an unchanged label keeps its drawn picture
}
}  // namespace

void DailyStatus::Update() {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    Show(job, gm->hori ? kJobOpen : kJobDone);
    Show(advert, gm->Arubaito ? kAdvertOpen : kAdvertDone);
}

}  // namespace madobe
