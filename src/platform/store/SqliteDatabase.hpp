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
        Unavailable,  // locked, out of memory or disk, I/O: leave the file alone
    };
    struct Status {
        Fault fault = Fault::None;
        std::string message;
        bool ok() const { return fault == Fault::None; }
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

    // Reads an existing file without writing to it (no journal change, no checkpoint) and runs
    // integrity_check, so a damaged save is judged with its bytes untouched.
    static Status Check(const std::filesystem::path& file);
    // Opens or creates the file (":memory:" for none) in WAL mode with the table in place.
    static Opened Open(const std::string& file);

    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    Status ReadAll(std::vector<Row>& rows);
    // One transaction: the wipe (every key deleted) if asked, then the changes. All or nothing.
    Status Write(bool wipe, std::span<const Change> changes);

private:
    SqliteDatabase() = default;
    Status Fail(int code, std::string_view what) const;
    Status Prepare();
    Status Step(sqlite3_stmt* statement, std::string_view what);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* wipe_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
};

struct SqliteDatabase::Opened {
    std::unique_ptr<SqliteDatabase> db;
    Status status;
};

}  // namespace madobe
