#include "platform/store/SaveSnapshot.hpp"

#include <sqlite3.h>

#include <stdlib.h>

#include <optional>
#include <system_error>

#include "platform/store/KeyValueStore.hpp"
#include "platform/store/WalCheck.hpp"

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

// A folder of its own under the temporary folder, gone with this object.
struct TempCopy {
    std::filesystem::path dir;
    TempCopy(const TempCopy&) = delete;
    TempCopy& operator=(const TempCopy&) = delete;
    TempCopy() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "save-status-XXXXXX").string();
        if (!ec && ::mkdtemp(pattern.data())) dir = pattern;
    }
    ~TempCopy() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

// The save and, when it is the save's own, its log, copied into `dir`; the copy's name or none.
std::filesystem::path CopyWithLog(const std::filesystem::path& file, const std::filesystem::path& dir) {
    if (dir.empty()) return {};
    std::error_code ec;
    const std::filesystem::path copy = dir / file.filename();
    // the save first: a checkpoint meanwhile only moves pages the log still holds
    std::filesystem::copy_file(file, copy, ec);
    if (ec) return {};
    if (WalCheck::Foreign(file).empty()) {
        std::filesystem::copy_file(file.string() + "-wal", copy.string() + "-wal", ec);
        if (ec) return {};
    }
    return copy;
}

}  // namespace

std::unique_ptr<KeyValueStore> SaveSnapshot::Read(const std::filesystem::path& file, std::string& error, bool* dated) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no save at " + file.string();
        return nullptr;
    }
    // A log beside the save holds commits not yet in the file. Reading through it would create
    // the -shm and may fold the log into the file, so a copy of both is read instead.
    const std::filesystem::path wal = file.string() + "-wal";
    const bool logged = std::filesystem::is_regular_file(wal, ec) && std::filesystem::file_size(wal, ec) > 0 && !ec;
    std::optional<TempCopy> temp;
    std::filesystem::path read = file;
    if (logged) {
        temp.emplace();
        const std::filesystem::path copy = CopyWithLog(file, temp->dir);
        if (!copy.empty()) read = copy;
        if (copy.empty() && dated) *dated = true;
    }
    Connection c;
    int rc = sqlite3_open_v2(FileUri(read, read == file).c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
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
