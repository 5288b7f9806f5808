#include <gtest/gtest.h>

#include <string>

#include "cacti/SillFixture.hpp"
#include "store/PrefsReader.hpp"

namespace madobe {
namespace {

using WalletCommitTest = SillTest;

// What the file holds after the frame: a kill at that moment leaves exactly this.
struct OnFile {
    int money;
    std::string kind;  // the slot's KIND
};

// A sale and a purchase each change the money and a slot. Read from the file after every
// frame, the pair is either all before or all after, never the money without the cactus it
// paid for or came from.
TEST_F(WalletCommitTest, AKillAtAnyFrameFindsTheMoneyAndTheSlotItPaidForTogether) {
    const struct Case {
        const char* what;
        bool sale;  // else a purchase
        OnFile before;
        OnFile after;
    } cases[] = {
        {"a sale of a cactus of size 1.5 at 100 yen a unit",
         true,
         {50, "7"},
         {200, "0"}},
        {"a seed bought for 40 yen",
         false,
         {50, "0"},
         {10, "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        PlayedBefore();
        Kind(6).buy_money = 40;
        store().SetInt("MONEY", 50);
        // the seed takes the first free slot, which is 3 once the cactus has gone
        for (int slot : {0, 1, 2}) SaveSlot(slot, {.stage = 7, .size = 0.5f, .x = -300.0f + 60 * slot, .time = Now()});
        if (c.before.kind != "0") SaveSlot(3, {.kind = 2, .stage = 7, .size = 1.5f, .x = 200, .time = Now()});
        Restart();  // the save as committed
        Settle();

        if (c.sale) {
            Tap(PlantObject(3));
            action().Sell();
        } else {
            sow().Maki(6);
        }
        bool changed = false;
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            const auto rows = PrefsReader(world->store().file()).Rows();
            const OnFile now{std::stoi(rows.at("MONEY").text), rows.count("KIND3") ? rows.at("KIND3").text : "0"};
            const bool before = now.money == c.before.money && now.kind == c.before.kind;
            const bool after = now.money == c.after.money && now.kind == c.after.kind;
            ASSERT_TRUE(before || after) << "frame " << frame << ": MONEY " << now.money << ", KIND3 " << now.kind;
            ASSERT_FALSE(changed && before) << "frame " << frame << ": the change went back";
            changed = changed || after;
        }
        EXPECT_TRUE(changed) << "the change never reached the file";
    }
}

}  // namespace
}  // namespace madobe
