#include "platform/store/SqliteDatabase.hpp"

#include <sqlite3.h>

#include <type_traits>
#include <utility>
#include <variant>

namespace madobe {

namespace {

// Wait a little for another writer (a second copy of the game, the sqlite3 shell); a longer
// wait would stall the frame.
constexpr int BusyTimeoutMs = 100;

SqliteDatabase::Fault Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_INTERRUPT:
        case SQLITE_PROTOCOL:
            return SqliteDatabase::Fault::Unavailable;
        default:
            return SqliteDatabase::Fault::Broken;
    }
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // The bound text outlives the step, so SQLite need not copy it.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int index, const StoredValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int64_t>) {
                sqlite3_bind_int64(statement, index, v);
            } else if constexpr (std::is_same_v<T, double>) {
                sqlite3_bind_double(statement, index, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                BindText(statement, index, v);
            } else {
                sqlite3_bind_null(statement, index);
            }
        },
        value);
}

}  // namespace

SqliteDatabase::Status SqliteDatabase::Check(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    Status status;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const std::string result = text ? text : "";
        if (result != "ok") status = {Fault::Broken, "integrity check: " + result};
    } else {
        status = {Classify(rc), std::string("check: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return status;
}

SqliteDatabase::Opened SqliteDatabase::Open(const std::string& file) {
    std::unique_ptr<SqliteDatabase> db(new SqliteDatabase);
    int rc = sqlite3_open_v2(file.c_str(), &db->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return {nullptr, db->Fail(rc, "open")};
    sqlite3_busy_timeout(db->db_, BusyTimeoutMs);
    // WAL: a commit is atomic and a kill leaves the last committed state. synchronous=NORMAL
    // syncs only at checkpoints: a killed game loses nothing committed, a power cut may lose
    // the last commits but never mixes them, and a frame never waits for an fsync.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);";
    rc = sqlite3_exec(db->db_, setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return {nullptr, db->Fail(rc, "set up")};
    Status status = db->Prepare();
    if (!status.ok()) return {nullptr, status};
    return {std::move(db), {}};
}

SqliteDatabase::~SqliteDatabase() {
    for (sqlite3_stmt* statement : {begin_, commit_, rollback_, upsert_, erase_, wipe_, select_}) {
        sqlite3_finalize(statement);
    }
    // The last connection to close checkpoints the WAL into the file and removes it.
    sqlite3_close(db_);
}

SqliteDatabase::Status SqliteDatabase::Prepare() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_,
         "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
         "excluded.value"},
        {&erase_, "DELETE FROM prefs WHERE key = ?1"},
        {&wipe_, "DELETE FROM prefs"},
        {&select_, "SELECT key, value FROM prefs"},
    };
    for (const auto& [statement, sql] : statements) {
        const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, "prepare");
    }
    return {};
}

SqliteDatabase::Status SqliteDatabase::Fail(int code, std::string_view what) const {
    std::string message(what);
    message += ": ";
    message += db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return {Classify(code), std::move(message)};
}

SqliteDatabase::Status SqliteDatabase::Step(sqlite3_stmt* statement, std::string_view what) {
    const int rc = sqlite3_step(statement);
    Status status;
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) status = Fail(rc, what);
    sqlite3_reset(statement);
    return status;
}

SqliteDatabase::Status SqliteDatabase::ReadAll(std::vector<Row>& rows) {
    rows.clear();
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select_)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
        if (!key) continue;
        Row row{std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(select_, 0))), {}};
        switch (sqlite3_column_type(select_, 1)) {
            case SQLITE_INTEGER:
                row.value = static_cast<std::int64_t>(sqlite3_column_int64(select_, 1));
                break;
            case SQLITE_FLOAT:
                row.value = sqlite3_column_double(select_, 1);
                break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
                row.value = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select_, 1)));
                break;
            }
            default:
                break;
        }
        rows.push_back(std::move(row));
    }
    Status status;
    if (rc != SQLITE_DONE) status = Fail(rc, "read");
    sqlite3_reset(select_);
    return status;
}

SqliteDatabase::Status SqliteDatabase::Write(bool wipe, std::span<const Change> changes) {
    Status status = Step(begin_, "begin");
    if (!status.ok()) return status;
    if (wipe) status = Step(wipe_, "clear");
    for (const Change& change : changes) {
        if (!status.ok()) break;
        if (change.value) {
            BindText(upsert_, 1, change.key);
            BindValue(upsert_, 2, *change.value);
            status = Step(upsert_, "write");
        } else {
            BindText(erase_, 1, change.key);
            status = Step(erase_, "delete");
        }
    }
    if (status.ok()) status = Step(commit_, "commit");
    // A failed step, or a commit that could not finish, leaves the transaction open: undo it
    // all so that no part of this batch lands.
    if (!status.ok() && !sqlite3_get_autocommit(db_)) Step(rollback_, "rollback");
    return status;
}

}  // namespace madobe
