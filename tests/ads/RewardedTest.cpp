/*
 * Plays the rewarded advert through its outcomes: watched to the end, left early, and unable to
 * play. Each test starts it the way the shop does, moves the clock with Wait, and then compares
 * the money, the day's availability, the stored advert time, the overlay and the notice.
 */
#include "ads/AdvertFixture.hpp"

#include "core/GameManager.hpp"
#include "core/SaveKeys.hpp"
#include "mainscreen/Message.hpp"
#include "platform/ads/AdCard.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/ui/CancelButton.hpp"
#include "platform/ui/Text.hpp"
#include "store/PrefsReader.hpp"

namespace madobe {
namespace {

// Shorthands for the state the tests compare. Stored gives "none" when no advert time was ever
// saved, and Notice joins title and text so that one comparison covers both.
class RewardedTest : public AdvertTest {
protected:
    // what the shop's advert row does once "視聴する" is chosen
    void AdsPlay() {
        overlay().Waitings();
        ads().RewardStart();
    }
    bool Available() { return gm().Arubaito; }
    std::string Stored() { return world->store().GetString(std::string(SaveKeys::kAds), "none"); }
    std::string Notice() {
        return message().tittole->text + " / " + message().text->text;
    }
};

TEST_F(RewardedTest, WatchedToTheEndPays500OnceWithItsNoticeAndUsesUpTheDay) {
    ASSERT_TRUE(Available());
    AdsPlay();
    EXPECT_TRUE(OverlayShown());
    Answer();
    ASSERT_NE(Card(), nullptr) << "the advert is on screen";
    EXPECT_EQ(Money(), 500);
    // Half a second short of the end; the later wait of 0.6 brings the total to 0.1 seconds past
    // it, so the payment is pinned to the countdown from both sides.
    Wait(kRewardedSeconds - 0.5);
    Answer();
    EXPECT_EQ(Money(), 500) << "nothing before the countdown ends";
    EXPECT_FALSE(Card()->closeControl->activeSelf());
    Wait(0.6);
    Answer();
    EXPECT_EQ(Money(), 1000) << "500 yen, although the advert reported 7 coins";
    EXPECT_EQ(Notice(), "報酬ゲット / 『500円』を貰った！");
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Available());
    EXPECT_EQ(Stored(), Now().ToBinaryText()) << "the advert time is saved";
    // what a kill at the end of this frame leaves: the reward with its stamp, in one commit
    Step();
    // Read from the store's file rather than from the running game, so this proves what was really
    // written. The step before it lets the frame end, which is when the commit is made.
    const auto rows = PrefsReader(world->store().file()).Rows();
    EXPECT_EQ(rows.at("MONEY").text, "1000");
    EXPECT_EQ(rows.at("ADS").text, Stored());
    EXPECT_TRUE(LoggedLine("読み込み完了"));

    // the close hides the overlay a second time, which changes nothing
    Tap(*Card()->closeControl.Get());
    Answer();
    Wait(0.2);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(overlay().SaboList.empty());
    EXPECT_FALSE(overlay().wait);
    EXPECT_EQ(Money(), 1000);
}

TEST_F(RewardedTest, ClosedEarlyPaysNothingAndTheAdvertStaysAvailable) {
    AdsPlay();
    Answer();
    Wait(kRewardedSeconds - 1);
    ASSERT_TRUE(Card()->skipControl->activeSelf());
    EXPECT_TRUE(CancelButton::PressTopMost(*world)) << "Esc leaves the advert, as its skip control does";
    Step();
    Answer();
    // Waits a whole advert length after leaving, so a reward that still came at the original end
    // would show up in the money below.
    Wait(kRewardedSeconds);
    Answer();
    EXPECT_EQ(Card(), nullptr);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Money(), 500);
    EXPECT_TRUE(Available());
    EXPECT_EQ(Stored(), "none");
    EXPECT_FALSE(message().all->activeInHierarchy()) << "leaving early is the player's own choice";
}

// Each failure hides the overlay and pays nothing; an advert that never answers does so after
// the time-out, and not a moment before.
TEST_F(RewardedTest, AnAdvertThatCannotPlayLeavesTheGameAsItWas) {
    struct Case {
        AdMode mode;
        const char* line;
        double before;  // seconds the overlay stays
    };
    // For the silent advert the first wait stops 0.2 seconds before the time-out, and the 0.3
    // further down carries it 0.1 past. The other two fail without a time-out, so their overlay is
    // checked right after the start.
    const Case cases[] = {
        {AdMode::NoFill, "読み込み失敗", 0},
        {AdMode::FailShow, "リクエスト失敗", 0},
        {AdMode::Silent, "読み込み失敗", AdController::kAnswerSeconds - 0.2},
    };
    // The cases share one game, so the money, the flag and the stored time must come through each
    // of them unchanged for the next to pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(AdModeName(c.mode));
        Adverts(c.mode);
        AdsPlay();
        Wait(c.before);
        EXPECT_TRUE(OverlayShown());
        Answer();
        Answer();
        Wait(0.3);
        EXPECT_FALSE(OverlayShown());
        EXPECT_TRUE(LoggedLine(c.line));
        EXPECT_EQ(Card(), nullptr);
        EXPECT_EQ(Money(), 500);
        EXPECT_TRUE(Available());
        EXPECT_EQ(Stored(), "none");
        EXPECT_TRUE(message().all->activeInHierarchy()) << "the player is told";
        EXPECT_EQ(Notice(), "広告ボーナス / いまは 広告を 見られません。\nまた あとで ためしてね");
        // Closing the notice serves two ends: it must not come back during the wait, and the next
        // case starts with none showing, so its own notice is what gets checked.
        message().Toziru();
        Wait(0.5);
        EXPECT_FALSE(message().all->activeInHierarchy()) << "told once";
    }
}

}  // namespace
}  // namespace madobe
