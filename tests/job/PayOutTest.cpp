#include <string>

#include "JobFixture.hpp"
#include "ads/AdController.hpp"
#include "core/GameManager.hpp"
#include "core/SaveKeys.hpp"
#include "loading/Waiting.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "platform/ads/AdCard.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Text.hpp"
#include "store/PrefsReader.hpp"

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
        ASSERT_TRUE(BackToSill());
        EXPECT_FALSE(Arubaito::bite) << "the job is over";
    }
    // waits for the interstitial's card, lets its countdown run out and closes it
    bool CloseInterstitial() {
        for (int i = 0; i < 5 && !world->FindFirst<AdCard>(); ++i) Answer();
        if (!world->FindFirst<AdCard>()) return false;
        Wait(2.1);
        if (AdCard* card = world->FindFirst<AdCard>()) card->Close();
        return true;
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
    // what a kill at the end of this frame leaves: the pay with its stamp, in one commit
    Step();
    const auto rows = PrefsReader(store().file()).Rows();
    EXPECT_EQ(rows.at("MONEY").text, "530");
    EXPECT_EQ(rows.at("HORI").text, store().GetString(SaveKeys::kHori, ""));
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
    ASSERT_TRUE(BackToSill());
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
    world->scenes().LoadAsync("Game");
    for (int i = 0; i < 60 && world->activeSceneName() != "Game"; ++i) Step();
    ASSERT_EQ(world->activeSceneName(), "Game");
    EXPECT_EQ(Arubaito::coins, 10);
    Wait(2);
    EXPECT_EQ(gm().state.money, 510);
}

// The banner strip runs with the job; at END it goes, and the interstitial, once closed,
// leads back to the sill.
TEST_F(PayOutTest, TheBannerRunsWithTheJobAndTheInterstitialLeadsHome) {
    Adverts(AdMode::Fill);
    OpenJob();
    Answer();
    Answer();
    GameObject* banner = world->FindByName("banner");
    ASSERT_TRUE(banner) << "the banner is up while the job runs";
    const Ref<GameObject> strip(banner);
    ToFirstRound();
    Wait(0.4);
    FindRare();
    while (job().started()) Step();
    EXPECT_TRUE(strip);
    EXPECT_EQ(world->FindFirst<AdCard>(), nullptr);
    Wait(1.0);
    Answer();
    EXPECT_FALSE(strip) << "END takes the banner away";
    EXPECT_EQ(world->activeSceneName(), "Arubaito");
    EXPECT_TRUE(Arubaito::bite);
    ASSERT_TRUE(CloseInterstitial()) << "the interstitial shows over END";
    ASSERT_TRUE(BackToSill());
    EXPECT_FALSE(Arubaito::bite);
    EXPECT_EQ(Arubaito::coins, 10);
    Wait(2);
    EXPECT_EQ(gm().state.money, 510);
}

// The whole crossing from the sill, as the shop's "やる！" starts it: the waiting overlay and
// an interstitial, the job, END and a second interstitial, and the pay-out on the sill.
TEST_F(PayOutTest, FromTheSillIntoTheJobAndBackWithItsEarnings) {
    Adverts(AdMode::Fill);
    StartGame();
    ASSERT_TRUE(gm().hori);
    Waiting::Instance()->Waitings();
    world->FindFirst<AdController>()->Int();
    ASSERT_TRUE(CloseInterstitial()) << "the interstitial on the way in";
    for (int i = 0; i < 120 && world->activeSceneName() != "Arubaito"; ++i) Answer();
    ASSERT_EQ(world->activeSceneName(), "Arubaito");
    Step();
    EXPECT_TRUE(Arubaito::bite);

    ToFirstRound();
    for (int i = 0; i < 3; ++i) {
        Wait(0.4);
        FindRare();
    }
    while (job().started()) Step();
    Wait(1.0);
    ASSERT_TRUE(CloseInterstitial()) << "the interstitial on the way out";
    ASSERT_TRUE(BackToSill());
    EXPECT_FALSE(Arubaito::bite);
    Wait(0.9);
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(Label("Canvas/all/boad/text"), "レアサボテン堀りで稼いだバイト代、\n『30円』を受け取った！");
    Wait(1.1);
    EXPECT_EQ(gm().state.money, 530);
    EXPECT_FALSE(gm().hori) << "the job is used up for the day";
}

}  // namespace
}  // namespace madobe
