#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/SaveTrouble.hpp"
#include "platform/store/StoredValue.hpp"
#include "platform/time/DateTime.hpp"

namespace madobe {

class SqliteDatabase;

// The save: typed keys in data-dir/save.sqlite3, table prefs(key, value), each value with its own
// SQLite type. Reads come from a cache loaded at open. Save() asks for the changes to be committed
// at this frame's Flush(), all in one transaction; Close() and the destructor commit whatever is
// left. A kill at any moment leaves the last commit. Main thread only.
//
// When the save cannot be written (a read-only or missing folder, a full disk, another program's
// lock) the store shows what it could read, keeps the changes and tries again about once a
// second, never waiting in a frame. A save that exists but cannot be read is never written over.
class KeyValueStore {
public:
    // Never null. A save that is not a database, fails its integrity check or is not ours, or
    // holds no keys while the backup holds some, is moved aside to save.sqlite3.broken-<stamp>,
    // and the backup beside it takes its place. When the backup cannot (missing, damaged or
    // empty), it is moved aside too and a new save starts. Each of these is one log line.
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
    // The key's value with its stored type; nullptr when missing.
    const StoredValue* Find(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    void Save();
    // End of frame: commits the changed keys if Save() was called since the last flush. A failed
    // write is logged and the keys stay changed; the next try comes a second later. About once
    // an hour of play it also refreshes the backup.
    void Flush();
    // Commits every change, asked for or not (waiting a little for a lock), and lets go of the file.
    void Close();

    // Where the save lives; empty in memory.
    const std::filesystem::path& file() const { return file_; }
    // Why changes cannot reach the file now; None while they can.
    SaveTrouble trouble() const { return trouble_; }
    // A save is there that could not be read: the game must not take this for a first launch.
    bool unread() const { return unread_; }
    // When the save was broken and the backup was brought back: the moment the backup was made.
    std::optional<DateTime> restoredBackup() const { return restoredBackup_; }
    // The save was broken and no backup could bring it back: both lie aside and a new sill began.
    bool startedOver() const { return startedOver_; }

    // Writes save.sqlite3.backup from the save as it is now (committed changes only), swapped in
    // whole. False when there is nothing worth keeping or it could not be written.
    bool Backup();
    static std::filesystem::path BackupPath(const std::filesystem::path& file);

    // Heard after each commit, backup and close that reached the file: a browser copies its
    // file system to lasting storage then. Main thread; nullptr removes it.
    static void OnCommitted(std::function<void()> hook);

    // Seconds from a steady clock; pacing of retries and backups. Tests move it by hand.
    void SetTimeSource(std::function<double()> now);
    static constexpr double kRetrySeconds = 1.0;
    static constexpr double kBackupSeconds = 3600.0;
    // Writes tried since open, failed or not.
    int writeAttempts() const { return writeAttempts_; }

private:
    struct Entry {
        StoredValue value;
        bool present = true;  // false: deleted, kept until the deletion is committed
        bool dirty = false;
    };
    struct Loaded;

    KeyValueStore(std::unique_ptr<SqliteDatabase> db, std::filesystem::path file);
    static Loaded Load(const std::filesystem::path& file, int waitMs = -1);
    static std::unique_ptr<KeyValueStore> Unwritable(const std::filesystem::path& file, SaveTrouble trouble,
                                                     const std::string& problem);
    Entry& Touch(std::string_view key);
    bool WriteChanges(bool closing);
    // in a frame it never waits for another program's lock
    bool Reopen(bool inFrame);
    bool Pending() const;
    double Now() const;

    std::unique_ptr<SqliteDatabase> db_;  // null while the file cannot be written
    std::filesystem::path file_;
    std::map<std::string, Entry, std::less<>> entries_;
    bool wipe_ = false;  // DeleteAll since the last commit
    bool saveAsked_ = false;
    bool failing_ = false;  // the last write failed; keeps the error log to one line per outage
    int failures_ = 0;      // failed writes in a row
    bool fromNothing_ = false;  // nothing was read: an existing file found later is not ours to write over
    bool unread_ = false;
    bool closed_ = false;
    SaveTrouble trouble_ = SaveTrouble::None;
    std::optional<DateTime> restoredBackup_;
    bool startedOver_ = false;
    std::function<double()> now_;
    double lastTry_ = -1e300;
    double lastBackup_ = -1e300;
    int writeAttempts_ = 0;
};

}  // namespace madobe
