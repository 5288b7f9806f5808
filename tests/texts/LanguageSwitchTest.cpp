/*
 * Runs the real game scene and changes its language while panels are open, comparing label texts
 * before and after. The first test goes through the sign on the menu board, and the second calls
 * Texts::Use directly. A keeper installed by the fixture records each language handed over to be
 * kept, which lets the tests tell a player's choice from a plain change of language.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cacti/TaneAction.hpp"
#include "core/Texts.hpp"
#include "mainscreen/GamePlay.hpp"
#include "platform/ui/Text.hpp"
#include "support/GameTest.hpp"
#include "mainscreen/MenuBoard.hpp"

namespace madobe {
namespace {

// The menu's language sign switches every word on screen at once, both ways, and hands the
// choice to whoever keeps the settings.
class LanguageSwitchTest : public GameTest {
protected:
    // The base SetUp has to run first, because its Fresh clears the keeper and would remove one
    // set earlier.
    void SetUp() override {
        GameTest::SetUp();
        Texts::SetKeeper([this](Language l) { kept.push_back(l); });
    }
    // The keeper captures this fixture, so it is removed before `kept` goes away.
    void TearDown() override { Texts::SetKeeper(nullptr); }

    // every label of the scene by its object, shown or not
    std::map<const GameObject*, std::string> Labels() const {
        // Keyed by object address, so two snapshots are equal only if the same objects are still
        // there and carry the same texts. A switch that rebuilt its labels as new objects would
        // not match.
        std::map<const GameObject*, std::string> all;
        world->VisitObjects([&](GameObject& obj) {
            if (const Text* t = obj.GetComponent<Text>()) all[&obj] = t->text;
        });
        return all;
    }
    void OpenMenu() {
        menu().MenuOpen();
        // Runs 90 frames, so the board has time to open before a test taps on it.
        Wait(1.5);
    }

    std::vector<Language> kept;
};

TEST_F(LanguageSwitchTest, TheSignSwitchesTheOpenBoardAtOnceAndBackAgain) {
    PlayedBefore();
    StartGame();
    OpenMenu();
    ASSERT_TRUE(Find("Canvas/menuboad/language")->activeInHierarchy());
    EXPECT_EQ(Label("Canvas/menuboad/sow_label"), "たねまき");
    // Taken with the board already open, so the comparison at the end sees the scene in the same
    // state.
    const auto japanese = Labels();

    ASSERT_TRUE(Tap("Canvas/menuboad/language"));
    EXPECT_EQ(Label("Canvas/menuboad/sow_label"), "Sow");
    EXPECT_EQ(Label("Canvas/menuboad/close_label"), "Close");
    EXPECT_EQ(Label("Canvas/menuboad/language/label"), "言語 / Language");
    EXPECT_EQ(Label("Canvas/money_plate_text"), "<size=30>¥</size>0");
    EXPECT_EQ(Label("Canvas/water_plate_text"), "Too dry");
    EXPECT_EQ(Label("Canvas/table0/title"), "Watering guide");
    EXPECT_EQ(Label("Canvas/table1/line1"), "Job: waiting in the shop");
    EXPECT_EQ(Label("Canvas/shop/board/header/title"), "Shop") << "a closed panel is ready in English too";
    EXPECT_EQ(kept, std::vector<Language>{Language::English});

    ASSERT_TRUE(Tap("Canvas/menuboad/language"));
    Step();
    EXPECT_EQ(Labels(), japanese) << "back in Japanese, every label reads as before";
    EXPECT_EQ(kept, (std::vector<Language>{Language::English, Language::Japanese}));
}

// A panel that is up when the language changes relabels at once: the cactus panel, the
// how-to page.
TEST_F(LanguageSwitchTest, AnOpenPanelRelabelsAtOnce) {
    PlayedBefore();
    // The plant goes into the save before StartGame, because the scene reads it from there. Its
    // size of 1.5 is what the panel later shows as "Size: 1.5 cm".
    store().SetInt("KIND0", 6);
    store().SetInt("PICT0", 2);
    store().SetFloat("SIZE_NOW0", 1.5f);
    StartGame();
    Wait(0.5);
    action().Sabotap(*Find("plant0"));
    Step();
    ASSERT_EQ(Label("Canvas/action/names"), "金烏帽子");
    const std::string price = Label("Canvas/action/sells");
    Texts::Use(Language::English);
    Step();
    EXPECT_EQ(Label("Canvas/action/names"), "Bunny Ears");
    EXPECT_EQ(Label("Canvas/action/names_ja"), "金烏帽子");
    EXPECT_EQ(Label("Canvas/action/miri"), "Size: 1.5 cm");
    std::string yen;
    // Keeps the digits of the Japanese price, so a label with 500 in it leads to "Sells for ¥500"
    // and the test need not know the amount. Going byte by byte works because no byte of a
    // multi-byte UTF-8 character equals an ASCII digit.
    for (char c : price) if (c >= '0' && c <= '9') yen += c;
    EXPECT_EQ(Label("Canvas/action/sells"), "Sells for ¥" + yen);
    EXPECT_EQ(Label("Canvas/action/uru/label"), "Sell");
    Texts::Use(Language::Japanese);
    Step();
    EXPECT_EQ(Label("Canvas/action/names"), "金烏帽子");
    // The second name line is filled only in English and must be emptied again, not left with its
    // old text.
    EXPECT_EQ(Label("Canvas/action/names_ja"), "");
    EXPECT_EQ(Label("Canvas/action/sells"), price);
    action().Toziru();

    menu().SodatekataSelect();
    Step();
    ASSERT_EQ(Label("Canvas/howto/board/tit"), "種まき");
    Texts::Use(Language::English);
    Step();
    EXPECT_EQ(Label("Canvas/howto/board/tit"), "Sowing");
    EXPECT_EQ(Label("Canvas/howto/board/header/title"), "How to play");
    // The keeper was installed throughout, so the empty list shows that the three direct calls to
    // Texts::Use did not reach it.
    EXPECT_TRUE(kept.empty()) << "only the sign's choice is kept";
}

}  // namespace
}  // namespace madobe
