#include <string>

#include "JobFixture.hpp"
#include "core/SaveKeys.hpp"
#include "core/GameManager.hpp"
#include "mainscreen/Message.hpp"
#include "mainscreen/GamePlay.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {
namespace {

// From the job back to the sill: what the main screen pays, says and stores.
class PayOutTest : public JobTest {
protected:
    void SetUp() override {
        JobTest::SetUp();
        PlayedBefore();
        store().SetInt(SaveKeys::kMoney, 500);
    }
    // plays the job with this many finds, then waits for the sill
    void Work(int finds) {
        OpenJob();
        ToFirstRound();
        for (int i = 0; i < finds; ++i) {
            Wait(0.4);
            FindRare();
        }
        while (job().started()) Step();
        for (int i = 0; i < 200 && world->activeSceneName() != "Game"; ++i) Step();
        ASSERT_EQ(world->activeSceneName(), "Game");
        EXPECT_FALSE(Arubaito::bite) << "the job is over";
    }
    bool NoticeShown() {
        GameObject* all = Message::Instance()->all.Get();
        return all && all->activeInHierarchy();
    }
};

TEST_F(PayOutTest, AJobWithThreeFindsPaysThirtyYenOnTheSill) {
    Work(3);
    EXPECT_EQ(Arubaito::coins, 30);
    EXPECT_TRUE(gm().hori) << "the job row stays until the pay-out";
    Wait(0.7);
    EXPECT_FALSE(NoticeShown());
    Wait(0.15);
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(Label("Canvas/all/boad/tittole"), "アルバイトの報酬ゲット");
    EXPECT_EQ(Label("Canvas/all/boad/text"), "レアサボテン堀りで稼いだバイト代、\n『30円』を受け取った！");
    EXPECT_EQ(Arubaito::coins, 0);
    EXPECT_FALSE(gm().hori);
    EXPECT_EQ(store().GetString(SaveKeys::kHori, ""), Clock::UtcNow().ToBinaryText());
    Wait(1.1);
    EXPECT_EQ(gm().state.money, 530);
    EXPECT_EQ(Label("Canvas/money_plate/money_plate_text"), "530<size=30> 円</size>");
}

TEST_F(PayOutTest, AJobWithNoFindPaysNothingAndLeavesTheJobRow) {
    Work(0);
    Wait(3);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(gm().state.money, 500);
    EXPECT_TRUE(gm().hori);
    EXPECT_EQ(store().GetString(SaveKeys::kHori, ""), "");
}

// The clock stopping does not take the round away: a find in the second before END counts.
TEST_F(PayOutTest, AFindJustAfterTheTimeIsUpStillPays) {
    OpenJob();
    ToFirstRound();
    while (job().started()) Step();
    Wait(0.5);
    TapCactus(*Rare());
    for (int i = 0; i < 400 && world->activeSceneName() != "Game"; ++i) Step();
    ASSERT_EQ(world->activeSceneName(), "Game");
    EXPECT_EQ(Arubaito::coins, 10);
    Wait(2);
    EXPECT_EQ(gm().state.money, 510);
}

// A find whose count is still running when the scene goes pays in full.
TEST_F(PayOutTest, LeavingTheJobMidCountLosesNothing) {
    OpenJob();
    ToFirstRound();
    Wait(0.4);
    TapCactus(*Rare());
    Wait(0.2);
    ASSERT_LT(Arubaito::coins, 10);
    world->LoadSceneAsync("Game");
    for (int i = 0; i < 60 && world->activeSceneName() != "Game"; ++i) Step();
    ASSERT_EQ(world->activeSceneName(), "Game");
    EXPECT_EQ(Arubaito::coins, 10);
    Wait(2);
    EXPECT_EQ(gm().state.money, 510);
}

}  // namespace
}  // namespace madobe
