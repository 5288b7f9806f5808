/*
 * Builds the test catalogue, writes plants into the store under the game's own keys, and finds and
 * moves them once the scene runs. SetUp and SaveSlot prepare data that Load hands to the game, so
 * changes to the catalogue or the save belong before Load. The lookups read the live plant list
 * each time and hold no pointers between calls.
 */
#include "cacti/SillFixture.hpp"

#include "platform/object/Camera.hpp"

namespace madobe {

void SillTest::SetUp() {
    GameTest::SetUp();
    catalogue = std::make_shared<saboten>();
    catalogue->sheets.emplace_back();
    for (int k = 0; k < kKinds; ++k) {
        saboten::Param p;
        p.id = k;
        p.name = "サボテン" + std::to_string(k);
        p.sell_money = 100;
        p.buy_money = 10;
        p.text = "説明" + std::to_string(k);
        p.kobuki = kKobuki;
        p.soil = 0;
        p.speed = kSpeed;
        catalogue->sheets[0].list.push_back(p);
    }
    PlayedBefore();
}

void SillTest::SaveSlot(int slot, const Slot& s) {
    const std::string i = std::to_string(slot);
    store().SetInt("PICT" + i, s.kind);
    store().SetInt("KIND" + i, s.stage);
    store().SetFloat("SIZE_NOW" + i, s.size);
    store().SetFloat("X" + i, s.x);
    store().SetFloat("Y" + i, s.y);
    store().SetInt("LOVE" + i, s.love);
    store().SetInt("REA" + i, s.rare ? 1 : 0);
    store().SetString("TIME" + i, s.time ? s.time->ToBinaryText() : "");
}

void SillTest::Load() {
    BuildGame();
    // Goes in between building the scene and its first frame, so that frame already runs with the
    // test's kinds and prices.
    gm().SabotenData = catalogue;
    Step();
}

// Matches on the plant's own slot number, not its place in the list, since a gap in the slots
// makes the two differ. Handles whose object is gone are skipped.
Tane* SillTest::PlantIn(int slot) {
    Tanemaki* tanemaki = Tanemaki::Instance();
    if (!tanemaki) return nullptr;
    for (const Ref<GameObject>& plant : tanemaki->PlantList) {
        GameObject* obj = plant.Get();
        Tane* tane = obj ? obj->GetComponent<Tane>() : nullptr;
        if (tane && tane->number == slot) return tane;
    }
    return nullptr;
}

float SillTest::SizeOf(int slot) {
    // The slot's size alone cannot tell whether a plant stands there, so the live plant is looked
    // up first.
    return PlantIn(slot) ? gm().state.slots[static_cast<std::size_t>(slot)].TaneSizeNow : -1;
}

float SillTest::DrawnOf(int slot) {
    Tane* tane = PlantIn(slot);
    if (!tane || !tane->saboten) return -1;
    return tane->saboten->transform().localScale.x;
}

void SillTest::ClearSill() {
    for (const Ref<GameObject>& plant : sow().PlantList) {
        // Objects are destroyed through the list's handles, so the list can only be cleared
        // afterwards.
        if (GameObject* obj = plant.Get()) world->Destroy(*obj);
    }
    sow().PlantList.clear();
}

void SillTest::Drag(GameObject& plant, Vec2 to) {
    // `to` is in sill coordinates, as the saved X and Y
    const Transform* sill = plant.transform().parent();
    // Pointer drags take world positions. With the sill at (0, -50), a drop at (200, 40) on it is
    // aimed at (200, -10).
    const Vec3 origin = sill ? sill->position() : Vec3{};
    GameTest::Drag(plant, {origin.x + to.x, origin.y + to.y}, {0, 8});
}

void SillTest::ToSoil(int slot, float x) { Drag(PlantObject(slot), {x, kOnSoilY}); }

GameObject& SillTest::Panel(const char* name) {
    GameObject* menu = action().menu.Get();
    if (std::string(name) == "menu") return *menu;
    GameObject* part = menu->Find(name);
    if (!part) part = menu->Find(std::string("header/") + name);  // the title sits on the ribbon
    return *part;
}

std::string SillTest::PanelText(const char* name) { return Panel(name).GetComponent<Text>()->text; }

}  // namespace madobe
