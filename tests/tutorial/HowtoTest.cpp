/*
 * Tests paging through the how-to panel: the title, text and picture of each page, the wrap at
 * both ends, the sounds, and closing and reopening. Pages are turned by taps on the buttons or by
 * calling Page with a signed step, and the results are read back from the scene's objects.
 * Expected texts come from the panel's own data sheet through Row, so they follow the sheet when
 * it is edited. The page outlives closing, so a test that needs a certain page has to go there
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.hpp"
#include "platform/ui/CancelButton.hpp"
#include "platform/ui/Text.hpp"
#include "tutorial/Howto.hpp"
#include "support/GameTest.hpp"

namespace madobe {
namespace {

class HowtoTest : public GameTest {
protected:
    void OpenFromMenu() {
        Tap("Canvas/menu");
        Wait(1.1);
        Tap("Canvas/menuboad/howto");
        Step();
    }
    Howto& howto() { return *Howto::Instance(); }
    std::string Shown(const char* label) {
        return Find(std::string("Canvas/howto/board/") + label)->GetComponent<Text>()->text;
    }
    // the page objects that are active, by page number
    std::vector<int> ActivePictures() {
        std::vector<int> out;
        GameObject* board = Find("Canvas/howto/board");
        // The scan goes beyond the last page number, 8, so an active picture with a higher number
        // would be noticed; numbers without an object are skipped.
        for (int i = 0; i < 12; ++i) {
            GameObject* pic = board->Find("pic" + std::to_string(i));
            if (pic && pic->activeSelf()) out.push_back(i);
        }
        return out;
    }
    const HowTo::Param& Row(int page) {
        // at() throws for a page outside the list instead of reading past its end.
        return howto().how->sheets[0].list.at(static_cast<std::size_t>(page));
    }
};

TEST_F(HowtoTest, OpeningShowsTheFirstPageWithItsPictureAndTheTapSound) {
    PlayedBefore();
    StartGame();
    OpenFromMenu();
    EXPECT_EQ(Shown("tit"), "種まき");
    EXPECT_EQ(Shown("mess"), Row(0).mess);
    EXPECT_EQ(ActivePictures(), std::vector<int>{0});
    const std::vector<int> effects = Effects();
    // Guards the iterator arithmetic below, which needs at least two effects.
    ASSERT_GE(effects.size(), 2u);
    EXPECT_EQ(std::vector<int>(effects.end() - 2, effects.end()), (std::vector<int>{1, 2}))
        << "the button's confirmation, then the page's tap";
}

TEST_F(HowtoTest, TheFirstLaunchOpensTheHowToOnItsFirstPage) {
    StartGame();  // a fresh save: the first launch
    Step();
    EXPECT_TRUE(Find("Canvas/howto")->activeSelf());
    EXPECT_EQ(Shown("tit"), "種まき");
    EXPECT_EQ(ActivePictures(), std::vector<int>{0});
}

TEST_F(HowtoTest, PageStepsWrapAsTheButtonsCarryThem) {
    struct Case {
        int from;
        int step;
        int to;
    };
    // A result above 8 goes to 0 and a result of 0 or less goes to 8, however far it overshoots: 7
    // + 2 = 9 gives 0, and 1 - 2 = -1 gives 8. Stepping back never lands on page 0, as 2 - 2 = 0
    // gives 8 too.
    const Case cases[] = {
        {0, 1, 1}, {3, 1, 4}, {8, 1, 0}, {4, -1, 3}, {1, -1, 8}, {0, -1, 8},
        {7, 2, 0}, {1, -2, 8}, {2, -2, 8}, {6, 2, 8},
    };
    PlayedBefore();
    StartGame();
    OpenFromMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.from) + " step " + std::to_string(c.step));
        // from the current page straight to the case's start: a step that lands in 1..8 as is
        const int toStart = c.from - howto().page();
        if (c.from == 0 && howto().page() != 0) {
            // Page 0 is only reached by going past the end. From page 8 the step is 9 - 8 = 1,
            // which makes 9 and wraps to 0.
            howto().Page(Howto::kLastPage + 1 - howto().page());  // past 8 wraps to 0
        } else if (toStart != 0) {
            howto().Page(toStart);
        }
        ASSERT_EQ(howto().page(), c.from);
        // Cleared after moving to the start page, so only the sound of the step under test is
        // counted.
        audio->ClearPlays();
        howto().Page(c.step);
        EXPECT_EQ(howto().page(), c.to);
        EXPECT_EQ(Shown("tit"), Row(c.to).tit);
        EXPECT_EQ(Shown("mess"), Row(c.to).mess);
        EXPECT_EQ(ActivePictures(), std::vector<int>{c.to}) << "exactly one picture";
        EXPECT_EQ(Effects(), std::vector<int>{2});
    }
}

TEST_F(HowtoTest, TheButtonsStepAndCloseAndReopeningKeepsThePageWithoutASoundOfItsOwn) {
    PlayedBefore();
    StartGame();
    OpenFromMenu();
    Tap("Canvas/howto/board/next");
    Tap("Canvas/howto/board/next");
    Tap("Canvas/howto/board/back");
    EXPECT_EQ(Shown("tit"), Row(1).tit);
    EXPECT_EQ(ActivePictures(), std::vector<int>{1});

    audio->ClearPlays();
    Tap("Canvas/howto/board/close");
    EXPECT_FALSE(Find("Canvas/howto")->activeSelf()) << "closed";
    EXPECT_EQ(Effects(), std::vector<int>{2});

    Tap("Canvas/menu");
    Wait(1.1);
    // Cleared once the menu is open, so the menu's own sounds stay out of the check.
    audio->ClearPlays();
    Tap("Canvas/menuboad/howto");
    Step();
    EXPECT_EQ(Shown("tit"), Row(1).tit) << "the page the player left";
    EXPECT_EQ(ActivePictures(), std::vector<int>{1});
    EXPECT_EQ(Effects(), std::vector<int>{1}) << "only the menu button's confirmation";

    ASSERT_TRUE(CancelButton::PressTopMost(*world)) << "Esc closes it as its close button does";
    Step();
    EXPECT_FALSE(Find("Canvas/howto")->activeSelf());
}

TEST_F(HowtoTest, EveryPageHasItsOwnPicture) {
    PlayedBefore();
    StartGame();
    OpenFromMenu();
    std::vector<std::string> sprites;
    for (int i = 0; i <= Howto::kLastPage; ++i) {
        // The path follows the panel's current page, not i, so a page turn that went wrong shows
        // up as a wrong picture below.
        GameObject* picture = Find("Canvas/howto/board/pic" + std::to_string(howto().page()) + "/frame/picture");
        ASSERT_TRUE(picture) << "page " << i;
        sprites.push_back(picture->GetComponent<Image>()->sprite->path);
        // The ninth call wraps from page 8 back to 0.
        howto().Page(1);
    }
    for (int i = 0; i <= Howto::kLastPage; ++i)
        EXPECT_EQ(sprites[static_cast<std::size_t>(i)], "sprites/howto/howto" + std::to_string(i) + ".svg");
}

}  // namespace
}  // namespace madobe
