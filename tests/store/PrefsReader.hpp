/*
 * Gives a test direct SQL access to a database, past the store's own code. The constructor opens
 * one connection and the destructor closes it, so a transaction left open through Exec holds its
 * lock until then at the latest. Rows and Query each run and finalize a statement of their own on
 * that connection.
 */
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

namespace madobe {

// Looks at a save file through its own SQLite connection, as the sqlite3 shell would.
class PrefsReader {
public:
    // The integer 5 and the text '5' print alike, so equality compares the type as well.
    struct Cell {
        std::string type;  // SQLite's typeof(value)
        std::string text;  // the value as the shell prints it
        bool operator==(const Cell&) const = default;
    };

    explicit PrefsReader(const std::filesystem::path& file) {
        // Without SQLITE_OPEN_CREATE a missing file is not created.
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db_, 2000);
    }
    ~PrefsReader() { sqlite3_close(db_); }
    // A copy would close the same connection twice.
    PrefsReader(const PrefsReader&) = delete;
    PrefsReader& operator=(const PrefsReader&) = delete;

    std::map<std::string, Cell> Rows() const {
        std::map<std::string, Cell> rows;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "SELECT key, typeof(value), value FROM prefs", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            rows[Text(statement, 0)] = {Text(statement, 1), Text(statement, 2)};
        }
        sqlite3_finalize(statement);
        return rows;
    }

    // The first row of a one-column query, or the error message.
    std::string Query(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        std::string result;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            return sqlite3_errmsg(db_);
        const int rc = sqlite3_step(statement);
        // The text is copied out before finalize, which frees the column's memory.
        result = rc == SQLITE_ROW ? Text(statement, 0) : rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
        sqlite3_finalize(statement);
        return result;
    }

    bool Exec(const std::string& sql) const {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    static std::string Text(sqlite3_stmt* statement, int column) {
        // The text is fetched before its byte count, because the conversion to text can change the
        // length.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                    : "NULL";
    }

    sqlite3* db_ = nullptr;
};

}  // namespace madobe
