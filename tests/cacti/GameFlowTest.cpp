/*
 * Plays one plant's whole life with pointer events on the game scene: sowing from the list,
 * dragging to the soil, growing by the clock, selling, and starting again. The fixture turns
 * canvas positions into screen points for the event system, so buttons and plants are hit as a
 * finger would hit them. Money is tracked from the first purchase to the restart, which must find
 * the same sum and an empty sill.
 */
#include <gtest/gtest.h>

#include <string>

#include "cacti/Tane.hpp"
#include "cacti/TaneAction.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/GameManager.hpp"
#include "mainscreen/GamePlay.hpp"
#include "platform/object/Camera.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Text.hpp"
#include "support/GameTest.hpp"
#include "mainscreen/MenuBoard.hpp"

namespace madobe {
namespace {

// Sow, drag onto the soil, grow, tap and sell, all through the real "Game" scene and its
// buttons, then start again on the same save.
class GameFlowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GameWorld::Seed(7);  // the rare draw at sowing must not vary from run to run
    }

    // Used for the first start and for the restart. It builds a new world, so pointers and
    // references into the old one must not be used afterwards.
    void Start() {
        Reopen();
        StartGame();
        Step(2);
    }
    EventSystem& Events() { return world->System<EventSystem>(); }
    // Press and release come at the same point with no frame between them; the Step afterwards
    // lets the game react.
    void TapAt(Vec2 canvas) {
        const Vec2 at = world->camera().WorldToScreenPoint(canvas);
        Events().PointerDown(0, at);
        Events().PointerUp(0, at);
        Step();
    }
    static Vec2 Where(const GameObject& obj) {
        const Vec3 p = obj.transform().position();
        return {p.x, p.y};
    }
    // Looks the plant up anew on each call and gives null when nothing is planted, so ASSERT_TRUE
    // can stop the test before it is dereferenced.
    Tane* Seed() {
        Tanemaki* sow = Tanemaki::Instance();
        return sow && !sow->PlantList.empty() ? sow->PlantList[0]->GetComponent<Tane>() : nullptr;
    }
};

TEST_F(GameFlowTest, SowDragGrowAndSellThroughTheGameScene) {
    // The save must be filled before Start, which brings the game up from it.
    PlayedBefore();
    store().SetInt("MONEY", 100);
    store().SetInt("WATER", 2);
    Start();
    GameManager& gm = *GameManager::Instance();
    const saboten::Param kind0 = gm.SabotenData->sheets[0].list[0];  // a copy: it outlives the world

    menu().TanemakiSelect();
    Step();
    ASSERT_FALSE(Tanemaki::Instance()->list.Rows().empty());
    TapAt(Where(*Tanemaki::Instance()->list.Rows()[0]));
    ASSERT_TRUE(Seed()) << "the first row sows kind 0";
    EXPECT_EQ(Seed()->TanePict, 0);
    EXPECT_EQ(gm.state.money, 100 - kind0.buy_money);
    EXPECT_FALSE(Tanemaki::Instance()->list.menu->activeSelf());

    // onto the soil, then six seconds to a cactus and a few steps more
    GameObject& plant = Seed()->gameObject();
    const Vec2 foot = Where(plant);
    const Vec2 soil = Where(*world->FindByName("soil_area"));
    Events().PointerDown(0, world->camera().WorldToScreenPoint({foot.x, foot.y + 8}));
    Events().PointerMove(0, world->camera().WorldToScreenPoint({foot.x, foot.y + 60}));
    Events().PointerMove(0, world->camera().WorldToScreenPoint(soil));
    Events().PointerUp(0, world->camera().WorldToScreenPoint(soil));
    Step(2);
    ASSERT_TRUE(Seed()->sand);
    // The clock moves one second per frame, one sprout stage each time, from 0 to 6.
    for (int s = 0; s < 6; ++s) {
        clock->Advance(1);
        Step();
    }
    EXPECT_EQ(Seed()->kind, 6);
    // Three steps fall due at once and are made up in a single frame: 6 + 3 = 9.
    clock->Advance(3.0 * kind0.speed);
    Step();
    EXPECT_EQ(Seed()->kind, 9);

    TapAt({soil.x, soil.y + 8});
    GameObject* menu = TaneAction::Instance()->menu.Get();
    ASSERT_TRUE(menu->activeSelf());
    const std::string sells = menu->Find("sells")->GetComponent<Text>()->text;
    const std::string prefix = "売却価格：";
    // rfind with position 0 matches only at the start of the text. stoi then reads the digits
    // after the prefix and stops at the currency sign.
    ASSERT_EQ(sells.rfind(prefix, 0), 0u) << sells;
    const int price = std::stoi(sells.substr(prefix.size()));
    // The fraction is dropped before the tenfold for a rare plant: a product of 1.7 would give 10,
    // not 17.
    EXPECT_EQ(price, static_cast<int>(gm.state.slots[0].size * static_cast<float>(kind0.sell_money)) * (gm.state.slots[0].rare ? 10 : 1));

    TapAt(Where(*menu->Find("uru")));
    EXPECT_FALSE(menu->activeSelf());
    Step(60);
    EXPECT_TRUE(Tanemaki::Instance()->PlantList.empty());
    EXPECT_EQ(gm.state.money, 100 - kind0.buy_money + price);
    EXPECT_EQ(gm.state.slots[0].stage, 0);

    Start();
    EXPECT_TRUE(Tanemaki::Instance()->PlantList.empty()) << "the sold cactus stays sold";
    // The manager is fetched again because gm refers to the world before the restart.
    EXPECT_EQ(GameManager::Instance()->state.money, 100 - kind0.buy_money + price);
}

}  // namespace
}  // namespace madobe
