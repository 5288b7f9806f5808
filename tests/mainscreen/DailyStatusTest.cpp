#include <gtest/gtest.h>

#include "core/GameManager.hpp"
#include "support/GameTest.hpp"

namespace madobe {
namespace {

using DailyStatusTest = GameTest;

// The second side board follows the day's job and advert, and an open one says where to go.
TEST_F(DailyStatusTest, TheStatusBoardSaysWhatIsOpenTodayAndThatTheShopHasIt) {
    PlayedBefore();
    StartGame();
    const struct {
        bool job, advert;
        const char* line1;
        const char* line2;
    } cases[] = {
        {true, true, "アルバイト：ショップで できるよ", "広告ボーナス：ショップで ゲット"},
        {false, true, "アルバイト：また あした", "広告ボーナス：ショップで ゲット"},
        {true, false, "アルバイト：ショップで できるよ", "広告ボーナス：また あした"},
        {false, false, "アルバイト：また あした", "広告ボーナス：また あした"},
    };
    for (const auto& c : cases) {
        gm().hori = c.job;
        gm().Arubaito = c.advert;
        Step();
        EXPECT_EQ(Label("Canvas/table1/line1"), c.line1);
        EXPECT_EQ(Label("Canvas/table1/line2"), c.line2);
    }
}

}  // namespace
}  // namespace madobe
