#include "cacti/Tanemaki.hpp"

#include <array>
#include <string>

#include "cacti/Tane.hpp"
#include "cacti/TaneNode.hpp"
#include "core/GameManager.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/random/Random.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {

namespace {


void SE(int n) {
    if (GameManager* gm = GameManager::Instance()) gm->signals.SE(n);
}

void PrintText() {
    if (GameManager* gm = GameManager::Instance()) gm->signals.PrintText();
}

// A new plant starts its clock when it first becomes active, not from a time an earlier
// plant of the slot left behind; the key is committed by the full save that follows.
void EmptyTime(GameManager& gm, int slot) {
    gm.Times[slot].clear();
    World::Current().store().SetString(GameManager::KEY_TIME[static_cast<std::size_t>(slot)], "");
}

Tane* TaneOf(const Ref<GameObject>& plant) {
    GameObject* obj = plant.Get();
    return obj ? obj->GetComponent<Tane>() : nullptr;
}

}  // namespace

void Tanemaki::NodeCriate() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    GameObject* parent = space.Get();
    for (int i = 0; i < gm->SABOTEN_MAX; ++i) {
        if (gm->seed_get[i] != 1) continue;
        GameObject& row = World::Current().Instantiate(node, parent ? &parent->transform() : nullptr);
        NodeList.emplace_back(row);
        if (TaneNode* n = row.GetComponent<TaneNode>()) n->Change(i);
    }
}

void Tanemaki::NodeCrear() {
    for (const Ref<GameObject>& row : NodeList) {
        if (GameObject* obj = row.Get()) World::Current().Destroy(*obj);
    }
    NodeList.clear();
}

void Tanemaki::Toziru() {
    SE(1);
    if (GameObject* panel = tanemaki.Get()) panel->SetActive(false);
    NodeCrear();
}

void Tanemaki::Maki(int number) {
    GameManager* gm = GameManager::Instance();
    const saboten::Param* row = gm ? gm->Kind(number) : nullptr;
    if (!row || PlantList.size() > 9 || gm->money < row->buy_money) {
        SE(0);
        return;
    }
    SE(1);
    SabotenCriate(number);
    gm->signals.Money(-row->buy_money);
    NodeCrear();
    if (GameObject* panel = tanemaki.Get()) panel->SetActive(false);
}

void Tanemaki::SabotenCriate(int number) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const int slot = FreeSlot();
    if (slot < 0) {
        Log::Error("Tanemaki: no free slot for a new seed");
        return;
    }
    GameObject* plant = MakePlant();
    if (!plant) return;
    Tane& tane = *plant->GetComponent<Tane>();
    tane.TanePict = number;
    tane.kind = 0;
    tane.number = slot;
    PlantList.emplace_back(*plant);
    plant->transform().localPosition = {0, -100, 0};
    plant->transform().localScale = {1, 1, 1};

    gm->TanePict[slot] = number;
    gm->TaneSizeNow[slot] = 0.3f;
    gm->TaneKind[slot] = 1;  // 0 would read as an empty slot at the next start
    gm->TaneX[slot] = 0;
    gm->TaneY[slot] = -100;
    gm->Love[slot] = 0;
    gm->Rea[slot] = false;
    const int odds = gm->Item[5] == 1 ? 5 : 80;
    if (Random::Range(0, odds) == 1) {
        gm->Rea[slot] = true;
        tane.rea = true;
    }
    EmptyTime(*gm, slot);
    gm->AllSave();
    PrintText();
}

void Tanemaki::SabotenCriate_(int number) {
    GameManager* gm = GameManager::Instance();
    if (!gm || number < 0 || number >= kSlots) return;
    GameObject* plant = MakePlant();
    if (!plant) return;
    plant->transform().localPosition = {gm->TaneX[number], gm->TaneY[number], 0};
    plant->transform().localScale = {1, 1, 1};
    Tane& tane = *plant->GetComponent<Tane>();
    tane.TanePict = gm->TanePict[number];
    tane.TaneSizeNow = gm->TaneSizeNow[number];
    tane.number = number;
    tane.kind = gm->TaneKind[number];
    tane.rea = gm->Rea[number];
    tane.saisakusei = true;
    tane.love = gm->Love[number];
    PlantList.emplace_back(*plant);

    Ref<Tane> restored(tane);
    TweenService::Get().DelayedCall(
        0.1f,
        [restored] {
            if (Tane* t = restored.Get()) t->Grow_();
        },
        plant->id());
    PrintText();
}

void Tanemaki::SabotenChild(int number, float x, float y) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const int slot = FreeSlot();
    if (slot < 0) return;
    GameObject* plant = MakePlant();
    if (!plant) return;
    Tane& tane = *plant->GetComponent<Tane>();
    tane.TanePict = number;
    tane.kind = 6;
    const int odds = gm->Item[5] == 1 ? 5 : 60;
    const bool rare = Random::Range(0, odds) == 0;
    if (rare) tane.rea = true;
    gm->Rea[slot] = rare;
    tane.number = slot;
    PlantList.emplace_back(*plant);
    plant->transform().localPosition = {x, y, 0};
    plant->transform().localScale = {0.3f, 0.3f, 1};
    tane.SpOff();

    gm->TanePict[slot] = number;
    gm->TaneSizeNow[slot] = 0.1f;
    gm->TaneKind[slot] = 6;
    gm->TaneX[slot] = x;
    gm->TaneY[slot] = y;
    gm->Love[slot] = 0;
    EmptyTime(*gm, slot);
    gm->AllSave();
    gm->XYSave(*plant);
    PrintText();
}

int Tanemaki::FreeSlot() const {
    std::array<bool, kSlots> used{};
    for (const Ref<GameObject>& plant : PlantList) {
        const Tane* tane = TaneOf(plant);
        if (tane && tane->number >= 0 && tane->number < kSlots)
            used[static_cast<std::size_t>(tane->number)] = true;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!used[static_cast<std::size_t>(slot)]) return slot;
    }
    return -1;
}

GameObject* Tanemaki::MakePlant() {
    GameObject* sill = SabotenPlice.Get();
    GameObject& plant = World::Current().Instantiate(tane, sill ? &sill->transform() : nullptr);
    if (!plant.GetComponent<Tane>()) {
        Log::Error("Tanemaki: the plant template \"" + tane.name + "\" carries no Tane");
        World::Current().Destroy(plant);
        return nullptr;
    }
    return &plant;
}

}  // namespace madobe
