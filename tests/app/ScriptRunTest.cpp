/*
 * Runs the built game on small script files in a temporary folder and judges it by what it leaves
 * behind: exit status, output, save rows, screenshots, scene dump and log. Two of the scripts are
 * cut out of the README, so a README example that stops working fails here. Status 2 stands for a
 * script refused before it starts, 3 for one that stops partway, and 0 for a run that ended as the
 * script wished. The options test alone works without starting the game.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/frontend/Options.hpp"
#include "support/FileText.hpp"
#include "support/GameProcess.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

// Runs the built game in `dir` with the given arguments and collects what it says.
GameOutcome Madobe(const fs::path& dir, const std::string& args) { return RunGame(args, "cd '" + dir.string() + "' &&"); }

// The stream is a temporary, closed at the end of the statement, so the text is on disk before a
// game is started on it. A file already there is replaced.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }


// The save as the sqlite3 shell shows it.
std::map<std::string, std::string> Save(const fs::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    // Read-only, so a missing save is not created by looking for it. A save that can't be opened
    // gives an empty map, and the caller's checks on its rows then fail.
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "select key, value from prefs", -1, &st, nullptr);
        // `st` stays null when the select can't be prepared, for instance without a prefs table;
        // the loop is then skipped.
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            const auto* value = sqlite3_column_text(st, 1);
            // A NULL value becomes an empty string, since a std::string can't be built from a null
            // pointer.
            rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = value ? reinterpret_cast<const char*>(value) : "";
        }
        sqlite3_finalize(st);
    }
    // SQLite can hand out a handle even when opening failed, so the close stands outside the if;
    // closing null does nothing.
    sqlite3_close(db);
    return rows;
}

// An example script of the README, exactly as it stands there.
std::string ReadmeExample(const std::string& which = "<!-- the example script") {
    const std::string readme = FileText(fs::path(MADOBE_SOURCE_ASSETS).parent_path() / "README.md");
    const std::size_t marker = readme.find(which);
    if (marker == std::string::npos) return {};
    // The marker is a comment above the example, and the first bare fence after it opens the text.
    // The fence and its line break are 4 characters: with the fence at 100 and the closing one at
    // 150, the script is the 46 characters from 104. A fence with a language name after it would
    // not match here.
    const std::size_t open = readme.find("```\n", marker);
    const std::size_t close = readme.find("```", open + 4);
    if (open == std::string::npos || close == std::string::npos) return {};
    return readme.substr(open + 4, close - open - 4);
}

TEST(ScriptOptionsTest, AScriptRunsHeadlessWithoutAFrameCountAndTheDumpTakesAFile) {
    std::string error;
    const auto o = Options::Parse({"--headless", "--script", "play.txt", "--dump-scene", "scene.tsv"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->script, "play.txt");
    EXPECT_EQ(o->dumpScene, "scene.tsv");
    // No --frames was given, so the count stays 0 and the length is left to the script.
    EXPECT_EQ(o->frames, 0);
    EXPECT_FALSE(Options::Parse({"--headless", "--dump-scene", "scene.tsv"}, error)) << "without a script it needs --frames";
    EXPECT_FALSE(Options::Parse({"--script"}, error));
}

class ScriptRunTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees another's save or scripts.
    TempDir dir;
};

TEST_F(ScriptRunTest, TheReadmeExampleSellsAGrownCactusForMoreThanTheSeedCost) {
    const std::string example = ReadmeExample();
    // ReadmeExample answers a missing marker or fence with an empty string, which stops the test
    // here instead of running an empty script.
    ASSERT_NE(example.find("press action/uru"), std::string::npos) << example;
    Write(dir.path() / "example.txt", example);
    // unpaced: the same play, its clock moved 1/60 s a frame, in a fraction of the time
    const GameOutcome run = Madobe(dir.path(), "--headless --unpaced --script example.txt --data-dir fresh");
    ASSERT_EQ(run.status, 0) << run.output;
    std::map<std::string, std::string> save = Save(dir.path() / "fresh" / "save.sqlite3");
    // Must come before the stoi below: operator[] would add an empty MONEY for a missing row, and
    // stoi throws on empty text.
    ASSERT_TRUE(save.count("MONEY")) << "the quit saved the game";
    EXPECT_GT(std::stoi(save["MONEY"]), 100) << "a first launch starts with 100 yen";
    EXPECT_EQ(save["KIND0"], "0") << "the cactus is gone from its slot";
    EXPECT_NE(FileText(dir.path() / "fresh" / "madobe.log").find("0番のサボテンを売却"), std::string::npos);
    for (const char* shot : {"grown.png", "sold.png"}) {
        // A PNG file starts with one non-text byte and then the letters PNG, hence the three
        // characters from index 1.
        EXPECT_EQ(FileText(dir.path() / shot).substr(1, 3), "PNG") << shot;
    }
}

TEST_F(ScriptRunTest, TheKeyboardExamplePlaysFromTheFirstLaunchToASaleWithKeysOnly) {
    const std::string example = ReadmeExample("<!-- the keyboard script");
    ASSERT_NE(example.find("key Tab"), std::string::npos) << example;
    // The leading line break ties each word to the start of a line, so the same word within a
    // comment or an object's name doesn't count.
    for (const char* pointer : {"\ntap ", "\ndrag ", "\npress ", "\nwheel "})
        EXPECT_EQ(example.find(pointer), std::string::npos) << "no pointer in a keys-only play: " << pointer;
    Write(dir.path() / "keys.txt", example);
    const GameOutcome run = Madobe(dir.path(), "--headless --script keys.txt --data-dir fresh");
    ASSERT_EQ(run.status, 0) << run.output;
    std::map<std::string, std::string> save = Save(dir.path() / "fresh" / "save.sqlite3");
    // An exact sum, 11 yen over the 100 of a first launch, where the pointer example only asks for
    // more than 100.
    EXPECT_EQ(save["MONEY"], "111");
    EXPECT_EQ(save["KIND0"], "0") << "the cactus is gone from its slot";
}

TEST_F(ScriptRunTest, AScriptWithATypoIsRefusedByLineAndChangesNothingOnDisk) {
    // a save from an earlier run, to be left as it is
    ASSERT_EQ(Madobe(dir.path(), "--headless --frames 2 --data-dir data").status, 0);
    // Path and content of each file, so that comparing the two maps shows a file added, removed or
    // changed.
    std::map<fs::path, std::string> before;
    for (const auto& f : fs::recursive_directory_iterator(dir.path())) {
        if (f.is_regular_file()) before[f.path()] = FileText(f.path());
    }
    // Contents alone would miss a save written again with the same bytes; the write time shows
    // that too.
    const auto stamp = fs::last_write_time(dir.path() / "data" / "save.sqlite3");
    Write(dir.path() / "typo.txt", "screenshot early.png\nwait 1\npres menu\nquit\n");
    // Written after the snapshot was taken, so it has to be added by hand for the maps to be
    // equal.
    before[dir.path() / "typo.txt"] = FileText(dir.path() / "typo.txt");

    const GameOutcome run = Madobe(dir.path(),
                               "--headless --script typo.txt --data-dir data --screenshot end.png --dump-scene scene.tsv");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("madobe: typo.txt:3: \"pres\" is not a command"), std::string::npos) << run.output;
    std::map<fs::path, std::string> after;
    for (const auto& f : fs::recursive_directory_iterator(dir.path())) {
        if (f.is_regular_file()) after[f.path()] = FileText(f.path());
    }
    EXPECT_EQ(after, before) << "no screenshot, no dump, no log line, the save untouched";
    EXPECT_EQ(fs::last_write_time(dir.path() / "data" / "save.sqlite3"), stamp);

    // The same refusal with a data folder that doesn't exist yet: the script has to be checked
    // before the folder is made.
    EXPECT_EQ(Madobe(dir.path(), "--headless --script typo.txt --data-dir unborn").status, 2);
    EXPECT_FALSE(fs::exists(dir.path() / "unborn")) << "not even the data folder is made";
}

TEST_F(ScriptRunTest, AnAmbiguousPressStopsWithStatusThreeNamingTheCandidates) {
    // Only running the script can show that "close" fits two objects, so this is status 3, not the
    // 2 of a typo. The screenshot after it proves that the script stops at the failed line.
    Write(dir.path() / "close.txt", "wait 0.2\npress close\nscreenshot never.png\n");
    const GameOutcome run = Madobe(dir.path(), "--headless --script close.txt --data-dir data --dump-scene scene.tsv");
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("close.txt:2: press close: \"close\" is ambiguous"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("howto/close"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("menuboad/close"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(dir.path() / "never.png"));
    // The line break before and the tab after the path make this a whole first column, not the
    // tail of a longer path.
    EXPECT_NE(FileText(dir.path() / "scene.tsv").find("\nhowto/close\tImage,Button"), std::string::npos)
        << "the dump is still written, to look at";
}

TEST_F(ScriptRunTest, InAWindowTheScriptPlaysAndItsQuitClosesTheGameAsTheWindowWould) {
    // The screenshot after quit must not be taken: quit ends the script at once, even with lines
    // left.
    Write(dir.path() / "window.txt",
          "press howto/close\nwait 0.5\npress menu\nwait 1.1\nexpect menuboad/sow active\nscreenshot board.png\n"
          "quit\nscreenshot never.png\n");
    // Calls RunGame directly because the window needs its own variables in front of the command.
    // The config path is relative, so after the cd the settings land in the test's folder and not
    // in the player's own.
    const GameOutcome run = RunGame("--script window.txt --data-dir data",
                                    "cd '" + dir.path().string() + "' && SDL_VIDEODRIVER=offscreen XDG_CONFIG_HOME=config");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(FileText(dir.path() / "board.png").substr(1, 3), "PNG") << "a window's frame is written too";
    EXPECT_FALSE(fs::exists(dir.path() / "never.png"));
    EXPECT_TRUE(fs::exists(dir.path() / "config" / "madobe" / "settings.ini")) << "the window's close kept its size";
    EXPECT_TRUE(Save(dir.path() / "data" / "save.sqlite3").count("SYOKAI"));
}

TEST_F(ScriptRunTest, TheRunEndsWithTheScriptOrAtItsFrameCountWhicheverTheScriptAllows) {
    // A script that runs out without a quit is a normal end, status 0.
    Write(dir.path() / "short.txt", "frames 5\n");
    EXPECT_EQ(Madobe(dir.path(), "--headless --script short.txt --data-dir data").status, 0);
    Write(dir.path() / "long.txt", "wait 0.5\nwait 30\n");
    // straight onto the sill, so that the 40 frames do not depend on how long the loading takes
    const GameOutcome cut = Madobe(dir.path(), "--headless --frames 40 --scene Game --script long.txt --data-dir data");
    EXPECT_EQ(cut.status, 3);
    EXPECT_NE(cut.output.find("long.txt:2: wait 30: the run ended after 40 frames"), std::string::npos) << cut.output;
}

}  // namespace
}  // namespace madobe
