#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/GameManager.hpp"
#include "mainscreen/Message.hpp"
#include "mainscreen/SaveNotice.hpp"
#include "store/PrefsReader.hpp"
#include "support/FaultyDisk.hpp"
#include "support/GameTest.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

class SaveNoticeTest : public GameTest {
protected:
    fs::path File() const { return dir.path() / "save.sqlite3"; }
    // a played save with some money, committed and closed
    void PlayedSave(int money) {
        PlayedBefore();
        store().SetInt("MONEY", money);
        Reopen();
    }
    // retries follow the world's clock, so that waiting in frames is waiting in time
    void PaceByFrames() {
        store().SetTimeSource([this] { return world->clock().unscaledTime(); });
    }
    std::string Title() const { return message().tittole.Get()->text; }
    std::string Text() const { return message().text.Get()->text; }
    bool Shown() const { return message().all.Get()->activeSelf(); }
    void Close() {
        message().Toziru();
        Wait(1);
    }
};

TEST_F(SaveNoticeTest, ALockedSaveShowsThePlayersSillTellsWhyOnceAndSaysWhenItSavesAgain) {
    PlayedSave(1234);
    world.reset();
    auto other = std::make_unique<PrefsReader>(File());
    ASSERT_TRUE(other->Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"));
    Reopen();
    PaceByFrames();
    StartGame();
    EXPECT_EQ(gm().state.money, 1234) << "the player's own sill, not a first launch";
    Wait(SaveNotice::kQuietStart + 0.5);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Title(), SaveNotice::TroubleTitle());
    EXPECT_EQ(Text(), SaveNotice::TroubleText(SaveTrouble::Locked, false));
    Close();
    Wait(5);  // the autosave keeps failing: no second notice
    EXPECT_FALSE(Shown());

    other.reset();
    Wait(1.5);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Title(), SaveNotice::SavedAgainTitle());
    EXPECT_EQ(PrefsReader(File()).Rows().at("MONEY").text, "1234");
}

TEST_F(SaveNoticeTest, ABrokenSaveComesBackFromTheBackupAndSaysHowOld) {
    PlayedSave(777);  // the clean start of this session left the backup
    const fs::path backup = KeyValueStore::BackupPath(File());
    world.reset();
    ASSERT_TRUE(fs::exists(backup));
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << "not a database any more";
    fs::last_write_time(backup, fs::file_time_type::clock::now() - std::chrono::hours(5));
    // the notice reckons the age with the game's clock
    SetNow(DateTime::FromUnixMicros(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count()));
    Reopen();
    StartGame();
    EXPECT_EQ(gm().state.money, 777);
    Wait(SaveNotice::kQuietStart + 0.5);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Title(), SaveNotice::RestoredTitle());
    EXPECT_NE(Text().find("5時間前"), std::string::npos) << Text();
}

TEST_F(SaveNoticeTest, AFirstLaunchIsNeverPlayedOverASaveThatCouldNotBeRead) {
    PlayedSave(1234);
    world.reset();
    const std::string before = PrefsReader(File()).Query("SELECT value FROM prefs WHERE key = 'MONEY'");
    {
        FaultyDisk disk;
        disk.unreadable = true;
        Reopen();
        ASSERT_TRUE(store().unread());
        StartGame();
        EXPECT_NE(gm().state.money, 100) << "a first launch's money";
        Wait(SaveNotice::kQuietStart + 0.5);
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Text(), SaveNotice::TroubleText(SaveTrouble::Unreadable, true));
        Wait(3);
        world.reset();
    }
    EXPECT_EQ(before, "1234");
    EXPECT_EQ(PrefsReader(File()).Query("SELECT value FROM prefs WHERE key = 'MONEY'"), "1234");
}

TEST(SaveNoticeText, EveryReasonFitsTheDialogsLine) {
    for (SaveTrouble trouble : {SaveTrouble::ReadOnly, SaveTrouble::DiskFull, SaveTrouble::Locked, SaveTrouble::NoFolder,
                                SaveTrouble::Unreadable, SaveTrouble::Other}) {
        const std::string text = SaveNotice::TroubleText(trouble, false);
        const std::string first = text.substr(0, text.find('\n'));
        EXPECT_LE(first.size(), 18u * 3) << first;  // 18 characters of three bytes
    }
    EXPECT_NE(SaveNotice::RestoredText(59).find("ついさっき"), std::string::npos);
    EXPECT_NE(SaveNotice::RestoredText(3 * 60).find("3分前"), std::string::npos);
    EXPECT_NE(SaveNotice::RestoredText(2 * 86400 + 5).find("2日前"), std::string::npos);
}

}  // namespace
}  // namespace madobe
