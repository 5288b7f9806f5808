#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/StoredValue.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace madobe {

// One SQLite connection to the save with the table prefs(key TEXT PRIMARY KEY, value), and the
// few prepared statements the store runs on it. Keys and values are always bound, never spliced.
class SqliteDatabase {
public:
    enum class Fault {
        None,
        Broken,       // not a database, damaged, or not ours: move it aside
        Unavailable,  // locked, out of memory or disk, no permission, I/O: leave the file alone
    };
    struct Status {
        Fault fault = Fault::None;
        std::string message;
        int code = 0;         // SQLite's extended result code
        int systemError = 0;  // errno behind it, when the OS refused
        bool ok() const { return fault == Fault::None; }
    };
    enum class Access {
        Write,     // read and write, WAL, the table created when missing
        Read,      // read only; writes nothing, not even a journal change
        Snapshot,  // the file's bytes as they are, ignoring locks: another program holds it
    };
    struct Opened;
    struct Row {
        std::string key;
        StoredValue value;
    };
    struct Change {
        std::string_view key;
        const StoredValue* value;  // nullptr deletes the key
    };

    // Reads an existing file without writing to it (no journal change, no checkpoint), runs
    // integrity_check and makes sure the schema is the store's own (prefs and its key's index,
    // nothing else that could refuse a write), so a damaged or foreign save is judged with its
    // bytes untouched.
    // `waitMs`: how long it may wait for another program's lock; a frame's retry waits not at all.
    static constexpr int kOpenWaitMs = 200;
    static Status Check(const std::filesystem::path& file, Access access = Access::Read, int waitMs = kOpenWaitMs);
    // Keys in prefs of a file that passed Check; 0 when it has no prefs table, -1 when unreadable.
    static long long CountKeys(const std::filesystem::path& file);
    // Opens the file (":memory:" for none). Write creates it and the table; the other two need both.
    static Opened Open(const std::string& file, Access access = Access::Write, int waitMs = kOpenWaitMs);

    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    Status ReadAll(std::vector<Row>& rows);
    // One transaction: the wipe (every key deleted) if asked, then the changes. All or nothing.
    Status Write(bool wipe, std::span<const Change> changes);
    // How long a write waits for another program's lock before giving up.
    void SetBusyTimeout(int milliseconds);
    // Copies the whole save to a new file at `target` (rollback journal, synced), which must not exist.
    Status BackupTo(const std::filesystem::path& target);
    // Folds the WAL into the file and leaves it in rollback mode: the mark of a clean close, so
    // that a -wal found beside it later cannot be one of ours.
    Status EndWal();

private:
    SqliteDatabase() = default;
    Status Fail(int code, std::string_view what) const;
    Status Prepare(bool writing);
    Status Step(sqlite3_stmt* statement, std::string_view what);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* wipe_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* mark_ = nullptr;  // puts the save's mark into the commit (see WalCheck)
    std::string markSql_;
};

struct SqliteDatabase::Opened {
    std::unique_ptr<SqliteDatabase> db;
    Status status;
};

}  // namespace madobe
