/*
 * Checks the frame loop's two pure calculations, with times given in seconds. Wait turns the
 * window's state, the time to the next event and the time already spent into a sleep, and Step
 * turns the time that really passed into the time the game is told of. No clock is read, so the
 * results are exact.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/frontend/FramePacer.hpp"

namespace madobe {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kF = FramePacer::kFrame;

TEST(FramePacerTest, AWindowWaitsAFrameWhileBusyAndSleepsToTheNextEventWhenIdle) {
    struct Case {
        bool busy, hidden;
        double next, spent, wait;
        const char* why;
    };
    // With 60 frames a second an event 0.51 s away is 30.6 frames off and is rounded up to 31,
    // while 0.5 s is exactly 30.
    const Case cases[] = {
        {true, false, kNever, 0.004, kF - 0.004, "moving: the rest of the frame"},
        {true, false, kNever, 0.030, 0, "a slow frame: no wait at all"},
        {false, false, 0.005, 0.002, kF - 0.002, "an event within the frame keeps the pace"},
        {false, false, 0.5, 0.0, 30 * kF, "asleep until the event"},
        {false, false, 0.51, 0.0, 31 * kF, "until the frame the event falls in"},
        {false, false, kNever, 0.0, FramePacer::kIdleTick, "nothing timed: a look now and then"},
        {false, false, 30.0, 0.0, FramePacer::kIdleTick, "a far event: still a look now and then"},
        {false, true, kNever, 0.01, FramePacer::kHiddenTick - 0.01, "hidden: a few steps a second"},
        {true, true, kNever, 0.0, FramePacer::kHiddenTick, "hidden and busy: still slow"},
    };
    for (const Case& c : cases) EXPECT_NEAR(FramePacer::Wait(c.busy, c.hidden, c.next, c.spent), c.wait, 1e-9) << c.why;
}

TEST(FramePacerTest, APlannedSleepCountsInFullAndAStallIsCapped) {
    EXPECT_DOUBLE_EQ(FramePacer::Step(kF, kF), kF);
    EXPECT_DOUBLE_EQ(FramePacer::Step(0.75, 0.75), 0.75) << "slept on purpose: timers see all of it";
    // The cap sits on top of the planned sleep: 5 s after a planned 1 s gives 1 + kStall.
    EXPECT_DOUBLE_EQ(FramePacer::Step(5.0, kF), kF + FramePacer::kStall) << "a stall nobody planned";
    EXPECT_DOUBLE_EQ(FramePacer::Step(5.0, 1.0), 1.0 + FramePacer::kStall);
}

}  // namespace
}  // namespace madobe
