#include "platform/store/SqliteDatabase.hpp"

#include <sqlite3.h>

#include <cstdio>
#include <type_traits>
#include <utility>
#include <variant>

namespace madobe {

namespace {

SqliteDatabase::Fault Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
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

// A file name as an SQLite URI, every byte outside the plain set escaped.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri;
}

int OpenConnection(const std::string& file, SqliteDatabase::Access access, sqlite3** db) {
    switch (access) {
        case SqliteDatabase::Access::Write:
            return sqlite3_open_v2(file.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        case SqliteDatabase::Access::Read:
            return sqlite3_open_v2(file.c_str(), db, SQLITE_OPEN_READONLY, nullptr);
        case SqliteDatabase::Access::Snapshot:
            return sqlite3_open_v2((FileUri(file) + "?immutable=1").c_str(), db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    return SQLITE_MISUSE;
}

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

}  // namespace

SqliteDatabase::Status SqliteDatabase::Check(const std::filesystem::path& file, Access access) {
    sqlite3* db = nullptr;
    Status status;
    int rc = OpenConnection(file.string(), access, &db);
    if (rc == SQLITE_OK && access == Access::Read) sqlite3_busy_timeout(db, 200);
    sqlite3_stmt* statement = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const std::string result = text ? text : "";
        if (result != "ok") status = {Fault::Broken, "integrity check: " + result, SQLITE_CORRUPT, 0};
    } else {
        status = {Classify(rc), std::string("check: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)), rc,
                  db ? sqlite3_system_errno(db) : 0};
    }
    sqlite3_finalize(statement);
    // A prefs table of another shape is someone else's: the store could neither read nor write it.
    if (status.ok()) {
        for (const char* sql : {"SELECT key, value FROM prefs", kUpsert}) {
            sqlite3_stmt* probe = nullptr;
            bool missing = false;
            rc = sqlite3_prepare_v2(db, sql, -1, &probe, nullptr);
            if (rc != SQLITE_OK) {
                const std::string why = sqlite3_errmsg(db);
                missing = why.find("no such table") != std::string::npos;
                if (!missing) status = {Fault::Broken, "prefs is not the save's table: " + why, rc, 0};
            }
            sqlite3_finalize(probe);
            if (missing || !status.ok()) break;
        }
    }
    sqlite3_close(db);
    return status;
}

SqliteDatabase::Opened SqliteDatabase::Open(const std::string& file, Access access) {
    std::unique_ptr<SqliteDatabase> db(new SqliteDatabase);
    int rc = OpenConnection(file, access, &db->db_);
    if (rc != SQLITE_OK) return {nullptr, db->Fail(rc, "open")};
    // The frame never waits for another program's lock: a write that finds one fails at once and
    // the store tries again later.
    sqlite3_busy_timeout(db->db_, 0);
    if (access == Access::Write) {
        if (sqlite3_db_readonly(db->db_, "main") == 1) {
            return {nullptr, {Fault::Unavailable, "open: the file is read-only", SQLITE_READONLY, EACCES}};
        }
        // WAL: a commit is atomic and a kill leaves the last committed state. synchronous=NORMAL
        // syncs only at checkpoints: a killed game loses nothing committed, a power cut may lose
        // the last commits but never mixes them, and a frame never waits for an fsync.
        sqlite3_busy_timeout(db->db_, 200);  // opening is not a frame
        const char* setup =
            "PRAGMA journal_mode=WAL;"
            "PRAGMA synchronous=NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);";
        rc = sqlite3_exec(db->db_, setup, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return {nullptr, db->Fail(rc, "set up")};
        // journal_mode answers rather than fails when it cannot switch
        sqlite3_stmt* mode = nullptr;
        std::string journal;
        if (sqlite3_prepare_v2(db->db_, "PRAGMA journal_mode", -1, &mode, nullptr) == SQLITE_OK &&
            sqlite3_step(mode) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mode, 0));
            journal = text ? text : "";
        }
        sqlite3_finalize(mode);
        if (journal != "wal" && file != ":memory:") {
            return {nullptr, {Fault::Unavailable, "set up: cannot start the write-ahead log", SQLITE_CANTOPEN,
                              sqlite3_system_errno(db->db_)}};
        }
        sqlite3_busy_timeout(db->db_, 0);
    }
    Status status = db->Prepare(access == Access::Write);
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

SqliteDatabase::Status SqliteDatabase::Prepare(bool writing) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&select_, "SELECT key, value FROM prefs"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, kUpsert},
        {&erase_, "DELETE FROM prefs WHERE key = ?1"},
        {&wipe_, "DELETE FROM prefs"},
    };
    for (const auto& [statement, sql] : statements) {
        const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, "prepare");
        if (!writing) break;  // a reader needs only the select
    }
    return {};
}

SqliteDatabase::Status SqliteDatabase::Fail(int code, std::string_view what) const {
    std::string message(what);
    message += ": ";
    message += db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    const int extended = db_ ? sqlite3_extended_errcode(db_) : code;
    return {Classify(code), std::move(message), extended, db_ ? sqlite3_system_errno(db_) : 0};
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
    if (!begin_) return {Fault::Unavailable, "write: opened for reading only", SQLITE_READONLY, 0};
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

void SqliteDatabase::SetBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db_, milliseconds); }

SqliteDatabase::Status SqliteDatabase::BackupTo(const std::filesystem::path& target) {
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(target.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Status status;
    if (rc == SQLITE_OK) rc = sqlite3_exec(copy, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        if (backup) {
            rc = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE) rc = finished;
        } else {
            rc = sqlite3_errcode(copy);
        }
    }
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        status = {Classify(rc), std::string("backup: ") + (copy ? sqlite3_errmsg(copy) : sqlite3_errstr(rc)), rc,
                  copy ? sqlite3_system_errno(copy) : 0};
    }
    sqlite3_close(copy);
    return status;
}

SqliteDatabase::Status SqliteDatabase::EndWal() {
    if (!begin_) return {};
    sqlite3_busy_timeout(db_, 0);  // another reader keeps it in WAL, which is just as safe
    const int rc = sqlite3_exec(db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Status{} : Fail(rc, "close");
}

}  // namespace madobe
