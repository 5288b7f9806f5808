/*
 * Drives the shop's two daily rows from tap to outcome: Ask opens the shop, taps a row and accepts
 * its question, and the test then steps through the overlay, the advert card and what follows. The
 * advert row has to end in money, the job row in a change of scene. Each test calls Answer after
 * the request and again after the card has run, before it checks the outcome.
 */
#include "ads/AdvertFixture.hpp"

#include "core/GameManager.hpp"
#include "core/JobValues.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "platform/ads/AdCard.hpp"
#include "platform/ui/Text.hpp"
#include "mainscreen/MenuBoard.hpp"

namespace madobe {
namespace {

// The shop's two daily rows, answered yes, as a player taps them.
class ShopRowsTest : public AdvertTest {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Ask(const char* row) {
        menu().ShopSelect();
        Wait(0.3);
        ASSERT_TRUE(Tap(std::string("Canvas/shop/board/inset/view/list/") + row)) << row;
        Wait(0.5);
        ASSERT_TRUE(message().all->activeSelf()) << "the row asks its question";
        ASSERT_TRUE(message().selectA) << "a question has its answers";
        Tap(*message().selectA.Get());  // 視聴する / やる！
        Step();
    }
};

TEST_F(ShopRowsTest, TheAdvertRowPlaysTheRewardedAdvertAndPays500) {
    ASSERT_TRUE(gm().Arubaito);
    Ask("advert");
    EXPECT_TRUE(OverlayShown()) << "the overlay covers the wait";
    Answer();
    ASSERT_NE(Card(), nullptr) << "the advert is on screen";
    Wait(kRewardedSeconds + 0.2);
    Answer();
    // Nothing has called Close on the card yet, unlike the job row below: the pay comes with the
    // completed countdown.
    EXPECT_EQ(Money(), 1000);
    EXPECT_FALSE(gm().Arubaito) << "once a day";
    EXPECT_FALSE(OverlayShown());
}

TEST_F(ShopRowsTest, TheJobRowGoesThroughTheOverlayAndAnInterstitialIntoTheJob) {
    Ask("job");
    EXPECT_TRUE(OverlayShown());
    Answer();
    ASSERT_NE(Card(), nullptr) << "the interstitial";
    Wait(kInterstitialSeconds + 0.2);
    Card()->Close();
    Answer();
    Wait(0.5);
    EXPECT_EQ(world->activeSceneName(), "Arubaito");
    EXPECT_TRUE(JobValues::bite) << "a job is under way";
}

}  // namespace
}  // namespace madobe
