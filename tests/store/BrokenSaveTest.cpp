/*
 * Puts damaged or foreign files where the store expects save.sqlite3 and checks what
 * KeyValueStore::Open makes of them. A file it cannot use is renamed together with its companions,
 * one error is logged and an empty save starts; a usable one stays in place. A table of cases
 * supplies the files, and byte snapshots taken before and after Open show that nothing was lost.
 * The new name carries the time, so the fixture pins the clock.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/log/Log.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/ManualUtcClock.hpp"
#include "store/PrefsReader.hpp"
#include "store/StoreFixture.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

// The stamp is the time installed in SetUp, so the two have to change together.
const std::string Broken = "save.sqlite3.broken-20240315T103000Z";

// The stream is a temporary, so the file is written and closed by the end of the statement.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fixed seed gives the same bytes on each run, so a failing case can be repeated.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 bits(seed);
    std::string out(size, '\0');
    for (char& c : out) c = static_cast<char>(bits());
    return out;
}

// Every file whose name starts with the prefix, by its name relative to the folder, with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir, const std::string& prefix) {
    std::map<std::string, std::string> files;
    // Recursive, so that a folder standing in place of the save is compared by the files inside
    // it.
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string relative = fs::relative(entry.path(), dir).string();
        // A backward search from position 0 can match just at the start, which makes this a prefix
        // test.
        if (relative.rfind(prefix, 0) == 0 && entry.is_regular_file())
            files[relative] = ReadBytes(entry.path());
    }
    return files;
}

// A save made by hand: the statements, then a played sill's money.
void MakeSchema(const fs::path& dir, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open((dir / "save.sqlite3").c_str(), &db);
    // The row has to pass the case's own schema, which is why the check allows 500 and the trigger
    // lets MONEY through. With the integer key the insert fails and the table stays empty, and
    // that table still refuses the store's text keys.
    sqlite3_exec(db, (sql + "; INSERT INTO prefs(key, value) VALUES('MONEY', 500)").c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// No Save is needed: the store is destroyed on return and commits what is waiting. 300 values of
// 40 characters are 12,000 bytes, enough to spread the table beyond its first page of 4096.
void MakeValidSave(const fs::path& dir, int keys) {
    auto store = KeyValueStore::Open(dir);
    for (int i = 0; i < keys; ++i) store->SetString("KEY" + std::to_string(i), std::string(40, 'a' + i % 26));
    store->SetInt("MONEY", 500);
}

class BrokenSaveTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        Clock::Install(std::make_shared<ManualUtcClock>(DateTime::FromCivil(2024, 3, 15, 10, 30, 0)));
    }
    void TearDown() override {
        StoreFixture::TearDown();
        // The clock is installed for the whole process, so the fixed one is taken out again for
        // the tests that follow.
        Clock::Install(nullptr);
    }
};

struct BrokenCase {
    const char* name;
    std::function<void(const fs::path& dir)> make;
    // True when Open has to rename the files, log one error and start empty; false when it has to
    // use the file where it lies, without an error.
    bool movedAside;
};

const BrokenCase BrokenCases[] = {
    {"text file", [](const fs::path& d) { WriteBytes(d / "save.sqlite3", "this is not a database\n"); },
     true},
    {"random bytes", [](const fs::path& d) { WriteBytes(d / "save.sqlite3", RandomBytes(3 * 4096, 7)); },
     true},
    {"damaged table page",
     [](const fs::path& d) {
         MakeValidSave(d, 300);
         // Page 1 holds the header and schema, so SQLite still opens the file; the table's
         // pages behind it are garbage and only the integrity check finds out.
         std::fstream file(d / "save.sqlite3", std::ios::binary | std::ios::in | std::ios::out);
         // With SQLite's default page size, offset 4096 is the start of page 2, so the garbage
         // covers pages 2 and 3. Opening for reading as well as writing keeps the rest of the
         // file; writing alone would empty it.
         file.seekp(4096);
         const std::string garbage = RandomBytes(2 * 4096, 11);
         file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
     },
     true},
    {"folder in its place",
     [](const fs::path& d) {
         fs::create_directory(d / "save.sqlite3");
         WriteBytes(d / "save.sqlite3" / "inside.txt", "keep me");
     },
     true},
    {"garbage with companions",
     [](const fs::path& d) {
         WriteBytes(d / "save.sqlite3", RandomBytes(4096, 1));
         // The companions have to move with the save, or an old log would lie beside the new one.
         WriteBytes(d / "save.sqlite3-wal", RandomBytes(8192, 2));
         WriteBytes(d / "save.sqlite3-shm", RandomBytes(32768, 3));
     },
     true},
    // the right columns, but a table that refuses the store's writes
    {"integer key", [](const fs::path& d) { MakeSchema(d, "CREATE TABLE prefs(key INTEGER PRIMARY KEY, value)"); }, true},
    {"check on the value",
     [](const fs::path& d) { MakeSchema(d, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(value = 500))"); }, true},
    {"unique index on the value",
     [](const fs::path& d) {
         // Such a table takes writes until two keys hold the same value, which a save cannot rule
         // out.
         MakeSchema(d, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); CREATE UNIQUE INDEX one ON prefs(value)");
     },
     true},
    {"refusing trigger",
     [](const fs::path& d) {
         MakeSchema(d, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); CREATE TRIGGER no AFTER INSERT ON prefs "
                       "WHEN new.key <> 'MONEY' BEGIN SELECT RAISE(ABORT, 'no'); END");
     },
     true},
    {"own table typed by hand", [](const fs::path& d) { MakeSchema(d, "create table \"prefs\" ( key text PRIMARY KEY,\n value )"); },
     false},
    {"empty file is a new save", [](const fs::path& d) { WriteBytes(d / "save.sqlite3", ""); }, false},
    {"healthy save", [](const fs::path& d) { MakeValidSave(d, 300); }, false},
};

TEST_F(BrokenSaveTest, DamagedSaveIsMovedAsideWholeAndANewOneStarts) {
    for (const BrokenCase& c : BrokenCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.make(dir.path());
        const auto before = Snapshot(dir.path(), "save.sqlite3");
        // The fixture lives through the whole loop, so errors from earlier cases are dropped
        // before the count is checked.
        errors_.clear();

        auto store = KeyValueStore::Open(dir.path());
        const fs::path file = dir.path() / "save.sqlite3";
        EXPECT_EQ(store->file(), file);
        const auto moved = Snapshot(dir.path(), "save.sqlite3.broken");
        if (c.movedAside) {
            ASSERT_EQ(errors_.size(), 1u);
            EXPECT_NE(errors_[0].find(file.string()), std::string::npos) << errors_[0];
            EXPECT_NE(errors_[0].find((dir.path() / Broken).string()), std::string::npos) << errors_[0];
            // The same files under the new name, byte for byte. The -shm is only SQLite's index of
            // the WAL, which the check may rebuild; the check may also leave an empty -wal.
            for (const auto& [name, bytes] : before) {
                // "save.sqlite3" has 12 characters, so what remains is the ending: "-wal" for the
                // log, "/inside.txt" for the folder case.
                const std::string target = Broken + name.substr(12);
                ASSERT_TRUE(moved.count(target)) << target;
                if (!name.ends_with("-shm")) {
                    EXPECT_TRUE(moved.at(target) == bytes) << target << " changed";
                }
            }
            for (const auto& [name, bytes] : moved) {
                const bool known = before.count("save.sqlite3" + name.substr(Broken.size()));
                EXPECT_TRUE(known || name.ends_with("-shm") || (name.ends_with("-wal") && bytes.empty()))
                    << name;
            }
            // Getting the default back shows that the new save is empty, though several cases had
            // stored 500.
            EXPECT_EQ(store->GetInt("MONEY", -1), -1);
        } else {
            EXPECT_TRUE(errors_.empty()) << errors_.front();
            EXPECT_TRUE(moved.empty());
        }

        // The store in use is a working save on disk.
        store->SetInt("FRESH", 7);
        store->Save();
        store->Flush();
        store.reset();
        EXPECT_EQ(PrefsReader(file).Query("PRAGMA integrity_check"), "ok");
        store = KeyValueStore::Open(dir.path());
        EXPECT_EQ(store->GetInt("FRESH", 0), 7);
        if (std::string(c.name) == "healthy save") {
            EXPECT_EQ(store->GetInt("MONEY", 0), 500);
        }
        // Counted again at the end, because writing to the new save and reopening it may not log a
        // further error.
        EXPECT_EQ(errors_.size(), c.movedAside ? 1u : 0u);
    }
}

// The clock stands still, so all three saves ask for the same name. The first gets it plain, the
// second gets -1, and the third passes over -2, where the stray lies, and gets -3.
TEST_F(BrokenSaveTest, TakenNamesGetACounterAndAreNeverOverwritten) {
    TempDir dir;
    const fs::path d = dir.path();
    WriteBytes(d / "save.sqlite3", "first");
    // The returned store is destroyed at once, which closes the save before the next bytes are
    // written over it.
    KeyValueStore::Open(d);
    WriteBytes(d / "save.sqlite3", "second");
    KeyValueStore::Open(d);
    // A stray companion name alone also makes its base name taken.
    WriteBytes(d / (Broken + "-2-wal"), "stray");
    WriteBytes(d / "save.sqlite3", "third");
    WriteBytes(d / "save.sqlite3-wal", "third wal");
    KeyValueStore::Open(d);

    EXPECT_EQ(ReadBytes(d / Broken), "first");
    EXPECT_EQ(ReadBytes(d / (Broken + "-1")), "second");
    EXPECT_EQ(ReadBytes(d / (Broken + "-2-wal")), "stray");
    // A save placed here would be paired with the stray log, which is not its own.
    EXPECT_FALSE(fs::exists(d / (Broken + "-2")));
    EXPECT_EQ(ReadBytes(d / (Broken + "-3")), "third");
    EXPECT_EQ(ReadBytes(d / (Broken + "-3-wal")), "third wal");
    EXPECT_EQ(errors_.size(), 3u);
}

}  // namespace
}  // namespace madobe
