/*
 * Drives the sowing panel by taps on its rows and checks what the player is told when a sowing is
 * refused, and that a successful one tells nothing. The refused cases share one loop that rebuilds
 * the scene for each, taps a row, then follows the shake and the ribbon frame by frame until both
 * are over. Ribbons() reads the cue's layer afresh on each call, so successive calls show the
 * ribbon appear, be replaced and go.
 */
#include <gtest/gtest.h>

#include <string>

#include "cacti/SillFixture.hpp"
#include "cacti/TaneNode.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/RefusalCue.hpp"
#include "platform/ui/Text.hpp"
#include "mainscreen/MenuBoard.hpp"

namespace madobe {
namespace {

using RefusalTest = SillTest;

// the ribbons now shown over the panels, by their line
std::vector<std::string> Ribbons() {
    // With no cue or no layer the list is empty, the same answer as a layer with nothing showing.
    std::vector<std::string> out;
    GameObject* layer = RefusalCue::Instance() ? RefusalCue::Instance()->layer.Get() : nullptr;
    if (!layer) return out;
    for (std::size_t i = 0; i < layer->transform().childCount(); ++i) {
        GameObject& note = layer->transform().GetChild(i)->gameObject();
        // A replaced note marked for destruction can still be a child of the layer, and counting
        // it would make one ribbon look like two.
        if (note.destroyPending() || !note.activeInHierarchy()) continue;
        GameObject* line = note.Find("line");
        out.push_back(line ? line->GetComponent<Text>()->text : "");
    }
    return out;
}

// A refused sowing says why on the row that was tapped, and changes nothing else.
TEST_F(RefusalTest, ARefusedRowShakesAndSaysWhyOnARibbonThatFades) {
    // Test seeds cost 10 yen, so 9 is one short. The last case fails on both counts and must name
    // the full sill, not the money.
    const struct {
        const char* why;
        int money;
        int plants;
        const char* line;
    } cases[] = {
        {"too little money", 9, 0, "お金が たりません"},
        {"a full sill", 500, 10, "窓辺が いっぱいです"},
        {"full and poor", 0, 10, "窓辺が いっぱいです"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The fixture is rebuilt by hand so that no plants or money carry over from the previous
        // case; the framework's own SetUp and TearDown still pair up around the loop.
        TearDown();
        SetUp();
        store().SetInt("MONEY", c.money);
        for (int i = 0; i < c.plants; ++i)
            SaveSlot(i, {.stage = 7, .size = 0.5f, .x = -300.0f + 60 * i, .time = Now()});
        Load();
        Settle();
        menu().TanemakiSelect();
        Step();
        ASSERT_FALSE(sow().list.Rows().empty());
        GameObject& row = *sow().list.Rows()[2].Get();
        audio->ClearPlays();

        GameTest::Tap(row);
        EXPECT_EQ(Played(0), 1);
        EXPECT_EQ(gm().state.money, c.money) << "nothing bought";
        EXPECT_EQ(sow().PlantList.size(), static_cast<std::size_t>(c.plants));
        EXPECT_TRUE(sow().list.menu->activeSelf()) << "the panel stays open";
        EXPECT_EQ(Ribbons(), std::vector<std::string>{c.line});

        // A third of the way in, the row is caught tilted; the full length waited after that ends
        // well past the shake.
        Wait(RefusalCue::kShakeSeconds / 3);
        EXPECT_NE(row.transform().localRotation, 0) << "the row shakes";
        Wait(RefusalCue::kShakeSeconds);
        EXPECT_EQ(row.transform().localRotation, 0) << "and comes to rest";

        // a second tap while the first ribbon is up replaces it rather than stacking
        GameTest::Tap(row);
        EXPECT_EQ(Ribbons(), std::vector<std::string>{c.line});
        Wait(RefusalCue::kRibbonSeconds + 0.1);
        EXPECT_TRUE(Ribbons().empty()) << "faded and gone";
        EXPECT_EQ(row.transform().localRotation, 0);
    }
}

TEST_F(RefusalTest, ASowingThatGoesThroughShowsNoRibbon) {
    store().SetInt("MONEY", 100);
    Load();
    Settle();
    menu().TanemakiSelect();
    Step();
    GameTest::Tap(*sow().list.Rows()[0].Get());
    EXPECT_EQ(sow().PlantList.size(), 1u);
    EXPECT_TRUE(Ribbons().empty());
}

}  // namespace
}  // namespace madobe
