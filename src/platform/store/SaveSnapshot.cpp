#include "platform/store/SaveSnapshot.hpp"

#include <sqlite3.h>

#include <system_error>

#include "platform/store/KeyValueStore.hpp"

namespace madobe {

namespace {

// "file:" URI of a path, with the characters a URI reserves escaped
std::string FileUri(const std::filesystem::path& file, bool immutable) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (c == '?' || c == '#' || c == '%' || c < 0x20 || c > 0x7e) {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    uri += immutable ? "?mode=ro&immutable=1" : "?mode=ro";
    return uri;
}

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
};

}  // namespace

std::unique_ptr<KeyValueStore> SaveSnapshot::Read(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no save at " + file.string();
        return nullptr;
    }
    // a journal beside the save holds commits not yet in the file: read through it then
    const bool journal = std::filesystem::exists(file.string() + "-wal", ec);
    Connection c;
    int rc = sqlite3_open_v2(FileUri(file, !journal).c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_stmt* statement = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(c.db, "SELECT key, value FROM prefs", -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        error = "cannot read the save " + file.string() + ": " + (c.db ? sqlite3_errmsg(c.db) : sqlite3_errstr(rc));
        sqlite3_finalize(statement);
        return nullptr;
    }
    auto store = KeyValueStore::InMemory();
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (!key) continue;
        switch (sqlite3_column_type(statement, 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(statement, 1);
                store->SetInt(key, v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int>(v));
                break;
            }
            case SQLITE_FLOAT:
                store->SetFloat(key, static_cast<float>(sqlite3_column_double(statement, 1)));
                break;
            case SQLITE_TEXT:
                store->SetString(key, reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
                break;
            default:
                break;  // NULL and BLOB: the game never writes them; they read as missing
        }
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) {
        error = "cannot read the save " + file.string() + ": " + sqlite3_errmsg(c.db);
        return nullptr;
    }
    return store;
}

}  // namespace madobe
