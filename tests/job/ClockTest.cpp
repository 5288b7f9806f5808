/*
 * Checks the job's timing from the opening countdown through thirty seconds of play to the END
 * sign, and that the sill's sound setting carries over. The tests move time themselves, stepping
 * frame by frame until a label or started() changes, and then compare the clock with a margin of
 * about one frame.
 */
#include <string>

#include "JobFixture.hpp"
#include "core/SaveKeys.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {
namespace {

TEST_F(JobTest, TheCountdownRunsOnTheSecondAndTheClockStartsAtFive) {
    OpenJob();
    EXPECT_TRUE(Arubaito::bite);
    EXPECT_EQ(Label("Canvas/coin_plate/coin_plate_text"), "0<size=50>円</size>");
    GameObject* circle = world->FindByName("Canvas/countdown/maru");
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->transform().localScale.x, 0);
    struct Count {
        double at;
        const char* text;
    };
    constexpr double kFrame = 1.0 / 60;
    for (const Count& c : {Count{1, "3"}, Count{2, "2"}, Count{3, "1"}, Count{4, "GO"}}) {
        SCOPED_TRACE(c.text);
        while (Label("Canvas/countdown/maru/count") != c.text && world->clock().time() < c.at + 0.1) Step();
        // The loop above gives up 0.1 seconds late, so a count that never appears fails here
        // instead of hanging the test.
        EXPECT_NEAR(world->clock().time(), c.at, kFrame * 1.5);
        // the circle from the count before is down again when this one comes
        EXPECT_LT(circle->transform().localScale.x, 0.01f);
        EXPECT_FALSE(job().started());
        Wait(0.35);
        EXPECT_NEAR(circle->transform().localScale.x, 1, 1e-4);
        // 0.35 and 0.4 make 0.75 seconds, still inside the same one-second count, so the circle
        // must hold its full size.
        Wait(0.4);
        EXPECT_NEAR(circle->transform().localScale.x, 1, 1e-4);
    }
    EXPECT_EQ(PlaysOf("sounds/job_count.ogg"), 1) << "only the 3 has a sound";
    EXPECT_TRUE(Round().empty());
    while (!job().started()) Step();
    EXPECT_NEAR(world->clock().time(), 5, 1e-3);
    EXPECT_EQ(Round().size(), 4u);
    EXPECT_EQ(PlaysOf("sounds/bgm_job.ogg"), 1);
    EXPECT_EQ(Label("Canvas/countdown/maru/count"), "GO");
    EXPECT_FLOAT_EQ(job().timeLeft(), 30);
    Step();
    // The label rounds to the nearest second: about 29.98 after one frame shows 30, and about 29.4
    // after a further 0.6 seconds shows 29.
    EXPECT_EQ(Label("Canvas/timer_plate/timer_plate_text"), "30");
    Wait(0.6);
    EXPECT_EQ(Label("Canvas/timer_plate/timer_plate_text"), "29");
}

// Play lasts thirty seconds of frame time, however the frames fall, and ends once.
TEST_F(JobTest, PlayLastsThirtySecondsOfFrameTimeAndEndsOnce) {
    for (double frame : {1.0 / 60, 1.0 / 30}) {
        SCOPED_TRACE(frame);
        // Set up afresh for each frame length, so that one job_end sound per run can be checked.
        SetUp();
        OpenJob();
        while (!job().started()) Step();
        double played = 0;
        while (job().started()) {
            world->Step(frame);
            played += frame;
            // Stops the test if the round never ends.
            ASSERT_LT(played, 31);
        }
        EXPECT_NEAR(played, 30, frame * 1.01);
        EXPECT_LE(job().timeLeft(), 0);
        // The last frame may overshoot zero, but by no more than about its own length.
        EXPECT_GT(job().timeLeft(), -frame * 1.01);
        EXPECT_EQ(Label("Canvas/timer_plate/timer_plate_text"), "0");
        EXPECT_EQ(PlaysOf("sounds/job_end.ogg"), 1);
        GameObject* veil = world->FindByName("Canvas/black");
        ASSERT_TRUE(veil);
        const double endedAt = world->clock().time();
        // The veil must stay hidden until the frame that shows END; the 1.5-second limit ends the
        // loop if END never comes.
        while (Label("Canvas/countdown/maru/count") != "END" && world->clock().time() < endedAt + 1.5) {
            EXPECT_FALSE(veil->activeSelf());
            world->Step(frame);
        }
        EXPECT_NEAR(world->clock().time(), endedAt + 1, frame * 1.5) << "END a second after the end";
        EXPECT_TRUE(veil->activeSelf());
        EXPECT_EQ(PlaysOf("sounds/job_end.ogg"), 1);
        EXPECT_EQ(Label("Canvas/timer_plate/timer_plate_text"), "0");
    }
}

// A muted sill keeps the job quiet too.
TEST_F(JobTest, TheSoundSwitchOfTheSillHoldsInTheJob) {
    for (int vol : {1, 0}) {
        SCOPED_TRACE(vol);
        SetUp();
        // Set between SetUp and OpenJob, so the job finds the value when it opens.
        store().SetInt(SaveKeys::kVol, vol);
        OpenJob();
        while (!job().started()) Step();
        Wait(0.5);
        FindRare();
        int checked = 0;
        for (const auto& p : audio->plays()) {
            // VOL serves as the volume itself, so muted sounds are still recorded as plays, at 0.
            EXPECT_EQ(p.volume, vol) << p.path;
            ++checked;
        }
        // Without this the loop above would pass with nothing played.
        EXPECT_GE(checked, 5);  // count, music, up, find, coin, pop
    }
}

}  // namespace
}  // namespace madobe
