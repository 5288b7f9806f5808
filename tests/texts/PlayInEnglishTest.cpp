#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/FileText.hpp"
#include "support/GameProcess.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(MADOBE_SOURCE_ASSETS).parent_path() / "tests" / "texts";


// A player whose system speaks English plays from the first launch to the first sale in
// English, and no word on the way falls back to Japanese.
TEST(PlayInEnglishTest, AFirstLaunchToASaleReadsInEnglish) {
    TempDir dir;
    const GameOutcome run = RunGame("--headless --script '" + (kScripts / "english_sale.txt").string() + "' --data-dir '" +
                                        (dir.path() / "data").string() + "'",
                                    "LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 XDG_CONFIG_HOME='" + dir.path().string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string log = FileText(dir.path() / "data" / "madobe.log");
    EXPECT_EQ(log.find("texts: no"), std::string::npos) << log;
}

// A Japanese player sees exactly the words the game showed before it learnt English: the
// scripts check every label of the how-to pages, the menu, the sowing list, the cactus
// panel, today's board, the shop, the pots and the job, as the game wrote them then.
TEST(PlayInEnglishTest, AJapaneseRunShowsTheWordsItAlwaysShowed) {
    TempDir dir;
    for (const auto& [script, scene] : {std::pair{"japanese_screens.txt", ""}, std::pair{"japanese_job.txt", "--scene Arubaito "}}) {
        SCOPED_TRACE(script);
        fs::remove_all(dir.path() / "data");
        const GameOutcome run =
            RunGame(std::string("--headless ") + scene + "--script '" + (kScripts / script).string() + "' --data-dir '" +
                        (dir.path() / "data").string() + "'",
                    "LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8 XDG_CONFIG_HOME='" + dir.path().string() + "'");
        EXPECT_EQ(run.status, 0) << run.output;
    }
}

// The sign's choice is kept in the settings, not the save: the next start speaks it whatever
// the locale, --lang overrides it for one run, and the save never hears of it.
TEST(PlayInEnglishTest, TheMenuChoiceSurvivesARestartAndLangOverridesIt) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path settings = dir.path() / "madobe" / "settings.ini";
    const auto play = [&](const std::string& script, const std::string& extra = "") {
        std::ofstream(dir.path() / "s.txt") << script;
        return RunGame("--headless " + extra + "--script '" + (dir.path() / "s.txt").string() + "' --data-dir '" +
                           data.string() + "'",
                       "LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8 XDG_CONFIG_HOME='" + dir.path().string() + "'");
    };
    GameOutcome run = play(
        "press howto/close\nwait 0.5\npress menu\nwait 1.5\nexpect text sow_label たねまき\n"
        "press menuboad/language\nexpect text sow_label Sow\nexpect text water_plate_text Fine\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(FileText(settings).find("lang=en"), std::string::npos) << FileText(settings);

    run = play("expect text table0/title Watering guide\npress menu\nwait 1.5\nexpect text sow_label Sow\nquit\n");
    EXPECT_EQ(run.status, 0) << "the next start speaks English: " << run.output;

    run = play("expect text table0/title 水やりの めやす\nquit\n", "--lang ja ");
    EXPECT_EQ(run.status, 0) << "--lang ja for this run: " << run.output;
    EXPECT_NE(FileText(settings).find("lang=en"), std::string::npos) << "--lang is not a choice to keep";

    run = play("press menu\nwait 1.5\npress menuboad/language\nexpect text sow_label たねまき\nquit\n");
    EXPECT_EQ(run.status, 0) << "and back to Japanese: " << run.output;
    EXPECT_NE(FileText(settings).find("lang=ja"), std::string::npos) << FileText(settings);

    const GameOutcome save = RunShell("sqlite3 '" + (data / "save.sqlite3").string() + "' \"select key from prefs\"");
    if (save.status == 0) {
        EXPECT_EQ(save.output.find("lang"), std::string::npos) << save.output;
    }
}

// --status speaks the player's language too.
TEST(PlayInEnglishTest, TheStatusReadsInTheLanguageChosen) {
    TempDir dir;
    const std::string data = "--data-dir '" + (dir.path() / "data").string() + "'";
    ASSERT_EQ(RunGame("--headless --frames 30 " + data).status, 0);
    const GameOutcome en = RunGame("--status " + data, "LC_ALL= LC_MESSAGES= LANG=C XDG_CONFIG_HOME='" + dir.path().string() + "'");
    EXPECT_EQ(en.status, 0) << en.output;
    EXPECT_NE(en.output.find("Money: ¥100"), std::string::npos) << en.output;
    const GameOutcome ja = RunGame("--status --lang ja " + data, "LANG=C XDG_CONFIG_HOME='" + dir.path().string() + "'");
    EXPECT_NE(ja.output.find("お金: 100円"), std::string::npos) << ja.output;
}

}  // namespace
}  // namespace madobe
