/*
 * Puts a KeyValueStore in front of saves it cannot write, cannot read or does not recognise, and
 * checks what the player sees, what is logged and what ends up on disk. A test typically seeds a
 * save with MakeSave, sets up an obstacle (another connection's lock, a full FaultyDisk,
 * permissions, stray logs, garbage), opens the store and reads the result back through
 * PrefsReader. Logged errors collect in the fixture's errors_. Retries and hourly backups come due
 * by moving a fake clock on and then calling Flush. Work that needs lost rights or a kill runs in
 * a forked child.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "support/FaultyDisk.hpp"
#include "store/PrefsReader.hpp"
#include "store/StoreFixture.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

// Raw bytes show a change that a query would not. A file that cannot be opened reads as empty.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// There is no Save or Flush here: callers rely on both values being on disk once the store is
// destroyed. 1.5 is exact in binary, so it prints back as "1.5".
void MakeSave(const fs::path& dir, int money) {
    auto store = KeyValueStore::Open(dir);
    store->SetInt("MONEY", money);
    store->SetFloat("SIZE_NOW0", 1.5f);
}

// Runs `body` in a child process without root's right to ignore permissions, and returns what
// it printed into the pipe ("" when it crashed).
std::string AsPlainUser(const fs::path& dir, const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    // Giving up root cannot be undone, so a child does it and the test process keeps its rights.
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (geteuid() == 0) {
            // The folder and its entries change owner while the child is still root. Afterwards it
            // could not chown them, and the body has to own the folder to chmod it.
            for (const auto& entry : fs::directory_iterator(dir)) {
                if (chown(entry.path().c_str(), 65534, 65534) != 0) _exit(3);
            }
            // The group goes before the user, because setgid needs the root rights that setuid
            // gives away.
            if (chown(dir.c_str(), 65534, 65534) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        }
        const std::string out = body();
        if (write(fds[1], out.data(), out.size()) < 0) _exit(4);
        // _exit skips the exit handlers and stdio buffers inherited from the test process, which
        // would otherwise run or be written twice.
        _exit(0);
    }
    // read reports the end only when all write ends are closed. With the parent's copy still open
    // the loop would wait forever.
    close(fds[1]);
    std::string out;
    char buffer[256];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    // Reaps the child. The status is not looked at, so a failed chown (exit 3) also reaches the
    // caller as an empty string, which fails its comparison.
    waitpid(child, &status, 0);
    return out;
}

class SaveTroubleTest : public StoreFixture {
protected:
    // The store reads now_ through this, so a test paces it by changing the field between calls to
    // Flush.
    std::unique_ptr<KeyValueStore> OpenPaced() {
        auto store = KeyValueStore::Open(dir_.path());
        store->SetTimeSource([this] { return now_; });
        return store;
    }

    // Fake time in seconds: 1.0 / 60 is a frame, and 1 is enough for the next retry.
    double now_ = 0;
};

TEST_F(SaveTroubleTest, ASaveLockedByAnotherProgramShowsTheSillAndIsWrittenOnceTheLockGoes) {
    MakeSave(dir_.path(), 500);
    auto other = std::make_unique<PrefsReader>(File());
    // BEGIN EXCLUSIVE takes the lock at once, and the exclusive locking mode would keep it even
    // after a commit. It goes when the connection closes.
    ASSERT_TRUE(other->Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"));

    auto store = OpenPaced();
    EXPECT_EQ(store->trouble(), SaveTrouble::Locked);
    EXPECT_FALSE(store->unread());
    EXPECT_EQ(store->GetInt("MONEY", 0), 500) << "the player's own sill, not a first launch";
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("read-only"), std::string::npos) << errors_[0];

    store->SetInt("MONEY", 520);
    store->Save();
    // 120 frames of 1/60 make two seconds, long enough for retries to fail, yet the error count
    // below must stay at one.
    for (int frame = 0; frame < 120; ++frame) {
        store->Flush();
        now_ += 1.0 / 60;
    }
    EXPECT_EQ(store->trouble(), SaveTrouble::Locked);
    EXPECT_EQ(errors_.size(), 1u);

    other.reset();  // the other program lets go
    now_ += 1;
    store->Flush();
    EXPECT_EQ(store->trouble(), SaveTrouble::None);
    EXPECT_EQ(PrefsReader(File()).Rows().at("MONEY").text, "520");
    // The key that was not touched during the lock must survive the late write too.
    EXPECT_EQ(PrefsReader(File()).Rows().at("SIZE_NOW0").text, "1.5");
}

// The retry once a second runs in a frame: under another program's lock it fails at once
// instead of waiting for the lock and freezing the frame.
TEST_F(SaveTroubleTest, ARetryUnderAnotherProgramsLockNeverWaitsInAFrame) {
    MakeSave(dir_.path(), 500);
    auto other = std::make_unique<PrefsReader>(File());
    ASSERT_TRUE(other->Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"));
    auto store = OpenPaced();
    ASSERT_EQ(store->trouble(), SaveTrouble::Locked);
    // SQLite picks its VFS when a connection opens, so the wait counter sees connections opened
    // from here on and none of the waits made during Open.
    FaultyDisk disk;
    store->SetInt("MONEY", 520);
    store->Save();
    const int tries = store->writeAttempts();
    // 300 frames make five seconds, so several retries come due under the lock.
    for (int frame = 0; frame < 300; ++frame) {
        store->Flush();
        now_ += 1.0 / 60;
    }
    EXPECT_EQ(disk.sleeps, 0) << "a frame waited for the lock";
    EXPECT_EQ(store->trouble(), SaveTrouble::Locked);
    other.reset();
    now_ += 1;
    store->Flush();
    EXPECT_EQ(store->trouble(), SaveTrouble::None);
    // Shows that Flush really tried again, so the zero sleeps above are not down to a store that
    // did nothing.
    EXPECT_GE(store->writeAttempts(), tries + 1);
    EXPECT_EQ(PrefsReader(File()).Rows().at("MONEY").text, "520");
}

TEST_F(SaveTroubleTest, AFullDiskKeepsTheChangesAndSaysSoOnceUntilThereIsRoomAgain) {
    // The layer has to be there before the store opens its files. Declared first, it is also
    // destroyed last, after the store has closed them.
    FaultyDisk disk;
    auto store = OpenPaced();
    store->SetInt("MONEY", 100);
    store->Save();
    store->Flush();
    // By now 100 is on disk, so 150 is the change that must wait in memory.
    disk.full = true;
    store->SetInt("MONEY", 150);
    store->Save();
    store->Flush();
    EXPECT_EQ(store->trouble(), SaveTrouble::DiskFull);
    ASSERT_EQ(errors_.size(), 1u);
    // A second failed try, a second later, must not log the same trouble again.
    now_ += 1;
    store->Flush();
    EXPECT_EQ(errors_.size(), 1u);
    disk.full = false;
    now_ += 1;
    store->Flush();
    EXPECT_EQ(store->trouble(), SaveTrouble::None);
    EXPECT_EQ(PrefsReader(File()).Rows().at("MONEY").text, "150");
}

TEST_F(SaveTroubleTest, AReadOnlyFolderShowsTheSaveAndWritesItOnceTheFolderIsWritable) {
    MakeSave(dir_.path(), 500);
    const fs::path dir = dir_.path();
    const std::string seen = AsPlainUser(dir, [&] {
        // SQLite creates its journal or log beside the save, so a folder without write permission
        // stops writes even though the file itself allows them.
        chmod(dir.c_str(), 0555);
        std::string out;
        {
            auto store = KeyValueStore::Open(dir);
            double now = 0;
            store->SetTimeSource([&] { return now; });
            out += std::string(SaveTroubleName(store->trouble())) + " " + std::to_string(store->GetInt("MONEY", 0));
            store->SetInt("MONEY", 640);
            store->Save();
            store->Flush();
            now += 1;
            chmod(dir.c_str(), 0755);
            store->Flush();
            out += std::string(" / ") + SaveTroubleName(store->trouble());
        }
        return out;
    });
    // The name of the trouble and the money still readable under it, then the name after the retry
    // in the writable folder.
    EXPECT_EQ(seen, "read-only 500 / none");
    EXPECT_EQ(PrefsReader(File()).Rows().at("MONEY").text, "640");
}

TEST_F(SaveTroubleTest, ASaveThatCannotBeReadIsNeverWrittenOver) {
    MakeSave(dir_.path(), 500);
    // Taken before the chmod, while the file can still be read.
    const std::string before = ReadBytes(File());
    // Mode 0 shuts out the owner as well, but not root, hence the plain user below.
    chmod(File().c_str(), 0);
    const fs::path dir = dir_.path();
    const std::string seen = AsPlainUser(dir, [&] {
        auto store = KeyValueStore::Open(dir);
        std::string out = store->unread() ? "unread" : "read";
        // a first launch would write its defaults
        store->SetInt("SYOKAI", 1);
        store->SetInt("MONEY", 100);
        store->Save();
        store->Flush();
        store->Close();
        return out;
    });
    EXPECT_EQ(seen, "unread");
    chmod(File().c_str(), 0644);
    EXPECT_EQ(ReadBytes(File()), before);
    // A -wal file would mean that SQLite had begun writing beside the save.
    EXPECT_FALSE(fs::exists(File().string() + "-wal"));
}

TEST_F(SaveTroubleTest, ASaveThatTurnsUpDuringAnUnsavedSessionIsLeftAlone) {
    const fs::path data = dir_.path() / "data";
    // A plain file where the folder should be leaves the store nowhere to put its save.
    std::ofstream(data) << "in the way";
    auto store = KeyValueStore::Open(data);
    store->SetTimeSource([this] { return now_; });
    store->SetInt("MONEY", 100);  // this session's first launch
    store->Save();
    store->Flush();

    // The obstacle goes and a real save takes its place before the next retry is due. Writing this
    // session's 100 now would destroy the player's 500.
    fs::remove(data);
    MakeSave(data, 500);  // the player's real save comes back
    now_ += 1;
    store->Flush();
    // Closing is the last chance to write, so the check comes after it.
    store.reset();
    EXPECT_EQ(PrefsReader(data / "save.sqlite3").Rows().at("MONEY").text, "500");
}

TEST_F(SaveTroubleTest, StrayLogsAreMovedAsideAndNeverReplayed) {
    // another save, killed with its last commit still in its -wal
    TempDir otherDir;
    {
        MakeSave(otherDir.path(), 500);
        auto killed = KeyValueStore::Open(otherDir.path());
        killed->SetInt("MONEY", 519);
        killed->Save();
        killed->Flush();
        // Copied while the store is still open, because a clean close of the last connection folds
        // the log into the database and deletes it. The copy holds the commit of 519.
        fs::copy_file(otherDir.path() / "save.sqlite3-wal", dir_.path() / "foreign-wal");
        fs::copy_file(otherDir.path() / "save.sqlite3-wal", dir_.path() / "orphan-wal");
    }
    MakeSave(dir_.path(), 500);
    // Put in place after MakeSave has closed its store, so the Open under test is the first to
    // meet the log.
    fs::rename(dir_.path() / "foreign-wal", File().string() + "-wal");
    errors_.clear();
    {
        auto store = KeyValueStore::Open(dir_.path());
        EXPECT_EQ(store->GetInt("MONEY", 0), 500) << "another save's log was replayed into this one";
    }
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("does not belong"), std::string::npos) << errors_[0];

    // a log with no save at all
    TempDir empty;
    fs::rename(dir_.path() / "orphan-wal", empty.path() / "save.sqlite3-wal");
    errors_.clear();
    {
        auto store = KeyValueStore::Open(empty.path());
        EXPECT_FALSE(store->HasKey("MONEY"));
    }
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("no save beside it"), std::string::npos) << errors_[0];
    int moved = 0;
    // Each match adds 1: a name containing "broken" that still ends in "-wal".
    for (const auto& entry : fs::directory_iterator(empty.path()))
        moved += entry.path().filename().string().find("broken") != std::string::npos &&
                 entry.path().string().ends_with("-wal");
    EXPECT_EQ(moved, 1);
}

TEST_F(SaveTroubleTest, ASaveWhosePrefsHasAnotherShapeIsMovedAsideUntouched) {
    // PrefsReader does not create files, and SQLite takes an empty file for an empty database.
    std::ofstream(File()).close();
    {
        PrefsReader make(File());
        ASSERT_TRUE(make.Exec("CREATE TABLE prefs(name TEXT, amount INTEGER, note TEXT);"
                              "INSERT INTO prefs VALUES('MONEY', 5, 'someone else');"));
    }
    // Read after the connection has closed, so the table and its row are already in the file.
    const std::string before = ReadBytes(File());
    auto store = KeyValueStore::Open(dir_.path());
    ASSERT_EQ(errors_.size(), 1u);
    std::string moved;
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
        const std::string name = entry.path().filename().string();
        // Looks for the moved database itself, not for a log or shared-memory file moved along
        // with it.
        if (name.find("broken") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm"))
            moved = entry.path();
    }
    ASSERT_FALSE(moved.empty());
    // A plain comparison in EXPECT_TRUE keeps a failure from printing two binary files.
    EXPECT_TRUE(ReadBytes(moved) == before) << "the foreign save was changed before it was moved";
}

TEST_F(SaveTroubleTest, TheBackupFollowsACleanStartAndTheHourAndComesBackForABrokenSave) {
    MakeSave(dir_.path(), 500);
    const fs::path backup = KeyValueStore::BackupPath(File());
    {
        auto store = OpenPaced();
        ASSERT_TRUE(fs::exists(backup)) << "a clean start keeps a copy";
        EXPECT_EQ(PrefsReader(backup).Rows().at("MONEY").text, "500");
        store->SetInt("MONEY", 700);
        store->Save();
        store->Flush();
        // Half the interval must leave the old copy alone; the second half completes it and brings
        // in 700.
        now_ += KeyValueStore::kBackupSeconds / 2;
        store->Flush();
        EXPECT_EQ(PrefsReader(backup).Rows().at("MONEY").text, "500");
        now_ += KeyValueStore::kBackupSeconds / 2;
        store->Flush();
        EXPECT_EQ(PrefsReader(backup).Rows().at("MONEY").text, "700") << "about once an hour of play";
    }
    EXPECT_EQ(PrefsReader(backup).Query("PRAGMA integrity_check"), "ok");
    // No half-finished copy may stay behind under this name.
    EXPECT_FALSE(fs::exists(File().string() + ".backup-new"));

    // the save breaks while the game is away
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << "garbage, not a database";
    // An old modification time lets the test tell the backup's age from the moment of restoring: 3
    // * 3600 = 10800 seconds, give or take a minute.
    const auto threeHoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(3);
    fs::last_write_time(backup, threeHoursAgo);
    errors_.clear();
    auto store = KeyValueStore::Open(dir_.path());
    EXPECT_EQ(store->GetInt("MONEY", 0), 700);
    ASSERT_TRUE(store->restoredBackup());
    const double age = Clock::UtcNow().SecondsSince(*store->restoredBackup());
    EXPECT_NEAR(age, 3 * 3600, 60);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("backup"), std::string::npos) << errors_[0];
    EXPECT_TRUE(fs::exists(backup)) << "the backup itself stays";
}

// With both files unreadable as databases there is nothing to restore, so the store starts empty,
// reports no trouble and names no restored backup.
TEST_F(SaveTroubleTest, ABrokenBackupStartsANewSaveAsBefore) {
    std::ofstream(File(), std::ios::binary) << "garbage";
    std::ofstream(KeyValueStore::BackupPath(File()), std::ios::binary) << "garbage too";
    auto store = KeyValueStore::Open(dir_.path());
    EXPECT_FALSE(store->restoredBackup());
    EXPECT_FALSE(store->HasKey("MONEY"));
    EXPECT_EQ(store->trouble(), SaveTrouble::None);
}

}  // namespace
}  // namespace madobe

namespace madobe {
namespace {

TEST_F(SaveTroubleTest, AKillInTheMiddleOfAJournalWriteIsRolledBackAndTheSaveStaysWritable) {
    MakeSave(dir_.path(), 500);  // closed cleanly: in rollback mode
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(File().c_str(), &db);
        // There is no COMMIT, so the journal with the old page is still needed when the process
        // dies. The tiny cache pushes SQLite to write pages out early.
        sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE prefs SET value = 9 WHERE key = 'MONEY';", nullptr, nullptr,
                     nullptr);
        // SIGKILL cannot be caught, so nothing closes the database or rolls back.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Without the journal the rest would pass without testing any recovery.
    ASSERT_TRUE(fs::exists(File().string() + "-journal")) << "no hot journal to start from";

    auto store = KeyValueStore::Open(dir_.path());
    EXPECT_EQ(store->trouble(), SaveTrouble::None);
    EXPECT_EQ(store->GetInt("MONEY", 0), 500);
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

}  // namespace
}  // namespace madobe
