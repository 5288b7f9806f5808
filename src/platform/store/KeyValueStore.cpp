#include "platform/store/KeyValueStore.hpp"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "platform/log/Log.hpp"
#include "platform/store/SqliteDatabase.hpp"
#include "platform/time/Clock.hpp"

namespace madobe {

namespace fs = std::filesystem;

namespace {

constexpr const char* SaveFileName = "save.sqlite3";
// SQLite keeps state beside the file under these suffixes; a stale one next to a new save
// would be replayed into it.
constexpr const char* Companions[] = {"-wal", "-shm", "-journal"};

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// 0 or an errno. Never replaces an existing file.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    const int error = errno;
    if (error != EINVAL && error != ENOSYS) return error;
    // A file system without RENAME_NOREPLACE: the caller checked the name is free.
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Renames the save and its companions to save.sqlite3.broken-<stamp>[-n]; nothing is deleted.
std::optional<std::string> MoveAside(const fs::path& file, std::string& why) {
    const std::string from = file.string();
    const std::string base = from + ".broken-" + Clock::UtcNow().ToFileStamp();
    for (int n = 0; n < 1000; ++n) {
        const std::string target = n == 0 ? base : base + "-" + std::to_string(n);
        const bool taken = Exists(target) || std::any_of(std::begin(Companions), std::end(Companions),
                                                         [&](const char* c) { return Exists(target + c); });
        if (taken) continue;
        const int error = RenameNoReplace(from, target);
        if (error == EEXIST) continue;
        if (error != 0) {
            why = std::strerror(error);
            return std::nullopt;
        }
        for (const char* companion : Companions) {
            if (!Exists(from + companion)) continue;
            const int companionError = RenameNoReplace(from + companion, target + companion);
            if (companionError != 0) {
                why = std::string(std::strerror(companionError)) + " for " + from + companion;
                return std::nullopt;
            }
        }
        return target;
    }
    why = "no free name beside it";
    return std::nullopt;
}

// A float set by the game is stored as the shortest decimal that reads back as the same float,
// so that the sqlite3 shell shows 0.3 rather than 0.300000011920929.
void MakeFloatReadable(StoredValue& value) {
    auto* number = std::get_if<double>(&value);
    if (!number) return;
    const auto single = static_cast<float>(*number);
    if (static_cast<double>(single) != *number) return;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, single);
    if (written.ec != std::errc()) return;
    double shortest = 0;
    const auto read = std::from_chars(text, written.ptr, shortest);
    if (read.ec == std::errc() && static_cast<float>(shortest) == single) *number = shortest;
}

}  // namespace

KeyValueStore::KeyValueStore(std::unique_ptr<SqliteDatabase> db, fs::path file)
    : db_(std::move(db)), file_(std::move(file)) {}

KeyValueStore::~KeyValueStore() { Close(); }

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& dataDir) {
    std::error_code ec;
    fs::path dir = fs::absolute(dataDir, ec);  // a relative "file:..." would read as an SQLite URI
    if (ec) dir = dataDir;
    fs::create_directories(dir, ec);
    if (ec) {
        Log::Error("Cannot create the data folder " + dir.string() + " (" + ec.message() +
                   "); this session will not be saved");
        return InMemory();
    }
    const fs::path file = dir / SaveFileName;

    std::string problem;
    bool broken = false;
    if (auto store = Load(file, problem, broken)) return store;
    if (!broken) {
        Log::Error("Cannot open the save " + file.string() + " (" + problem +
                   "); this session will not be saved");
        return InMemory();
    }

    // The game must go on: keep the damaged save for a later look and start a new one.
    std::string why;
    const std::optional<std::string> moved = MoveAside(file, why);
    if (!moved) {
        Log::Error("The save " + file.string() + " is damaged (" + problem + ") and cannot be moved aside (" +
                   why + "); this session will not be saved");
        return InMemory();
    }
    std::string again;
    if (auto store = Load(file, again, broken)) {
        Log::Error("The save " + file.string() + " was damaged (" + problem + "); moved it to " + *moved +
                   " and started a new save");
        return store;
    }
    Log::Error("The save " + file.string() + " was damaged (" + problem + ") and moved to " + *moved +
               ", but a new one cannot be created (" + again + "); this session will not be saved");
    return InMemory();
}

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    SqliteDatabase::Opened opened = SqliteDatabase::Open(":memory:");
    if (!opened.db) Log::Error("Cannot create an in-memory save (" + opened.status.message + ")");
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(opened.db), {}));
}

