#include "platform/store/SqliteDatabase.hpp"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <filesystem>
#include <string>
#include <system_error>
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

// A kill while SQLite switched the journal mode leaves a hot -journal beside the file. Only a
// connection that may write can roll it back; a read-only one would refuse the file for good.
void RollBackHotJournal(const std::string& file, int waitMs) {
    std::error_code ec;
    const std::filesystem::path journal = file + "-journal";
    if (!std::filesystem::is_regular_file(journal, ec) || std::filesystem::file_size(journal, ec) == 0 || ec) return;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, waitMs);
        // the first read finds the journal hot and plays it back; a read-only folder refuses,
        // and the read-only check below says so
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

// A schema statement as compared: lower case, no quotes, no spaces but one between words.
std::string Normalised(std::string_view sql) {
    std::string out;
    for (const char c : sql) {
        if (c == '"' || c == '`' || c == '[' || c == ']') continue;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    std::string tight;  // no space beside a bracket or a comma
    for (std::size_t i = 0; i < out.size(); ++i) {
        const bool space = out[i] == ' ';
        const bool besidePunct = (i > 0 && (out[i - 1] == '(' || out[i - 1] == ',' || out[i - 1] == ')')) ||
                                 (i + 1 < out.size() && (out[i + 1] == '(' || out[i + 1] == ',' || out[i + 1] == ')'));
        if (space && besidePunct) continue;
        tight += out[i];
    }
    while (!tight.empty() && tight.back() == ' ') tight.pop_back();
    return tight;
}

// The store's own schema is prefs(key TEXT PRIMARY KEY, value) and its key's index, nothing
// more. Anything else (another key type, a CHECK, an index, a trigger, a view) can refuse the
// store's writes: the file is someone else's. Empty when the schema is the store's (or none).
std::string ForeignSchema(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_schema", -1, &statement, nullptr) != SQLITE_OK) {
        return std::string("schema: ") + sqlite3_errmsg(db);
    }
    std::string foreign;
    int rc = SQLITE_ROW;
    while (foreign.empty() && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto text = [&](int column) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(t ? t : "");
        };
        const std::string type = text(0), name = text(1), sql = text(2);
        const bool ownTable = type == "table" && name == "prefs" &&
                              Normalised(sql) == "create table prefs(key text primary key,value)";
        const bool keyIndex = type == "index" && name == "sqlite_autoindex_prefs_1" && sql.empty();
        if (!ownTable && !keyIndex) foreign = type + " " + name + (sql.empty() ? "" : ": " + sql);
    }
    if (foreign.empty() && rc != SQLITE_DONE) foreign = std::string("schema: ") + sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return foreign;
}

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

}  // namespace

SqliteDatabase::Status SqliteDatabase::Check(const std::filesystem::path& file, Access access, int waitMs) {
    sqlite3* db = nullptr;
    Status status;
    if (access == Access::Read) RollBackHotJournal(file.string(), waitMs);
    int rc = OpenConnection(file.string(), access, &db);
    if (rc == SQLITE_OK && access == Access::Read) sqlite3_busy_timeout(db, waitMs);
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
    if (status.ok()) {
        const std::string foreign = ForeignSchema(db);
        if (!foreign.empty()) status = {Fault::Broken, "not the save's schema: " + foreign, SQLITE_CORRUPT, 0};
    }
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

long long SqliteDatabase::CountKeys(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    long long count = -1;
    sqlite3_stmt* statement = nullptr;
    int rc = OpenConnection(file.string(), Access::Read, &db);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 200);
        rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &statement, nullptr);
        if (rc == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
            count = sqlite3_column_int64(statement, 0);
        } else if (rc != SQLITE_OK && std::string(sqlite3_errmsg(db)).find("no such table") != std::string::npos) {
            count = 0;
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

SqliteDatabase::Opened SqliteDatabase::Open(const std::string& file, Access access, int waitMs) {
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
        sqlite3_busy_timeout(db->db_, waitMs);  // opening at start-up is not a frame
        // The save's mark, written into every commit, tells its own -wal from another save's.
        std::uint32_t mark = 0;
        sqlite3_stmt* version = nullptr;
        if (sqlite3_prepare_v2(db->db_, "PRAGMA user_version", -1, &version, nullptr) == SQLITE_OK &&
            sqlite3_step(version) == SQLITE_ROW) {
            mark = static_cast<std::uint32_t>(sqlite3_column_int64(version, 0));
        }
        sqlite3_finalize(version);
        if (mark == 0 && file != ":memory:") {
            std::random_device random;
            while (mark == 0 || mark > 0x7fffffffu) mark = random() & 0x7fffffffu;
            rc = sqlite3_exec(db->db_, ("PRAGMA user_version=" + std::to_string(mark)).c_str(), nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return {nullptr, db->Fail(rc, "mark")};
        }
        if (mark != 0) db->markSql_ = "PRAGMA user_version=" + std::to_string(mark);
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
    for (sqlite3_stmt* statement : {begin_, commit_, rollback_, upsert_, erase_, wipe_, select_, mark_}) {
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
        {&mark_, markSql_.c_str()},
    };
    for (const auto& [statement, sql] : statements) {
        if (*sql == '\0') continue;  // no mark in memory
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
    if (mark_) status = Step(mark_, "mark");
    if (wipe && status.ok()) status = Step(wipe_, "clear");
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
