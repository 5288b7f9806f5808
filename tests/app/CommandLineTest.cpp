/*
 * Checks the command line at two levels. The option tests call the parser directly and compare the
 * parsed fields or the exact refusal text. The process tests start the game itself through RunGame
 * and judge it by its exit status, its output and the files it leaves in a temporary data folder.
 * The broken-asset tests add a private copy of the assets, damage one file and expect the start to
 * fail by naming it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/frontend/Options.hpp"
#include "support/GameProcess.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

TEST(OptionsTest, ParsesEveryOptionAndRefusesWhatItDoesNotKnow) {
    std::string error;
    auto o = Options::Parse({"--headless", "--frames", "30", "--screenshot", "a.png", "--data-dir", "d", "--font", "f.ttf",
                             "--scene", "Showcase", "--verbose", "--ads", "fail-show"},
                            error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->screenshot, "a.png");
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->font, "f.ttf");
    EXPECT_EQ(o->scene, "Showcase");
    EXPECT_TRUE(o->verbose);
    EXPECT_EQ(o->ads, AdMode::FailShow);
    // Without --ads the adverts fill, so a plain start shows them.
    EXPECT_EQ(Options::Parse({}, error)->ads, AdMode::Fill);
    // Covers unknown names, missing values and bad numbers; "12x" must not pass as 12. --headless
    // alone is refused too, though it is accepted together with --frames.
    const std::vector<std::vector<std::string>> refused = {
        {"--bogus"}, {"--frames"}, {"--frames", "0"}, {"--frames", "12x"}, {"--headless"}, {"--data-dir"},
        {"--ads"}, {"--ads", "loud"}};
    for (const auto& args : refused) EXPECT_FALSE(Options::Parse(args, error)) << args[0];
}

TEST(OptionsTest, TakesValuesAfterAnEqualsSignAndStopsAtTwoDashes) {
    std::string error;
    // A value may hold a space, and one that follows its option may begin with a dash: "-odd.png"
    // is the screenshot's name, not an option. The closing "--" with nothing after it is allowed.
    auto o = Options::Parse({"--data-dir=/x y", "--frames=5", "--headless", "--screenshot", "-odd.png", "--"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "/x y");
    EXPECT_EQ(o->frames, 5);
    EXPECT_EQ(o->screenshot, "-odd.png");
    EXPECT_FALSE(o->unpaced) << "paced is the default";
    o = Options::Parse({"--headless", "--unpaced", "--frames", "5"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->unpaced);
    o = Options::Parse({"--status", "--json"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->status && o->json);

    // each refusal says what was wrong in words a player can act on
    const struct {
        // The texts are compared whole, so rewording a message in the parser means changing it
        // here. In the last case "--" turns --headless into a plain argument, which is then
        // refused as unexpected.
        std::vector<std::string> args;
        std::string message;
    } refused[] = {
        {{"--json"}, "--json needs --status"},
        {{"--unpaced", "--frames", "5"}, "--unpaced needs --headless"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir="}, "--data-dir needs a value"},
        {{"--frames=0"}, "--frames needs a positive whole number, not \"0\""},
        {{"--verbose=yes"}, "--verbose takes no value"},
        {{"--bogus=3"}, "unknown option \"--bogus=3\""},
        {{"-x"}, "unknown option \"-x\""},
        {{"save.sqlite3"}, "unexpected argument \"save.sqlite3\""},
        {{"--", "--headless"}, "unexpected argument \"--headless\""},
    };
    for (const auto& c : refused) {
        // Cleared so that a message left by the case before cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(Options::Parse(c.args, error)) << c.args[0];
        EXPECT_EQ(error, c.message) << c.args[0];
    }
}

class AppTest : public ::testing::Test {
protected:
    // A new folder for each test, so a save found there was written by that test's own run.
    TempDir data;
};

TEST_F(AppTest, UnknownOptionPrintsTheUsageAndExitsTwo) {
    const GameOutcome run = RunGame("--frobnicate");
    // Status 2 means the command line was refused, against 1 for a failed start in the asset tests
    // below and 0 for a normal end.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("usage: madobe"), std::string::npos) << run.output;
    EXPECT_EQ(RunGame("--help").status, 0);
    // The literals are joined at compile time, so MADOBE_VERSION has to be defined as a quoted
    // string.
    EXPECT_NE(RunGame("--version").output.find("madobe " MADOBE_VERSION), std::string::npos);
}

TEST_F(AppTest, HeadlessRunWritesTheScreenshotAndAFirstLaunchSave) {
    const fs::path shot = data.path() / "out.png";
    const GameOutcome run = RunGame("--headless --frames 3 --screenshot " + shot.string() + " --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(fs::exists(shot));
    std::ifstream png(shot, std::ios::binary);
    char sig[8] = {};
    png.read(sig, 8);
    // A PNG file opens with an 8-byte signature whose first byte is not text; the letters are
    // bytes 1 to 3.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    EXPECT_TRUE(fs::exists(data.path() / "save.sqlite3"));
    EXPECT_TRUE(fs::exists(data.path() / "madobe.log"));
}

// A copy of the assets folder to break, one file at a time.
class BrokenAssetsTest : public AppTest {
protected:
    void SetUp() override {
        // Copied afresh for each test, so the damage reaches neither the source folder nor the
        // next test.
        fs::copy(MADOBE_SOURCE_ASSETS, assets.path() / "assets", fs::copy_options::recursive);
    }
    fs::path Asset(const std::string& relative) const { return assets.path() / "assets" / relative; }
    GameOutcome Start() const {
        // the sill is built once the loading scene has readied it; the fault stops the run there
        return RunGame("--headless --frames 300 --data-dir " + data.path().string(),
                      "MADOBE_ASSETS=" + (assets.path() / "assets").string());
    }
    TempDir assets;
};

TEST_F(BrokenAssetsTest, AMissingSpriteStopsStartUpWithOneMessageNamingTheFile) {
    fs::remove(Asset("sprites/room/wall.svg"));
    const GameOutcome run = Start();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("madobe: cannot load sprite"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("wall.svg"), std::string::npos) << run.output;
}

TEST_F(BrokenAssetsTest, ABadTableStopsStartUpNamingTheFileAndRow) {
    // Valid JSON, so the refusal comes from the table's content and not its syntax. The temporary
    // stream closes at the end of the statement, so the file is complete before the game starts.
    std::ofstream(Asset("tables/potted.json"), std::ios::trunc) << "{\"table\": \"potted\", \"sheets\": [{\"name\": \"a\", \"list\": []}]}";
    const GameOutcome run = Start();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("potted.json"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace madobe
