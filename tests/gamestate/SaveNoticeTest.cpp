#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <algorithm>

#include "core/GameManager.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "mainscreen/SaveNotice.hpp"
#include "store/PrefsReader.hpp"
#include "support/FaultyDisk.hpp"
#include "support/GameTest.hpp"
#include "mainscreen/MenuBoard.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

class SaveNoticeTest : public GameTest {
protected:
    fs::path File() const { return dir.path() / "save.sqlite3"; }
    // a played save with some money, committed and closed (no world open); its start left the
    // backup beside it
    void PlayedSave(int money) {
        PlayedBefore();
        store().SetInt("MONEY", money);
        Reopen();
        world.reset();
    }
    fs::path Backup() const { return KeyValueStore::BackupPath(File()); }
    // a case of a table starts as new, on a played save
    void NewCase(int money) {
        TearDown();
        SetUp();
        PlayedSave(money);
    }
    // runs the SQL on a save file, or without any writes these bytes over the whole file
    bool Spoil(const fs::path& file, const char* sql, const char* bytes) {
        if (sql) return PrefsReader(file).Exec(sql);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return true;
    }
    // the game starts on whatever the test left on the disk
    void StartOnDisk() {
        Reopen();
        StartGame();
    }
    // waits out the quiet start, after which a notice shows if there is one
    void AwaitNotice() { Wait(SaveNotice::kQuietStart + 0.5); }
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
    auto other = std::make_unique<PrefsReader>(File());
    ASSERT_TRUE(other->Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"));
    Reopen();
    PaceByFrames();
    StartGame();
    EXPECT_EQ(gm().state.money, 1234) << "the player's own sill, not a first launch";
    AwaitNotice();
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
    PlayedSave(777);
    const fs::path backup = Backup();
    ASSERT_TRUE(fs::exists(backup));
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << "not a database any more";
    fs::last_write_time(backup, fs::file_time_type::clock::now() - std::chrono::hours(5));
    // the notice reckons the age with the game's clock
    SetNow(DateTime::FromUnixMicros(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count()));
    StartOnDisk();
    EXPECT_EQ(gm().state.money, 777);
    AwaitNotice();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Title(), SaveNotice::RestoredTitle());
    EXPECT_NE(Text().find("5時間前"), std::string::npos) << Text();
}

// A save that still opens but holds no sill is as broken as a damaged one when the backup
// holds the player's: it comes back, and the backup is never written over by a new game.
TEST_F(SaveNoticeTest, ASaveThatOpensButHoldsNoSillComesBackFromTheBackup) {
    const struct {
        const char* name;
        const char* sql;  // run on the save; none: cut to 0 bytes
    } cases[] = {
        {"cut to nothing", nullptr},
        {"prefs dropped", "DROP TABLE prefs"},
        {"prefs emptied", "DELETE FROM prefs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewCase(777);
        const fs::path backup = Backup();
        ASSERT_TRUE(fs::exists(backup));
        ASSERT_TRUE(Spoil(File(), c.sql, ""));
        StartOnDisk();
        EXPECT_EQ(gm().state.money, 777) << "a new game over the player's sill";
        EXPECT_FALSE(menu().howto->activeInHierarchy()) << "the first launch's how-to page";
        AwaitNotice();
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Title(), SaveNotice::RestoredTitle());
        Restart();  // the second start refreshes the backup: still the player's sill
        world.reset();
        EXPECT_EQ(PrefsReader(backup).Query("SELECT value FROM prefs WHERE key = 'MONEY'"), "777");
    }
}

// With neither the save nor its backup usable the player hears of it, and both stay on the disk.
TEST_F(SaveNoticeTest, ABrokenSaveWithNoUsableBackupSaysSoAndKeepsBoth) {
    const struct {
        const char* name;
        const char* backupSql;  // the backup, made from the save and then changed; none: garbage
    } cases[] = {
        {"backup damaged", nullptr},
        {"backup without prefs", "DROP TABLE prefs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewCase(777);
        const fs::path backup = Backup();
        ASSERT_TRUE(Spoil(backup, c.backupSql, "not a database either"));
        ASSERT_TRUE(Spoil(File(), nullptr, "not a database any more"));
        StartOnDisk();
        EXPECT_EQ(gm().state.money, 100) << "a new sill";
        AwaitNotice();
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Title(), SaveNotice::StartedOverTitle());
        EXPECT_EQ(Text(), SaveNotice::StartedOverText());
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            aside += name.find(".broken-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm");
        }
        EXPECT_EQ(aside, 2) << "the save and the backup, each under its own name";
    }
}

TEST_F(SaveNoticeTest, AFirstLaunchIsNeverPlayedOverASaveThatCouldNotBeRead) {
    PlayedSave(1234);
    const std::string before = PrefsReader(File()).Query("SELECT value FROM prefs WHERE key = 'MONEY'");
    {
        FaultyDisk disk;
        disk.unreadable = true;
        Reopen();
        ASSERT_TRUE(store().unread());
        StartGame();
        EXPECT_NE(gm().state.money, 100) << "a first launch's money";
        AwaitNotice();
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
    const std::string over = SaveNotice::StartedOverText();
    for (std::size_t at = 0, end = 0; at <= over.size(); at = end + 1) {
        end = std::min(over.find('\n', at), over.size());
        EXPECT_LE(end - at, 18u * 3) << over.substr(at, end - at);
    }
}

}  // namespace
}  // namespace madobe
