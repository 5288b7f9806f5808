/*
 * Writes and reads the save database directly through SQLite, so a test can prepare a file before
 * the game opens it and inspect it later without the game's own store code. Write replaces the
 * given keys and leaves others in the table alone. Read opens the file read-only. Each call opens
 * and closes its own connection, so nothing is shared between them but the file.
 */
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace madobe {

// Writes save.sqlite3 in `dir` with the given keys, as a player's earlier session left it, and
// reads keys back the way the sqlite3 shell would. Values: int, double or text.
class SeededSave {
public:
    using Value = std::variant<long long, double, std::string>;

    static void Write(const std::filesystem::path& dir, const std::map<std::string, Value>& keys) {
        std::filesystem::create_directories(dir);
        sqlite3* db = nullptr;
        sqlite3_open((dir / "save.sqlite3").c_str(), &db);
        // The value column has no declared type, so SQLite stores each value as bound: 6 stays an
        // integer and 1.5 a real.
        sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)", nullptr, nullptr, nullptr);
        sqlite3_stmt* put = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &put, nullptr);
        for (const auto& [key, value] : keys) {
            sqlite3_bind_text(put, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            // The variant holds one alternative at a time, so just one of these three binds runs
            // for a key.
            if (const auto* i = std::get_if<long long>(&value)) sqlite3_bind_int64(put, 2, *i);
            if (const auto* d = std::get_if<double>(&value)) sqlite3_bind_double(put, 2, *d);
            if (const auto* t = std::get_if<std::string>(&value)) sqlite3_bind_text(put, 2, t->c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(put);
            // A stepped statement must be reset before it can take the next key's values.
            sqlite3_reset(put);
        }
        sqlite3_finalize(put);
        sqlite3_close(db);
    }

    // The key's value as text ("" when missing or unreadable).
    static std::string Read(const std::filesystem::path& dir, const std::string& key) {
        sqlite3* db = nullptr;
        std::string out;
        if (sqlite3_open_v2((dir / "save.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            // Waits up to two seconds for another connection's lock instead of failing at once.
            sqlite3_busy_timeout(db, 2000);
            sqlite3_stmt* get = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &get, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(get, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                // SQL NULL comes back as a null pointer, which must not reach the string. Numbers
                // arrive converted, so 6 reads as "6".
                if (sqlite3_step(get) == SQLITE_ROW && sqlite3_column_text(get, 0))
                    out = reinterpret_cast<const char*>(sqlite3_column_text(get, 0));
            }
            sqlite3_finalize(get);
        }
        sqlite3_close(db);
        return out;
    }
};

}  // namespace madobe
