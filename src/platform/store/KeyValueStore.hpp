#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/StoredValue.hpp"

namespace madobe {

class SqliteDatabase;

// The save: typed keys in data-dir/save.sqlite3, table prefs(key, value), each value with its own
// SQLite type. Reads come from a cache loaded at open. Save() asks for the changes to be committed
// at this frame's Flush(), all in one transaction; Close() and the destructor commit whatever is
// left. A kill at any moment leaves the last commit. Main thread only.
class KeyValueStore {
public:
    // Never null. A save that is not a database or fails its integrity check is moved aside to
    // save.sqlite3.broken-<stamp> and a new one started; if no file can be used at all, the
    // store lives in memory for this session. Either way one error line is logged.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& dataDir);
    static std::unique_ptr<KeyValueStore> InMemory();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A key holding another type reads as the default.
    int GetInt(std::string_view key, int def) const;
    float GetFloat(std::string_view key, float def) const;
    std::string GetString(std::string_view key, std::string_view def) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    void Save();
    // End of frame: commits the changed keys if Save() was called since the last flush. A failed
    // write is logged and the keys stay changed, so the next flush tries again.
    void Flush();
    // Commits every change, asked for or not, and lets go of the file.
    void Close();

    // Where the save lives; empty in memory.
    const std::filesystem::path& file() const { return file_; }

private:
    struct Entry {
        StoredValue value;
        bool present = true;  // false: deleted, kept until the deletion is committed
        bool dirty = false;
    };

    KeyValueStore(std::unique_ptr<SqliteDatabase> db, std::filesystem::path file);
    static std::unique_ptr<KeyValueStore> Load(const std::filesystem::path& file, std::string& problem,
                                               bool& broken);
    const StoredValue* Find(std::string_view key) const;
    Entry& Touch(std::string_view key);
    bool WriteChanges(bool closing);

    std::unique_ptr<SqliteDatabase> db_;
    std::filesystem::path file_;
    std::map<std::string, Entry, std::less<>> entries_;
    bool wipe_ = false;  // DeleteAll since the last commit
    bool saveAsked_ = false;
    bool failing_ = false;  // the last write failed; keeps the error log to one line per outage
};

}  // namespace madobe
