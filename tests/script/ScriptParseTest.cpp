/*
 * Feeds script text to the parser and checks the commands that come out, or the error when none
 * may. Good text becomes a list of commands in file order, each with its kind, its arguments and
 * the line it came from. One bad line refuses the whole script, with a message that starts with
 * file and line number. The limits on speed and clock steps are tried from both sides, just within
 * and just beyond.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/Script.hpp"

namespace madobe {
namespace {

using Kind = ScriptCommand::Kind;

// Names must match in full and in case: "key tab" is among the refused lines further down. The
// comment after Return is cut off together with the spaces before it.
TEST(ScriptParseTest, AKeyLineNamesOneKeyTheKeyboardKnows) {
    std::string error;
    const auto script = Script::Parse("key Tab\nkey Shift+Tab\nkey Return  # press\nkey PageDown\n", "keys.txt", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands().size(), 4u);
    for (const ScriptCommand& c : script->commands()) EXPECT_EQ(c.kind, Kind::Key);
    EXPECT_EQ(script->commands()[1].text, "Shift+Tab");
    EXPECT_EQ(script->commands()[2].text, "Return");
}

TEST(ScriptParseTest, EveryCommandReadsItsArguments) {
    const char* text =
        "# a whole-line comment\n"
        "\n"
        "wait 1.5\n"
        "frames 30   # a comment after a command\n"
        "tap 540 960\n"
        "drag 540 930 540 800 0.5\n"
        "wheel 540 900 -3\n"
        "press menuboad/shop\n"
        "press menuboad/label#3\n"
        "expect menuboad/shop active\n"
        "expect tanemaki inactive\n"
        "expect text money_plate_text 90 円\n"
        "expect text title \"  two\\nlines # not a comment  \"\n"
        "screenshot out/sill.png\r\n"
        "clock +3600\n"
        "clock -0.5\n"
        "clock = 2027-01-01T09:00:00Z\n"
        "speed 60\n"
        "seed 7\n"
        "quit\n";
    std::string error;
    const auto script = Script::Parse(text, "play.txt", error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->commands();
    ASSERT_EQ(c.size(), 18u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(c[0].a, 1.5);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Kind::Frames);
    EXPECT_EQ(c[1].count, 30);
    EXPECT_EQ(c[1].source, "frames 30");
    EXPECT_EQ(c[2].kind, Kind::Tap);
    EXPECT_DOUBLE_EQ(c[2].b, 960);
    EXPECT_EQ(c[3].kind, Kind::Drag);
    // Numbers fill the fields in the order written: X1, Y1, X2, Y2 and the seconds go to a, b, c,
    // d and e, so d is 800 and e is 0.5.
    EXPECT_DOUBLE_EQ(c[3].d, 800);
    EXPECT_DOUBLE_EQ(c[3].e, 0.5);
    EXPECT_EQ(c[4].count, -3);
    EXPECT_EQ(c[5].path, "menuboad/shop");
    EXPECT_EQ(c[6].path, "menuboad/label#3") << "a # inside a word is part of it";
    EXPECT_EQ(c[7].kind, Kind::ExpectActive);
    EXPECT_EQ(c[8].kind, Kind::ExpectInactive);
    EXPECT_EQ(c[9].kind, Kind::ExpectText);
    EXPECT_EQ(c[9].path, "money_plate_text");
    EXPECT_EQ(c[9].text, "90 円");
    // Quotes keep the outer spaces and the #, and a backslash followed by n inside them becomes a
    // real line break. Unquoted text, as in the command before, is simply the rest of the line.
    EXPECT_EQ(c[10].text, "  two\nlines # not a comment  ");
    EXPECT_EQ(c[11].kind, Kind::Screenshot);
    // That line ends in a carriage return and a line feed; the carriage return must not become
    // part of the file name.
    EXPECT_EQ(c[11].text, "out/sill.png");
    EXPECT_EQ(c[12].kind, Kind::ClockShift);
    EXPECT_DOUBLE_EQ(c[12].a, 3600);
    EXPECT_DOUBLE_EQ(c[13].a, -0.5);
    EXPECT_EQ(c[14].kind, Kind::ClockSet);
    EXPECT_EQ(c[14].moment, DateTime::FromCivil(2027, 1, 1, 9));
    EXPECT_DOUBLE_EQ(c[15].a, 60);
    EXPECT_EQ(c[16].seed, 7u);
    EXPECT_EQ(c[17].kind, Kind::Quit);
    EXPECT_EQ(script->Where(c[17]), "play.txt:20");
}

// Each bad line is refused with the file, its line number and what the command wants.
TEST(ScriptParseTest, AMalformedLineIsRefusedWithItsLineAndWhatWasExpected) {
    struct Case {
        const char* line;
        const char* expected;
    };
    // Several lines look nearly right. "nan" is a number to many conversion functions but no
    // length of time, 2027 has no 29 February, and a #number may stand only on the last name of a
    // path. The expected text is a fragment, so the rest of a message can change freely.
    const std::vector<Case> cases = {
        {"tpa 10 10", "\"tpa\" is not a command; expected wait, frames"},
        {"wait", "wait needs one number of seconds"},
        {"wait -1", "wait needs one number of seconds"},
        {"wait 1s", "wait needs one number of seconds"},
        {"wait nan", "wait needs one number of seconds"},
        {"frames 2.5", "frames needs one whole number"},
        {"frames 0", "frames needs one whole number"},
        {"tap 540", "tap needs X (0-1080 across) and Y (0-1920 down)"},
        {"tap 1081 10", "tap needs X (0-1080 across)"},
        {"tap 10 -1", "tap needs X (0-1080 across)"},
        {"drag 1 2 3 4", "drag needs X1 Y1 X2 Y2"},
        {"wheel 10 10 0", "wheel needs X Y on the canvas and a whole number of notches"},
        {"press", "press needs one object path"},
        {"key", "key needs one key's name: Tab, Shift+Tab, Return"},
        {"key Tab Tab", "key needs one key's name"},
        {"key tab", "key needs one key's name"},
        {"key Ctrl+Q", "key needs one key's name"},
        {"press a//b", "press needs one object path"},
        {"press a#x", "press needs one object path"},
        {"press a#1/b", "press needs one object path"},
        {"press a b", "press needs one object path"},
        {"expect menu shown", "expect needs PATH active, PATH inactive or text PATH TEXT"},
        {"expect text money_plate_text", "expect text needs PATH and the TEXT"},
        {"screenshot", "screenshot needs the PNG file"},
        {"clock 3600", "clock needs +S or -S seconds, or = and a UTC time"},
        {"clock = 2027-02-29T09:00:00Z", "clock needs +S or -S"},
        {"clock = 2027-01-01 09:00", "clock needs +S or -S"},
        {"speed -2", "speed needs how many times faster"},
        // a day of it, or the step itself, would run past the clock's ticks
        {"speed 1e12", "speed may be at most 10675199"},
        {"speed 10675200", "speed may be at most 10675199"},
        {"clock +9e11", "clock may step at most 461168601842 seconds"},
        {"clock -461168601843", "clock may step at most 461168601842 seconds"},
        {"seed -1", "seed needs one whole number"},
        {"quit now", "quit takes nothing after it"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The bad line always stands third, after a good command and a comment, which shows that
        // comments are counted and that good lines around it do not rescue the script.
        const std::string text = std::string("wait 1\n# fine so far\n") + c.line + "\nwait 1\n";
        EXPECT_FALSE(Script::Parse(text, "bad.txt", error)) << c.line;
        EXPECT_EQ(error.rfind("bad.txt:3: ", 0), 0u) << c.line << " -> " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.line << " -> " << error;
    }
}

// These are the exact limits named in the messages above. One more, 10675200 or 461168601843, is
// refused there, so the two tests together fix the boundary.
TEST(ScriptParseTest, TheLargestSpeedAndClockStepStillRead) {
    std::string error;
    EXPECT_TRUE(Script::Parse("speed 10675199\nclock +461168601842\nclock -461168601842\n", "edge.txt", error)) << error;
}

TEST(ScriptParseTest, AFileThatCannotBeReadIsRefusedByName) {
    std::string error;
    EXPECT_FALSE(Script::Load("/nonexistent/play.txt", error));
    EXPECT_NE(error.find("/nonexistent/play.txt"), std::string::npos) << error;
}

}  // namespace
}  // namespace madobe