std::unique_ptr<KeyValueStore> KeyValueStore::Load(const fs::path& file, std::string& problem, bool& broken) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) {
            broken = true;
            problem = "not a file";
            return nullptr;
        }
        const SqliteDatabase::Status check = SqliteDatabase::Check(file);
        if (!check.ok()) {
            broken = check.fault == SqliteDatabase::Fault::Broken;
            problem = check.message;
            return nullptr;
        }
    }
    SqliteDatabase::Opened opened = SqliteDatabase::Open(file.string());
    if (!opened.db) {
        broken = opened.status.fault == SqliteDatabase::Fault::Broken;
        problem = opened.status.message;
        return nullptr;
    }
    std::vector<SqliteDatabase::Row> rows;
    const SqliteDatabase::Status read = opened.db->ReadAll(rows);
    if (!read.ok()) {
        broken = read.fault == SqliteDatabase::Fault::Broken;
        problem = read.message;
        return nullptr;
    }
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(std::move(opened.db), file));
    for (SqliteDatabase::Row& row : rows)
        store->entries_.emplace(std::move(row.key), Entry{std::move(row.value)});
    return store;
}

const StoredValue* KeyValueStore::Find(std::string_view key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.present) return nullptr;
    return &it->second.value;
}

int KeyValueStore::GetInt(std::string_view key, int def) const {
    const StoredValue* value = Find(key);
    const auto* number = value ? std::get_if<std::int64_t>(value) : nullptr;
    if (!number) return def;
    // Only an edited save holds more than an int; the nearest int beats a wrapped one.
    return static_cast<int>(std::clamp<std::int64_t>(*number, INT_MIN, INT_MAX));
}

float KeyValueStore::GetFloat(std::string_view key, float def) const {
    const StoredValue* value = Find(key);
    const auto* number = value ? std::get_if<double>(value) : nullptr;
    if (!number) return def;
    if (*number > FLT_MAX) return FLT_MAX;
    if (*number < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(*number);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view def) const {
    const StoredValue* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(def);
}

bool KeyValueStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

KeyValueStore::Entry& KeyValueStore::Touch(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
    it->second.present = true;
    it->second.dirty = true;
    return it->second;
}

void KeyValueStore::SetInt(std::string_view key, int value) { Touch(key).value = std::int64_t{value}; }

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Touch(key).value = static_cast<double>(value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Entry& entry = Touch(key);
    // Reuse the old text's buffer: a timestamp is rewritten at every growth step.
    if (auto* text = std::get_if<std::string>(&entry.value)) {
        text->assign(value);
    } else {
        entry.value = std::string(value);
    }
}

void KeyValueStore::DeleteKey(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.present) return;
    it->second = Entry{{}, false, true};
}

void KeyValueStore::DeleteAll() {
    entries_.clear();
    wipe_ = true;
}

void KeyValueStore::Save() { saveAsked_ = true; }

void KeyValueStore::Flush() {
    if (saveAsked_ && WriteChanges(false)) saveAsked_ = false;
}

void KeyValueStore::Close() {
    if (db_) WriteChanges(true);
    db_.reset();
    saveAsked_ = false;
}

bool KeyValueStore::WriteChanges(bool closing) {
    std::vector<SqliteDatabase::Change> changes;
    for (auto& [key, entry] : entries_) {
        if (!entry.dirty) continue;
        if (entry.present) MakeFloatReadable(entry.value);
        changes.push_back({key, entry.present ? &entry.value : nullptr});
    }
    if (changes.empty() && !wipe_) return true;

    if (db_) {
        const SqliteDatabase::Status status = db_->Write(wipe_, changes);
        const std::string where = file_.empty() ? std::string("the in-memory save") : file_.string();
        if (!status.ok()) {
            const std::string what = "Cannot write " + std::to_string(changes.size()) + " changed keys to " +
                                     where + " (" + status.message + ")";
            if (closing) {
                Log::Error(what + "; they are lost");
            } else if (!failing_) {
                Log::Error(what + "; trying again every frame");
            }
            failing_ = true;
            return false;
        }
        if (failing_) Log::Info("The save " + where + " is written again");
        failing_ = false;
    }

    wipe_ = false;
    std::erase_if(entries_, [](const auto& item) { return !item.second.present; });
    for (auto& [key, entry] : entries_) entry.dirty = false;
    return true;
}

}  // namespace madobe
