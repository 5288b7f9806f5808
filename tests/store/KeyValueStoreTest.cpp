/*
 * Pins down what the store promises its callers: typed reads that fall back to the given default,
 * commits on Flush once a Save has asked for them, and retries while the file cannot be written.
 * Values go in through KeyValueStore, and a separate PrefsReader looks at the rows on disk, so a
 * value held just in memory cannot pass for a saved one. Closing or destroying a store commits
 * what is still waiting, and several tests use that to set up a file. The retry tests move time by
 * hand through SetTimeSource.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "store/PrefsReader.hpp"
#include "store/StoreFixture.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

using StoreTest = StoreFixture;

// One sequence of writes, and what reading the same key as each type must give. The values -7,
// -7.5f and "def" are the defaults ExpectReads passes in, so in the table they mean that the key
// cannot be read as that type.
struct TypedCase {
    const char* name;
    std::function<void(KeyValueStore&, const std::string&)> write;
    int asInt;
    float asFloat;
    std::string asString;
    const char* sqliteType;  // nullptr: the key is absent
    // Last and with a default, so that a case can leave it out; the quoting case sets its own to
    // test the key as well as the value.
    std::string key = "KEY";
};

// Nothing is converted between types: 42 does not read as a float, 2.0f does not read as an int,
// and "12" stays text.
const TypedCase TypedCases[] = {
    {"missing", [](KeyValueStore&, const std::string&) {}, -7, -7.5f, "def", nullptr},
    {"int", [](KeyValueStore& s, const std::string& k) { s.SetInt(k, 42); }, 42, -7.5f, "def", "integer"},
    {"int min", [](KeyValueStore& s, const std::string& k) { s.SetInt(k, INT_MIN); }, INT_MIN, -7.5f, "def",
     "integer"},
    {"int max", [](KeyValueStore& s, const std::string& k) { s.SetInt(k, INT_MAX); }, INT_MAX, -7.5f, "def",
     "integer"},
    {"float", [](KeyValueStore& s, const std::string& k) { s.SetFloat(k, 0.3f); }, -7, 0.3f, "def", "real"},
    {"whole float is not an int", [](KeyValueStore& s, const std::string& k) { s.SetFloat(k, 2.0f); }, -7,
     2.0f, "def", "real"},
    {"numeric text is only text", [](KeyValueStore& s, const std::string& k) { s.SetString(k, "12"); }, -7,
     -7.5f, "12", "text"},
    {"empty text is a value", [](KeyValueStore& s, const std::string& k) { s.SetString(k, ""); }, -7, -7.5f,
     "", "text"},
    {"japanese text", [](KeyValueStore& s, const std::string& k) { s.SetString(k, "よいあんばい"); }, -7,
     -7.5f, "よいあんばい", "text"},
    {"quotes are data",
     [](KeyValueStore& s, const std::string& k) { s.SetString(k, "x'); DROP TABLE prefs; --"); }, -7, -7.5f,
     "x'); DROP TABLE prefs; --", "text", "K'); DELETE FROM prefs; --"},
    {"int then text",
     [](KeyValueStore& s, const std::string& k) {
         // The last write decides the type, so the integer must be gone and not linger behind the
         // text.
         s.SetInt(k, 1);
         s.SetString(k, "x");
     },
     -7, -7.5f, "x", "text"},
    {"text then float",
     [](KeyValueStore& s, const std::string& k) {
         s.SetString(k, "x");
         s.SetFloat(k, 2.5f);
     },
     -7, 2.5f, "def", "real"},
    {"deleted",
     [](KeyValueStore& s, const std::string& k) {
         s.SetInt(k, 1);
         s.DeleteKey(k);
     },
     -7, -7.5f, "def", nullptr},
    {"deleted then set again",
     [](KeyValueStore& s, const std::string& k) {
         s.SetInt(k, 1);
         s.DeleteKey(k);
         s.SetFloat(k, 1.5f);
     },
     -7, 1.5f, "def", "real"},
    {"delete all",
     [](KeyValueStore& s, const std::string& k) {
         s.SetInt(k, 1);
         s.SetInt("OTHER", 2);
         s.DeleteAll();
     },
     -7, -7.5f, "def", nullptr},
};

void ExpectReads(const KeyValueStore& store, const TypedCase& c, const char* where) {
    SCOPED_TRACE(std::string(c.name) + " / " + where);
    EXPECT_EQ(store.GetInt(c.key, -7), c.asInt);
    EXPECT_EQ(store.GetFloat(c.key, -7.5f), c.asFloat);
    EXPECT_EQ(store.GetString(c.key, "def"), c.asString);
    // Presence is checked apart from the reads, because an absent key and one of another type both
    // give the default.
    EXPECT_EQ(store.HasKey(c.key), c.sqliteType != nullptr);
}

// Reads each case from the waiting writes, after a flush, and through a new store that has to load
// it from disk. The type of the raw row is checked in between, since it shows how the value was
// really stored.
TEST_F(StoreTest, TypedReadsInMemoryAndAfterReopen) {
    for (const TypedCase& c : TypedCases) {
        auto memory = KeyValueStore::InMemory();
        c.write(*memory, c.key);
        ExpectReads(*memory, c, "in memory, before flush");
        memory->Save();
        memory->Flush();
        ExpectReads(*memory, c, "in memory, after flush");

        TempDir dir;
        auto store = KeyValueStore::Open(dir.path());
        c.write(*store, c.key);
        store->Save();
        store->Flush();
        const auto rows = PrefsReader(dir.path() / "save.sqlite3").Rows();
        if (c.sqliteType) {
            ASSERT_TRUE(rows.count(c.key)) << c.name;
            EXPECT_EQ(rows.at(c.key).type, c.sqliteType) << c.name;
        } else {
            EXPECT_FALSE(rows.count(c.key)) << c.name;
        }
        store.reset();
        ExpectReads(*KeyValueStore::Open(dir.path()), c, "reopened");
    }
    EXPECT_TRUE(errors_.empty());
}

TEST_F(StoreTest, FlushCommitsOnlyWhatSaveAskedForAndQuittingCommitsTheRest) {
    auto store = KeyValueStore::Open(dir_.path());
    EXPECT_EQ(store->file(), File());
    // A second connection, kept open throughout, which sees what has been committed and not what
    // the store still holds in memory.
    PrefsReader reader(File());

    store->SetInt("A", 1);
    store->Save();
    store->SetInt("B", 2);  // after the Save, but in the same frame: joins the same commit
    store->Flush();
    EXPECT_EQ(reader.Rows(),
              (std::map<std::string, PrefsReader::Cell>{{"A", {"integer", "1"}}, {"B", {"integer", "2"}}}));

    store->SetInt("C", 3);
    store->Flush();
    EXPECT_FALSE(reader.Rows().count("C")) << "no Save, no commit";
    // Flushing again must not commit either: a waiting change does not count as a request, however
    // many frames go by.
    store->Flush();
    EXPECT_FALSE(reader.Rows().count("C"));
    // This Save covers C, which was set two flushes earlier, so a change keeps waiting until it is
    // asked for.
    store->Save();
    store->Flush();
    EXPECT_EQ(reader.Rows().at("C").text, "3");

    // Neither Save nor Flush follows, so the destructor has to commit D. Close does the same for E
    // below.
    store->SetString("D", "by destructor");
    store.reset();
    EXPECT_EQ(reader.Rows().at("D").text, "by destructor");

    store = KeyValueStore::Open(dir_.path());
    store->SetFloat("E", 1.5f);
    store->Close();
    EXPECT_EQ(reader.Rows().at("E").text, "1.5");
    EXPECT_TRUE(errors_.empty());
}

TEST_F(StoreTest, DeletionsAreCommittedLikeWrites) {
    auto store = KeyValueStore::Open(dir_.path());
    PrefsReader reader(File());
    store->SetInt("A", 1);
    store->SetInt("B", 2);
    store->Save();
    store->Flush();

    store->DeleteKey("A");
    // Deleting a key that was not there must neither fail the commit nor leave a row.
    store->DeleteKey("NEVER_SET");
    store->Save();
    store->Flush();
    EXPECT_EQ(reader.Rows(), (std::map<std::string, PrefsReader::Cell>{{"B", {"integer", "2"}}}));

    // The wipe and the write of C share one commit, and the wipe has to come first or C would go
    // with it.
    store->DeleteAll();
    store->SetString("C", "after wipe");
    EXPECT_FALSE(store->HasKey("B"));
    store->Save();
    store->Flush();
    EXPECT_EQ(reader.Rows(), (std::map<std::string, PrefsReader::Cell>{{"C", {"text", "after wipe"}}}));

    store.reset();
    store = KeyValueStore::Open(dir_.path());
    EXPECT_FALSE(store->HasKey("A"));
    EXPECT_FALSE(store->HasKey("B"));
    EXPECT_EQ(store->GetString("C", ""), "after wipe");
}

// SQLite keeps reals as doubles, and 0.3f simply widened would show as 0.300000011920929. Showing
// 0.3 means the store writes the double nearest the short decimal, and that double must still
// narrow to the very same float.
TEST_F(StoreTest, FloatsReadBackExactlyAndShowShort) {
    const float values[] = {0.3f,    1.0f / 3.0f, -2.5f,        123456.79f, 1e10f,
                            FLT_MAX, FLT_MIN,     FLT_TRUE_MIN, -0.0f};
    {
        auto store = KeyValueStore::Open(dir_.path());
        for (std::size_t i = 0; i < std::size(values); ++i)
            store->SetFloat("F" + std::to_string(i), values[i]);
        store->Save();
        store->Flush();
    }
    const auto rows = PrefsReader(File()).Rows();
    EXPECT_EQ(rows.at("F0").text, "0.3");
    EXPECT_EQ(rows.at("F2").text, "-2.5");
    auto store = KeyValueStore::Open(dir_.path());
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const std::string key = "F" + std::to_string(i);
        EXPECT_EQ(rows.at(key).type, "real") << key;
        EXPECT_EQ(store->GetFloat(key, 99.0f), values[i]) << key << " shown as " << rows.at(key).text;
    }
}

// The values 1099511627776 and its negative, 2 to the 40th, do not fit an int and are clamped to
// INT_MAX and INT_MIN, as 1e300 is to FLT_MAX. NULL and a blob count as present but give the
// default for every type.
TEST_F(StoreTest, EditedValuesOutsideTheGameRangeReadSafelyAndStayUntouched) {
    // The temporary store creates the table, commits KEEP and closes within this statement, so the
    // insert below finds a table to write to.
    KeyValueStore::Open(dir_.path())->SetInt("KEEP", 1);
    ASSERT_TRUE(PrefsReader(File()).Exec(
        "INSERT INTO prefs VALUES ('BIG', 1099511627776), ('SMALL', -1099511627776), ('HUGE', 1e300), "
        "('NOTHING', NULL), ('BLOB', x'0102')"));

    auto store = KeyValueStore::Open(dir_.path());
    EXPECT_EQ(store->GetInt("BIG", 0), INT_MAX);
    EXPECT_EQ(store->GetInt("SMALL", 0), INT_MIN);
    EXPECT_EQ(store->GetFloat("HUGE", 0), FLT_MAX);
    for (const char* key : {"NOTHING", "BLOB"}) {
        EXPECT_TRUE(store->HasKey(key)) << key;
        EXPECT_EQ(store->GetInt(key, -1), -1) << key;
        EXPECT_EQ(store->GetFloat(key, -1), -1) << key;
        EXPECT_EQ(store->GetString(key, "def"), "def") << key;
    }
    // Changes one other key, so the commit may write just that row. Writing everything back would
    // turn BIG into 2147483647 and lose the blob.
    store->SetInt("KEEP", 2);
    store->Save();
    store->Flush();
    const auto rows = PrefsReader(File()).Rows();
    EXPECT_EQ(rows.at("BLOB").type, "blob");
    EXPECT_EQ(rows.at("BIG").text, "1099511627776");
    EXPECT_EQ(rows.at("KEEP").text, "2");
}

TEST_F(StoreTest, FailedWriteIsLoggedOnceAndRetriedAboutOnceASecondUntilItLands) {
    auto store = KeyValueStore::Open(dir_.path());
    double now = 0;
    store->SetTimeSource([&] { return now; });
    store->SetInt("A", 1);
    store->SetInt("B", 1);
    store->Save();
    store->Flush();

    PrefsReader other(File());
    // Takes SQLite's write lock without changing anything, so the store's commits are refused
    // until the ROLLBACK.
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));  // another writer holds the save
    store->SetInt("A", 2);
    store->SetInt("B", 2);
    store->Save();
    const int before = store->writeAttempts();
    // 30 frames of 1/60 second make half a second. The first Flush tries and fails, and the other
    // 29 fall inside the one-second wait.
    for (int frame = 0; frame < 30; ++frame) {
        store->Flush();
        now += 1.0 / 60;
    }
    // half a second of frames: one try, not one per frame
    EXPECT_EQ(store->writeAttempts(), before + 1);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(File().string()), std::string::npos) << errors_[0];
    // Now at 1.5 seconds, more than one second after the try at 0, so the next Flush tries again
    // and meets the same lock.
    now += 1;
    store->Flush();
    EXPECT_EQ(store->writeAttempts(), before + 2);
    EXPECT_EQ(errors_.size(), 1u) << "one line per outage, not one per try";
    EXPECT_EQ(store->trouble(), SaveTrouble::Locked) << "a lock that outlasts a retry is told";
    ASSERT_TRUE(other.Exec("ROLLBACK"));

    // The lock is gone, but no time has passed since the second try, so the file still holds the
    // old 1.
    store->Flush();  // not due yet
    EXPECT_EQ(PrefsReader(File()).Rows().at("A").text, "1");
    now += 1;
    store->Flush();  // no new Save: the keys are still waiting
    const auto rows = PrefsReader(File()).Rows();
    EXPECT_EQ(rows.at("A").text, "2");
    EXPECT_EQ(rows.at("B").text, "2");
    EXPECT_EQ(store->trouble(), SaveTrouble::None);
    EXPECT_EQ(errors_.size(), 1u);
    ASSERT_FALSE(infos_.empty());
    // The end of the outage is logged as information, so the single error line has its
    // counterpart.
    EXPECT_NE(infos_.back().find("written again"), std::string::npos);
}

// Both levels are missing, so the parent has to be made too, and the file exists right after Open,
// before a value is set.
TEST_F(StoreTest, OpenMakesMissingFolders) {
    const fs::path nested = dir_.path() / "a" / "b";
    auto store = KeyValueStore::Open(nested);
    EXPECT_TRUE(fs::is_regular_file(nested / "save.sqlite3"));
    EXPECT_EQ(store->file(), nested / "save.sqlite3");
}

// Open still hands back a store when the folder cannot be made. Values then live in memory, and
// the failed write adds no second error line to the one from Open.
TEST_F(StoreTest, AFileInPlaceOfTheFolderRunsUnsavedUntilTheFolderCanBeMade) {
    std::ofstream(dir_.path() / "plain") << "a file, not a folder";
    const fs::path data = dir_.path() / "plain";
    auto store = KeyValueStore::Open(data);
    double now = 0;
    store->SetTimeSource([&] { return now; });
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(data.string()), std::string::npos) << errors_[0];
    EXPECT_EQ(store->trouble(), SaveTrouble::NoFolder);
    EXPECT_FALSE(store->unread()) << "there was no save to read";
    store->SetInt("MONEY", 300);
    store->Save();
    store->Flush();
    EXPECT_EQ(store->GetInt("MONEY", 0), 300);
    EXPECT_EQ(errors_.size(), 1u);

    fs::remove(data);  // the player clears the way
    // One second on, the next try is due. Flush then makes the folder and the file and writes
    // MONEY, without a new Save.
    now += 1;
    store->Flush();
    EXPECT_EQ(store->trouble(), SaveTrouble::None);
    EXPECT_EQ(PrefsReader(data / "save.sqlite3").Rows().at("MONEY").text, "300");
}

}  // namespace
}  // namespace madobe
