/*
 * Checks how money changes: the state and the store take the new amount at once, while the label
 * counts towards it and coins are thrown for about two seconds. Most tests go through
 * wallet.Earn() and wallet.Spend(), and then step time to see the label and coins catch up.
 * CoinShower, which chooses the coins for an amount, is tested alone without a scene. The last
 * tests cover money that arrives at start-up, from a job or a watering bonus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainScreenWorld.hpp"
#include "core/SaveKeys.hpp"
#include "core/JobValues.hpp"
#include "mainscreen/CoinShower.hpp"

namespace madobe {
namespace {

using MoneyTest = MainScreenTest;

// Earning plays 6 and 8, while spending or a zero change plays 6 only. The coins split the size of
// the amount: 37 gives three tens and seven ones, -120 gives twelve tens.
TEST_F(MoneyTest, EachChangeSoundsCountsAndThrowsCoins) {
    const struct {
        int amount;
        std::vector<int> effects;
        int tens;
        int ones;
        float fromY;  // where the coins appear
        float toY;    // where they bounce to
    } cases[] = {
        {0, {6}, 0, 0, 0, 0},
        {37, {6, 8}, 3, 7, -450, -745},
        {-120, {6}, 12, 0, -745, 88},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        store().SetInt(SaveKeys::kMoney, 500);
        Open();
        // The wrong text shows that the call itself rewrites the label, before a frame has passed.
        walletView().MoneyText->text = "stale";

        // Spend() takes the size of the amount, hence the minus; zero goes through Earn().
        c.amount < 0 ? gm().wallet.Spend(-c.amount) : gm().wallet.Earn(c.amount);
        EXPECT_EQ(Effects(), c.effects) << c.amount;
        EXPECT_EQ(CoinsNamed("coin_10"), c.tens) << c.amount;
        EXPECT_EQ(CoinsNamed("coin_1"), c.ones) << c.amount;
        EXPECT_EQ(gm().state.money, 500 + c.amount) << "the money takes the whole amount at once";
        EXPECT_EQ(MoneyLabel(), WalletView::MoneyLabel(500)) << "refreshed, and the count starts from the old money";
        for (GameObject* coin : Children(coin_space)) {
            const Vec3 at = coin->transform().localPosition;
            EXPECT_EQ(at.y, c.fromY);
            EXPECT_GE(at.x, -380);
            EXPECT_LE(at.x, 230);
            EXPECT_EQ(coin->transform().localScale, (Vec3{1, 1, 0}));
        }

        Wait(0.5);
        // Half way through, the label must be at neither end. A zero change has the same label at
        // both ends, so it is left out.
        if (c.amount != 0) {
            EXPECT_NE(MoneyLabel(), WalletView::MoneyLabel(500)) << c.amount << ": the label counts";
            EXPECT_NE(MoneyLabel(), WalletView::MoneyLabel(500 + c.amount)) << c.amount;
        }
        Wait(0.6);
        EXPECT_EQ(MoneyLabel(), WalletView::MoneyLabel(500 + c.amount)) << c.amount;
        // every coin has bounced into place by 1.5 s and is gone at 2 s
        Wait(0.5);
        for (GameObject* coin : Children(coin_space)) EXPECT_EQ(coin->transform().localPosition.y, c.toY);
        EXPECT_EQ(static_cast<int>(Children(coin_space).size()), c.tens + c.ones);
        Wait(0.5);
        EXPECT_TRUE(Children(coin_space).empty()) << c.amount;
    }
}

// The split starts with tens and ones and moves to larger coins only when there would be too many
// pictures. 1501 would need 150 tens and 1 one, so it becomes 15 hundreds and 1 one. When even
// notes are too many, the notes are cut and the small change is kept: 999999 leaves room for 150 -
// 27 = 123. The coins then stand for less than the amount, which is why only their number is
// checked.
TEST(CoinShowerTest, SmallCoinsWhileTheyFitLargerOnesAsNeededAndNeverMoreThanAShowerHolds) {
    const struct {
        long long yen;
        long long notes, hundreds, tens, ones;
    } cases[] = {
        {0, 0, 0, 0, 0},
        {37, 0, 0, 3, 7},
        {-120, 0, 0, 12, 0},
        {1500, 0, 0, 150, 0},    // the most ten-yen coins one shower holds
        {1501, 0, 15, 0, 1},     // one more and the hundreds come in
        {15099, 15, 0, 9, 9},    // 168 pictures as hundreds would be too many
        {14999, 14, 9, 9, 9},    // 167 as well
        {14000, 0, 140, 0, 0},
        {112000, 112, 0, 0, 0},  // a big sale
        {123456, 123, 4, 5, 6},
        {-400000, 150, 0, 0, 0},  // the dearest shop item: the notes fill the shower
        {999999, 123, 9, 9, 9},
        {-2147483648LL, 132, 6, 4, 8},  // the lowest int: its size, not an overflow
    };
    for (const auto& c : cases) {
        // The amount is passed as a long long, so the size of the lowest int, 2147483648, fits
        // without overflow.
        const CoinShower s = CoinShower::For(c.yen);
        EXPECT_EQ(s.notes, c.notes) << c.yen;
        EXPECT_EQ(s.hundreds, c.hundreds) << c.yen;
        EXPECT_EQ(s.tens, c.tens) << c.yen;
        EXPECT_EQ(s.ones, c.ones) << c.yen;
        EXPECT_LE(s.total(), CoinShower::kMaxCoins) << c.yen;
    }
}

TEST_F(MoneyTest, ABigChangeThrowsLargerCoinsOnTheSameTimingAndTheMoneyStaysExact) {
    store().SetInt(SaveKeys::kMoney, 500'000);
    Open();
    // 112,345 yen throws 112 + 3 + 4 + 5 = 124 coins. Each change has its own shower limit, so the
    // spending adds a full 150 beside them.
    gm().wallet.Earn(112'345);
    EXPECT_EQ(Effects(), (std::vector<int>{6, 8}));
    EXPECT_EQ(CoinsNamed("coin_1000"), 112);
    EXPECT_EQ(CoinsNamed("coin_100"), 3);
    EXPECT_EQ(CoinsNamed("coin_10"), 4);
    EXPECT_EQ(CoinsNamed("coin_1"), 5);
    EXPECT_EQ(gm().state.money, 612'345);
    gm().wallet.Spend(400'000);  // the dearest shop item
    EXPECT_EQ(static_cast<int>(Children(coin_space).size()), 124 + 150);
    EXPECT_EQ(gm().state.money, 212'345);
    Wait(1.1);
    EXPECT_EQ(MoneyLabel(), WalletView::MoneyLabel(212'345));
    // Both showers began in the same frame: at 1.9 s all 274 coins are still there, and at 2.1 s
    // none is.
    Wait(0.8);
    EXPECT_EQ(static_cast<int>(Children(coin_space).size()), 274) << "every coin lives its 2 s";
    Wait(0.2);
    EXPECT_TRUE(Children(coin_space).empty());
}

// The new money is saved with the change itself, never a capped or older one.
TEST_F(MoneyTest, AChangeSavesTheNewMoneyAtOnce) {
    store().SetInt(SaveKeys::kMoney, 1'200'000);
    Open();
    gm().wallet.Earn(10);
    // Read before a frame has been stepped, so the save cannot be the work of the label's count
    // finishing.
    EXPECT_EQ(store().GetInt(SaveKeys::kMoney, -1), 1'200'010);
    EXPECT_EQ(gm().state.money, 1'200'010) << "the amount is added to the money as it was at the call";
    gm().wallet.Earn(20'000'000);
    EXPECT_EQ(gm().state.money, 9'999'999) << "the one cap";
    EXPECT_EQ(store().GetInt(SaveKeys::kMoney, -1), 9'999'999);
    // The spending starts from the capped money: 9,999,999 - 9,000,000 leaves 999,999, and the
    // part lost to the cap does not return.
    gm().wallet.Spend(9'000'000);
    EXPECT_EQ(store().GetInt(SaveKeys::kMoney, -1), 999'999);
    Wait(1.1);
    EXPECT_EQ(MoneyLabel(), WalletView::MoneyLabel(999'999));
    EXPECT_EQ(store().GetInt(SaveKeys::kMoney, -1), 999'999);
}

TEST_F(MoneyTest, ASpendingIsInTheMoneyBeforeTheNextPurchaseIsChecked) {
    store().SetInt(SaveKeys::kMoney, 100);
    Open();
    gm().wallet.Spend(80);
    EXPECT_EQ(gm().state.money, 20) << "a second tap in the same second must not find 100 yen";
    // A full save in the middle of the count must write the 20 yen already in the state, not the
    // amount the label is showing.
    gm().saves.AllSave();
    EXPECT_EQ(store().GetInt(SaveKeys::kMoney, -1), 20);
}

// The state runs 500, 620, 540, 575, 582 as the calls come, with no call waiting for an earlier
// count to end.
TEST_F(MoneyTest, OverlappingCountsAllLandAndTheLabelEndsOnTheMoney) {
    store().SetInt(SaveKeys::kMoney, 500);
    Open();
    gm().wallet.Earn(120);
    Wait(0.3);
    gm().wallet.Spend(80);
    gm().wallet.Earn(35);
    Wait(0.4);
    gm().wallet.Earn(7);
    EXPECT_EQ(gm().state.money, 582);
    // The last change came at 0.7 s and its count takes about a second. At 1.2 s the label is
    // still on its way, and at 1.8 s it has arrived.
    Wait(0.5);
    EXPECT_NE(MoneyLabel(), WalletView::MoneyLabel(582)) << "the last count is still running";
    Wait(0.6);
    EXPECT_EQ(MoneyLabel(), WalletView::MoneyLabel(582));
    Wait(1.0);
    EXPECT_EQ(store().GetInt(SaveKeys::kMoney, -1), 582);
}

TEST_F(MoneyTest, JobEarningsArePaidWithTheirNotice) {
    store().SetInt(SaveKeys::kMoney, 300);
    // The earnings wait in a static value that outlives a scene, so they are set before Open() and
    // collected by the main screen as it starts.
    JobValues::coins = 50;
    Open();
    EXPECT_EQ(Effects(), std::vector<int>{1});
    // Stepping frames does not move this clock. Advancing it by hand makes the pay-out's stamp
    // kNow plus one second, which tells it apart from a stamp taken at start-up.
    clock->Advance(1);  // the pay-out is stamped when it happens
    // The pay-out is due between 0.7 s and 0.9 s after the start. Until then only the first sound
    // is heard and the money is unchanged.
    Wait(0.7);
    EXPECT_FALSE(all->activeSelf());
    EXPECT_EQ(gm().state.money, 300);

    Wait(0.2);
    EXPECT_TRUE(all->activeSelf());
    EXPECT_EQ(tittole->text, "アルバイトの報酬ゲット");
    EXPECT_EQ(text->text, "レアサボテン堀りで稼いだバイト代、\n『50円』を受け取った！");
    EXPECT_EQ(gm().state.money, 350);
    EXPECT_EQ(Effects(), (std::vector<int>{1, 6, 8}));
    EXPECT_EQ(CoinsNamed("coin_10"), 5);
    // Clearing the earnings with the pay-out keeps the same 50 yen from being paid again at the
    // next start.
    EXPECT_EQ(JobValues::coins, 0);
    EXPECT_FALSE(gm().hori);
    const DateTime paid{MainScreenTest::kNow.ticks + DateTime::TicksPerSecond};
    EXPECT_EQ(store().GetString(SaveKeys::kHori, ""), paid.ToBinaryText());
    Wait(1.1);
    EXPECT_EQ(MoneyLabel(), WalletView::MoneyLabel(350));
}

TEST_F(MoneyTest, NoEarningsNoPayOut) {
    Open();
    Wait(1.0);
    EXPECT_TRUE(Effects().empty());
    EXPECT_FALSE(all->activeSelf());
    // Without earnings no job time may be stored, or the day's job would count as done.
    EXPECT_FALSE(store().HasKey(SaveKeys::kHori));
}

TEST_F(MoneyTest, BonusAndJobPayOutAtTheSameMomentBothLand) {
    store().SetInt(SaveKeys::kMoney, 1000);
    store().SetInt(SaveKeys::kWater, 2);
    // Watered 25 hours before the test's clock with a level of 2, which earns the watering bonus.
    // The job's pay-out falls at the same moment.
    const DateTime watered{MainScreenTest::kNow.ticks - DateTime::TicksPerDay -
                           3600 * DateTime::TicksPerSecond};
    store().SetString(SaveKeys::kWaterTime, watered.ToBinaryText());
    JobValues::coins = 50;
    Open();
    EXPECT_EQ(Played(1), 2) << "the bonus and the pay-out each announce themselves";

    Wait(0.9);
    // The bonus varies from 5 to 19 yen, so it is worked out from what the money gained beyond the
    // 50 yen of the job.
    const int bonus = gm().state.money - 1000 - 50;
    EXPECT_GE(bonus, 5);
    EXPECT_LE(bonus, 19);
    EXPECT_EQ(Played(6), 2);
    // Either notice may be the one on screen; the order of two payments due together is left open.
    EXPECT_TRUE(tittole->text == "観察ボーナス!" || tittole->text == "アルバイトの報酬ゲット")
        << tittole->text;
    Wait(1.1);
    EXPECT_EQ(MoneyLabel(), WalletView::MoneyLabel(1050 + bonus));
    EXPECT_EQ(store().GetInt(SaveKeys::kMoney, -1), 1050 + bonus);
}

}  // namespace
}  // namespace madobe
