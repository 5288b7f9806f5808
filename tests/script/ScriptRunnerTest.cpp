/*
 * Runs scripts against the real game scene and checks what the runner does to it: how many frames
 * pass, how the clock and the random draws follow, and what a press or a check reports. Each Play
 * puts a new runner in place of the last, while the scene built by the first Play carries on. A
 * reference returned by Play is therefore good only until the next Play. Screenshots and quitting
 * go to the fixture's host, which merely records them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedGame.hpp"
#include "core/GameManager.hpp"
#include "mainscreen/Message.hpp"
#include "platform/random/Random.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {
namespace {

using ScriptRunnerTest = ScriptedGame;

TEST_F(ScriptRunnerTest, WaitsAndFramesHoldExactlyTheFramesTheySay) {
    // the first frame draws the start-up, then 10 frames and half a second at 60 a second
    const ScriptRunner& run = Play("frames 10\nwait 0.5\n");
    EXPECT_FALSE(run.failed()) << run.failure();
    EXPECT_EQ(frames, 1 + 10 + 30);
    EXPECT_EQ(run.status(), 0);
}

// Speed 0 keeps the clock still through the 1.1 s wait, so the watering time can be compared
// exactly. Later, 61 frames of 1/60 s at speed 60 add one second each, and the two steps add 3600
// - 0.5 = 3599.5 more.
TEST_F(ScriptRunnerTest, TheGamesClockFollowsFrameTimeTimesTheSpeed) {
    const DateTime start = DateTime::FromCivil(2027, 1, 1, 9);
    Play("clock = 2027-01-01T09:00:00Z\nspeed 0\npress menu\nwait 1.1\npress menuboad/water\n");
    EXPECT_EQ(Clock::UtcNow(), start) << "held by speed 0";
    EXPECT_EQ(world->store().GetString("WATER_TIME", ""), start.ToBinaryText()) << "the game waters on the script's date";
    // this runner's first frame and the 60 of its second pass at 60 times frame time
    Play("speed 60\nwait 1\nspeed 0\n");
    EXPECT_NEAR(Clock::UtcNow().SecondsSince(start), 61, 1e-3);
    Play("speed 0\nclock +3600\nclock -0.5\n");
    EXPECT_NEAR(Clock::UtcNow().SecondsSince(start), 61 + 3599.5, 1e-3);
}

TEST_F(ScriptRunnerTest, ASeedReplaysTheDrawsThatFollowIt) {
    Play("seed 42\n");
    // The range holds over a billion values, so two equal draws are hardly a coincidence.
    const int first = Random::Range(0, 1 << 30);
    Play("seed 42\n");
    EXPECT_EQ(Random::Range(0, 1 << 30), first);
}

TEST_F(ScriptRunnerTest, PressesAndChecksThatHoldRunToTheEnd) {
    const ScriptRunner& run = Play(
        "expect menuboad/sow active\n"  // active, though off screen above
        "press menu\n"
        "wait 1.1\n"
        "expect text money_plate_text 500 円\n"
        "press menuboad/sow\n"
        "wait 0.5\n"
        "expect tanemaki active\n"
        "expect row0 active\n"
        "screenshot rows.png\n"
        "press tanemaki/close\n"
        "wait 0.5\n"
        "expect tanemaki inactive\n");
    EXPECT_FALSE(run.failed()) << run.failure();
    EXPECT_EQ(shots, std::vector<std::string>{"rows.png"});
    // The panel still exists, as the script's last check has just found it inactive; Find passes
    // over hidden objects.
    EXPECT_FALSE(Find("tanemaki"));
}

TEST_F(ScriptRunnerTest, ReopenedListRowsCountFromZeroAgainAndTheWheelScrollsThem) {
    // These must be stored before the first Play, which builds the scene.
    for (int soil = 1; soil <= 4; ++soil) store().SetInt("ITEM" + std::to_string(soil), 1);  // more kinds to sow
    const ScriptRunner& open = Play(
        "press menu\nwait 1.1\npress menuboad/sow\nwait 0.6\n"
        "press tanemaki/close\nwait 0.6\npress menuboad/sow\nwait 0.6\n"
        "expect row0 active\nexpect text row0/names 金鯱\n");
    // Checked before the next Play, which destroys the runner that open refers to. The list
    // pointer found below stays usable, because later plays keep the same scene.
    ASSERT_FALSE(open.failed()) << open.failure();
    GameObject* list = Find("Canvas/tanemaki/board/inset/view/list");
    ASSERT_TRUE(list);
    const std::size_t rows = list->transform().childCount();
    ASSERT_GT(rows, 6u) << "the soils unlock more kinds than the list shows at once";
    for (std::size_t i = 0; i < rows; ++i)
        EXPECT_EQ(list->transform().GetChild(i)->gameObject().name, "row" + std::to_string(i)) << "the first opening's rows are gone";
    const std::string last = "row" + std::to_string(rows - 1);
    const ScriptRunner& hidden = Play("press " + last + "\n");
    EXPECT_NE(hidden.failure().find("\"" + last + "\" lies outside the view it is in"), std::string::npos)
        << hidden.failure();
    const float top = list->transform().localPosition.y;
    const ScriptRunner& wheel = Play("wheel 540 1000 -3\nframes 1\n");
    EXPECT_FALSE(wheel.failed()) << wheel.failure();
    // Scrolling toward the list's end moves the list up, and canvas y grows upwards, so -3 notches
    // add 360.
    EXPECT_FLOAT_EQ(list->transform().localPosition.y, top + 3 * 120) << "three notches toward the player";
    EXPECT_FALSE(Play("wheel 540 1000 -20\nframes 1\npress " + last + "\n").failed()) << runner->failure();
}

// Each failing line stops the script with status 3 and says what it found instead.
TEST_F(ScriptRunnerTest, AFailingPressOrCheckStopsWithStatusThreeAndSaysWhy) {
    struct Case {
        const char* line;
        std::vector<const char*> said;
    };
    const std::vector<Case> cases = {
        {"press close", {"is ambiguous", "menuboad/close", "tanemaki/close (inactive)", "action/close (inactive)"}},
        {"press menuboad/shpo", {"no object has the path \"menuboad/shpo\"", "did you mean menuboad/shop"}},
        {"press menuboad/sow", {"\"menuboad/sow\" is off screen, its centre at"}},
        {"press tanemaki/close", {"\"tanemaki/close\" is not active: tanemaki above it is hidden"}},
        {"press GameManager", {"\"GameManager\" draws nothing to tap"}},
        {"press Canvas/pot", {"\"Canvas/pot\" is covered by wall at (540, "}},
        {"expect menu inactive", {"\"menu\" is active"}},
        {"expect tanemaki/title active", {"\"tanemaki/title\" is inactive, hidden with tanemaki"}},
        {"expect text money_plate_text 1 円", {"shows \"500 円\", not \"1 円\""}},
        {"expect text menu x", {"\"menu\" has no text"}},
        {"expect row0 active", {"no object has the path \"row0\""}},
    };
    // The cases share one scene, and each starts a new runner on it. The failing line is the first
    // of its script, hence the prefix t.txt:1. A screenshot follows it, so a runner that carried
    // on after the failure would leave a name in shots.
    for (const Case& c : cases) {
        const ScriptRunner& run = Play(std::string(c.line) + "\nscreenshot after.png\n");
        EXPECT_TRUE(run.failed()) << c.line;
        EXPECT_EQ(run.status(), ScriptRunner::kStatusFailed) << c.line;
        EXPECT_EQ(run.failure().rfind(std::string("t.txt:1: ") + c.line + ": ", 0), 0u) << run.failure();
        for (const char* s : c.said) EXPECT_NE(run.failure().find(s), std::string::npos) << c.line << " -> " << run.failure();
    }
    EXPECT_TRUE(shots.empty()) << "nothing after a failed line runs";
}

TEST_F(ScriptRunnerTest, APressUnderTheDialogIsRefusedAsCovered) {
    // One frame is played first so that the scene, and with it the message dialog, exists before
    // Instance is asked for.
    Play("frames 1\n");
    Message* message = Message::Instance();
    ASSERT_TRUE(message);
    message->MessagePrint("おしらせ", "テスト");
    const ScriptRunner& run = Play("wait 0.5\npress menu\n");
    EXPECT_NE(run.failure().find("\"menu\" is covered by all/"), std::string::npos) << run.failure();
    // Closing the dialog through its own button lets the same press succeed, so it was the dialog
    // that stood in the way.
    EXPECT_FALSE(Play("press all/close\nwait 0.5\npress menu\n").failed()) << runner->failure();
}

TEST_F(ScriptRunnerTest, QuitAsksTheFrontEndToCloseAndNothingAfterItRuns) {
    const ScriptRunner& run = Play("quit\nscreenshot never.png\n");
    EXPECT_TRUE(quitAsked);
    EXPECT_TRUE(run.done());
    EXPECT_FALSE(run.failed());
    EXPECT_TRUE(shots.empty());
}

TEST_F(ScriptRunnerTest, ARunCutShortNamesTheLineItStoppedIn) {
    ScriptRunner& run = Play("frames 5\nwait 10\nscreenshot end.png\n", 60);
    run.Interrupt("the run ended after 60 frames, before this line was done");
    EXPECT_TRUE(run.failed());
    EXPECT_EQ(run.failure().rfind("t.txt:2: wait 10: the run ended after 60 frames", 0), 0u) << run.failure();
}

}  // namespace
}  // namespace madobe
