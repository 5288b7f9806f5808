/*
 * Brings the main screen up for a test and gives the shared ways to look into it. Saved plants and
 * other store values go in first, then Open() starts the game and copies the controllers' object
 * references into the fixture. The remaining helpers read live plants, voices and child objects
 * while frames are stepped.
 */
#include "MainScreenWorld.hpp"

#include "cacti/Tanemaki.hpp"
#include "mainscreen/MenuBoard.hpp"
#include "mainscreen/WalletView.hpp"
#include "mainscreen/Watering.hpp"

namespace madobe {

void MainScreenTest::Open() {
    if (!store().HasKey("SYOKAI")) PlayedBefore();
    StartGame();
    // A fatal assertion leaves only this function, so the references below stay empty when it
    // fails.
    ASSERT_NE(GamePlay::Instance(), nullptr);
    GamePlay& p = play();
    play_ = Ref<GamePlay>(p);
    MenuBoard& board = menu();
    menuboad = board.menuboad;
    Watering& can = watering();
    zyouro = can.zyouro;
    space = can.space;
    coin_space = walletView().coin_space;
    tanemakiPanel = board.tanemaki;
    pottedPanel = board.potted;
    shopPanel = board.shop;
    howtoPanel = board.howto;
    tables = p.table;
    Message& m = message();
    all = m.all;
    boad = m.boad;
    selectA = m.selectA;
    selectB = m.selectB;
    tittole = m.tittole;
    text = m.text;
    txtA = m.txtA;
    txtB = m.txtB;
    rows = sow().list.space;
}

// Call it before Open(). Slot 3 writes KIND3, PICT3 and so on; the picture wraps round at kKinds,
// and kinds from Stage::kCactus up are saved at full size while earlier ones get 0.3.
void MainScreenTest::SavePlant(int slot, int kind, float x, float y) {
    const std::string i = std::to_string(slot);
    store().SetInt("KIND" + i, kind);
    store().SetInt("PICT" + i, slot % kKinds);
    store().SetFloat("X" + i, x);
    store().SetFloat("Y" + i, y);
    store().SetFloat("SIZE_NOW" + i, kind >= Stage::kCactus ? 1.0f : 0.3f);
    // grown only a moment ago, so no growth step is due during a test
    store().SetString("TIME" + i, kNow.ToBinaryText());
}

std::vector<Tane*> MainScreenTest::Plants() {
    std::vector<Tane*> out;
    for (const Ref<GameObject>& plant : Tanemaki::Instance()->PlantList) {
        // The list can hold Refs to plants already destroyed, and those are skipped.
        if (GameObject* obj = plant.Get()) out.push_back(obj->GetComponent<Tane>());
    }
    return out;
}

bool MainScreenTest::StillPlaying(std::size_t playIndex) const {
    // Voices count from 1 and plays from 0, so play 0 is asked for as voice 1.
    return audio->IsPlaying(static_cast<int>(playIndex) + 1);
}

std::vector<GameObject*> MainScreenTest::Children(const Ref<GameObject>& parent) const {
    std::vector<GameObject*> out;
    const GameObject* p = parent.Get();
    if (!p) return out;
    for (std::size_t i = 0; i < p->transform().childCount(); ++i) {
        GameObject& child = p->transform().GetChild(i)->gameObject();
        // An object marked for destruction still hangs under its parent until a later step, so it
        // is left out to keep counts from including coins that are already finished.
        if (!child.destroyPending()) out.push_back(&child);
    }
    return out;
}

int MainScreenTest::CoinsNamed(const std::string& name) const {
    int n = 0;
    for (GameObject* c : Children(coin_space)) n += c->name == name;
    return n;
}

}  // namespace madobe
