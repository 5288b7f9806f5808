/*
 * Keeps typed keys in a memory cache and commits the changed ones to an SQLite file. Open settles
 * how the session starts: with the save, its backup, a new save, or a store that cannot write yet.
 * From then on reads and setters work on entries_ without touching the file; Save only sets a
 * flag, and Flush has WriteChanges send the dirty entries together. While db_ is null, Reopen
 * tries to get the file back, paced by lastTry_. Close writes what is left, and unread_ holds back
 * all writing to a save that could not be read.
 */
#include "platform/store/KeyValueStore.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "platform/log/Log.hpp"
#include "platform/store/NumberText.hpp"
#include "platform/store/SaveFiles.hpp"
#include "platform/store/SqliteDatabase.hpp"
#include "platform/time/Clock.hpp"

namespace madobe {

namespace fs = std::filesystem;

namespace {

constexpr const char* SaveFileName = "save.sqlite3";

// One hook serves all stores of the process. Being a function-local static, it is built on first
// use and does not depend on the order in which other statics start.
std::function<void()>& CommitHook() {
    static std::function<void()> hook;
    return hook;
}

void Committed() {
    if (CommitHook()) CommitHook()();
}

SaveTrouble FromErrno(int error) {
    switch (error) {
        case ENOTDIR:
        case EEXIST:
            return SaveTrouble::NoFolder;
        case EACCES:
        case EPERM:
        case EROFS:
            return SaveTrouble::ReadOnly;
        case ENOSPC:
        case EDQUOT:
            return SaveTrouble::DiskFull;
        default:
            return SaveTrouble::Other;
    }
}

// The order of the tests matters: a full disk and a lock are recognised first, and the system's
// errno is asked before the vague SQLITE_CANTOPEN.
SaveTrouble FromStatus(const SqliteDatabase::Status& status) {
    // The low byte of an extended SQLite code is its primary code: 517 (SQLITE_BUSY_SNAPSHOT) &
    // 0xff gives 5, SQLITE_BUSY.
    const int primary = status.code & 0xff;
    if (primary == SQLITE_FULL || status.systemError == ENOSPC || status.systemError == EDQUOT)
        return SaveTrouble::DiskFull;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return SaveTrouble::Locked;
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM) return SaveTrouble::ReadOnly;
    if (status.systemError != 0) {
        const SaveTrouble byErrno = FromErrno(status.systemError);
        // ENOTDIR and EEXIST are not taken as a missing folder here; the SQLite code below decides
        // instead.
        if (byErrno != SaveTrouble::NoFolder) return byErrno;
    }
    if (primary == SQLITE_CANTOPEN) return SaveTrouble::ReadOnly;
    return SaveTrouble::Other;
}

// A float set by the game is stored as the shortest decimal that reads back as the same float,
// so that the sqlite3 shell shows 0.3 rather than 0.300000011920929.
void MakeFloatReadable(StoredValue& value) {
    auto* number = std::get_if<double>(&value);
    if (!number) return;
    const auto single = static_cast<float>(*number);
    // Only a value that is exactly a float is rewritten. Once 0.3f has become the double 0.3, it
    // no longer equals its own float, so a second pass leaves it alone.
    if (static_cast<double>(single) != *number) return;
    const std::string text = NumberText::ShortestFloat(single);
    double shortest = 0;
    // The text must be read to its end and round back to the same float, otherwise the exact
    // double stays.
    if (NumberText::ReadDouble(text, shortest) == text.size() && static_cast<float>(shortest) == single)
        *number = shortest;
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

const char* SaveTroubleName(SaveTrouble trouble) {
    switch (trouble) {
        case SaveTrouble::None:
            return "none";
        case SaveTrouble::ReadOnly:
            return "read-only";
        case SaveTrouble::DiskFull:
            return "disk full";
        case SaveTrouble::Locked:
            return "locked by another program";
        case SaveTrouble::NoFolder:
            return "no data folder";
        case SaveTrouble::Unreadable:
            return "unreadable";
        case SaveTrouble::Other:
            break;
    }
    return "other";
}

// What Load hands back: a store on success, or a null store with the status that says why.
struct KeyValueStore::Loaded {
    std::unique_ptr<KeyValueStore> store;
    SqliteDatabase::Status status;
};

KeyValueStore::KeyValueStore(std::unique_ptr<SqliteDatabase> db, fs::path file)
    : db_(std::move(db)), file_(std::move(file)), now_(SteadySeconds) {
    // The first hourly backup falls due an hour from now. lastTry_ keeps its far past value, so a
    // first try is never held back.
    lastBackup_ = Now();
}

KeyValueStore::~KeyValueStore() { Close(); }

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& dataDir) {
    std::error_code ec;
    fs::path dir = fs::absolute(dataDir, ec);  // a relative "file:..." would read as an SQLite URI
    if (ec) dir = dataDir;
    const fs::path file = dir / SaveFileName;
    fs::create_directories(dir, ec);
    if (ec) {
        auto store = Unwritable(file, FromErrno(ec.value()), "cannot create the data folder: " + ec.message());
        // If the folder turns up later with a save in it, Reopen must not write this session over
        // it.
        store->fromNothing_ = true;
        return store;
    }
    SaveFiles::SetAsideStrayLog(file);
    const fs::path backup = BackupPath(file);

    // A save that opens but holds no sill (emptied, its table dropped, cut to nothing) beside a
    // backup that holds one is as broken as a damaged one: starting a new game there would
    // soon write that new game over the only good backup.
    std::string problem;
    // The integrity check comes before the count, so zero keys means an empty save and not one
    // that failed to be read. A save without keys and without a usable backup is no problem and
    // loads as usual.
    if (fs::is_regular_file(file, ec) && SqliteDatabase::Check(file).ok() && SqliteDatabase::CountKeys(file) == 0 &&
        fs::is_regular_file(backup, ec)) {
        if (SqliteDatabase::Check(backup).ok() && SqliteDatabase::CountKeys(backup) > 0) problem = "it holds no keys";
    }
    if (problem.empty()) {
        Loaded loaded = Load(file);
        if (loaded.store) {
            // a clean start of a save worth keeping refreshes the backup
            if (!loaded.store->entries_.empty()) loaded.store->Backup();
            return std::move(loaded.store);
        }
        problem = loaded.status.message;
        // Only a Broken file may be moved. A lock or a missing permission says nothing about the
        // contents, so the file stays in place and the session waits for it.
        if (loaded.status.fault != SqliteDatabase::Fault::Broken) {
            return Unwritable(file, FromStatus(loaded.status), problem);
        }
    }

    // The game must go on: keep the damaged save for a later look and bring back the backup,
    // or start a new save.
    std::string why;
    const std::optional<std::string> moved = SaveFiles::MoveAside(file, why);
    if (!moved) {
        Log::Error("The save " + file.string() + " is damaged (" + problem + ") and cannot be moved aside (" +
                   why + "); this session will not be saved");
        // The in-memory store has no file path, so nothing from this session can reach the damaged
        // save. With unread_ set, WriteChanges refuses every change, and Close logs how many were
        // not saved.
        auto store = InMemory();
        store->unread_ = true;
        store->trouble_ = SaveTrouble::Unreadable;
        return store;
    }
    // only a backup that holds a sill is brought back
    const bool backupThere = fs::exists(fs::symlink_status(backup, ec));
    if (fs::is_regular_file(backup, ec) && SqliteDatabase::Check(backup).ok() && SqliteDatabase::CountKeys(backup) > 0) {
        const DateTime made = SaveFiles::ModifiedAt(backup);
        const fs::path incoming = file.string() + ".restore-new";
        // A leftover from an interrupted restore would make copy_file fail, as it does not
        // overwrite by default.
        fs::remove(incoming, ec);
        fs::copy_file(backup, incoming, ec);
        // The copy takes the save's name only when it is complete. A kill halfway leaves a partial
        // .restore-new, never a partial save, and the backup itself is still in place.
        if (!ec) fs::rename(incoming, file, ec);
        if (!ec) {
            Loaded restored = Load(file);
            if (restored.store) {
                Log::Error("The save " + file.string() + " was damaged (" + problem + "); moved it to " + *moved +
                           " and brought back the backup of " + made.ToIso());
                restored.store->restoredBackup_ = made;
                return std::move(restored.store);
            }
            // the copy failed to open after all: set it aside too and start afresh
            std::string ignored;
            SaveFiles::MoveAside(file, ignored);
        }
    }
    // Neither can be used: the backup goes aside as well, so that the new sill's first backup
    // cannot take the place of whatever it still holds.
    std::string backupNote;
    if (backupThere) {
        std::string backupWhy;
        const std::optional<std::string> backupMoved = SaveFiles::MoveAside(backup, backupWhy);
        backupNote = backupMoved ? "; the backup could not be used either and was moved to " + *backupMoved
                                 : "; the backup could not be used either and cannot be moved aside (" + backupWhy + ")";
    }
    // The save's path has normally been cleared by now, so Load has nothing to check and its open
    // for writing creates the new database.
    Loaded fresh = Load(file);
    if (fresh.store) {
        Log::Error("The save " + file.string() + " was damaged (" + problem + "); moved it to " + *moved + backupNote +
                   "; started a new save");
        fresh.store->startedOver_ = true;
        return std::move(fresh.store);
    }
    Log::Error("The save " + file.string() + " was damaged (" + problem + ") and moved to " + *moved + backupNote +
               ", but a new one cannot be created (" + fresh.status.message + ")");
    auto store = Unwritable(file, FromStatus(fresh.status), fresh.status.message);
    store->fromNothing_ = true;
    store->startedOver_ = true;
    return store;
}

// The save as far as it can be read, for a session that cannot write it yet.
std::unique_ptr<KeyValueStore> KeyValueStore::Unwritable(const fs::path& file, SaveTrouble trouble,
                                                         const std::string& problem) {
    // A null db_ marks the file as not open for writing; WriteChanges and Flush go through Reopen
    // before they use it.
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(nullptr, file));
    store->trouble_ = trouble;
    // Starting as failing, with lastTry_ set to now, puts the first retry a full second away and
    // keeps it from repeating the log line written here.
    store->failing_ = true;
    store->lastTry_ = store->Now();
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) {
        store->fromNothing_ = true;
        Log::Error("Cannot write the save " + file.string() + " (" + problem +
                   "); the game runs unsaved and tries again every second");
        return store;
    }
    // Another program's lock keeps out even readers; the file's bytes still show the sill.
    for (SqliteDatabase::Access access : {SqliteDatabase::Access::Read, SqliteDatabase::Access::Snapshot}) {
        // A snapshot is read past another program's lock and may catch a write half done, so it
        // has to pass the check before its rows are shown.
        if (access == SqliteDatabase::Access::Snapshot && !SqliteDatabase::Check(file, access).ok()) break;
        SqliteDatabase::Opened opened = SqliteDatabase::Open(file.string(), access);
        std::vector<SqliteDatabase::Row> rows;
        // The rows belong to this round of the loop, so a read that breaks off leaves nothing half
        // loaded in the cache.
        if (!opened.db || !opened.db->ReadAll(rows).ok()) continue;
        for (SqliteDatabase::Row& row : rows)
            store->entries_.emplace(std::move(row.key), Entry{std::move(row.value)});
        Log::Error("Cannot write the save " + file.string() + " (" + problem +
                   "); showing it read-only and trying again every second");
        return store;
    }
    // This ends the retries for good: Flush, WriteChanges and Close do not call Reopen for a store
    // that is unread.
    store->unread_ = true;
    Log::Error("Cannot read the save " + file.string() + " (" + problem +
               "); it is left as it is and this session will not be saved");
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    SqliteDatabase::Opened opened = SqliteDatabase::Open(":memory:");
    if (!opened.db) Log::Error("Cannot create an in-memory save (" + opened.status.message + ")");
    // The empty path is what marks a store as in memory. It turns off backups, the commit hook and
    // the timed reopening.
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(opened.db), {}));
}

// Checks an existing file through read access before opening it for writing, so a damaged one is
// reported before a writing connection touches it. A missing file skips the check. Any failure
// returns a null store and leaves the file where it is; moving it is up to Open.
KeyValueStore::Loaded KeyValueStore::Load(const fs::path& file, int waitMs) {
    if (waitMs < 0) waitMs = SqliteDatabase::kOpenWaitMs;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (fs::exists(status)) {
        // A folder or device under the save's name counts as Broken, so Open moves it aside like a
        // damaged save.
        if (!fs::is_regular_file(status)) return {nullptr, {SqliteDatabase::Fault::Broken, "not a file"}};
        SqliteDatabase::Status check = SqliteDatabase::Check(file, SqliteDatabase::Access::Read, waitMs);
        if (!check.ok()) return {nullptr, std::move(check)};
    }
    SqliteDatabase::Opened opened = SqliteDatabase::Open(file.string(), SqliteDatabase::Access::Write, waitMs);
    if (!opened.db) return {nullptr, std::move(opened.status)};
    std::vector<SqliteDatabase::Row> rows;
    SqliteDatabase::Status read = opened.db->ReadAll(rows);
    if (!read.ok()) return {nullptr, std::move(read)};
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(std::move(opened.db), file));
    for (SqliteDatabase::Row& row : rows)
        store->entries_.emplace(std::move(row.key), Entry{std::move(row.value)});
    return {std::move(store), {}};
}

// Gets a writing connection back without changing entries_. It does not clear failing_ or trouble_
// on success: Flush does that itself, and WriteChanges does it once a write has gone through.
bool KeyValueStore::Reopen(bool inFrame) {
    // Set before anything can fail, so that a failed attempt also starts the one second wait.
    lastTry_ = Now();
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    if (ec) {
        trouble_ = FromErrno(ec.value());
        return false;
    }
    SaveFiles::SetAsideStrayLog(file_);
    Loaded loaded = Load(file_, inFrame ? 0 : SqliteDatabase::kOpenWaitMs);
    if (!loaded.store) {
        // A file found Broken here leaves trouble_ as it was and is not moved aside; only Open
        // does that.
        if (loaded.status.fault == SqliteDatabase::Fault::Unavailable) trouble_ = FromStatus(loaded.status);
        return false;
    }
    // Nothing was read at the start, so a save that has turned up since is not ours to write over.
    if (fromNothing_ && !loaded.store->entries_.empty()) {
        if (!unread_) {
            Log::Error("A save has turned up at " + file_.string() +
                       " that this session did not read; it is left as it is and this session will not be saved");
        }
        unread_ = true;
        trouble_ = SaveTrouble::Unreadable;
        return false;
    }
    // Only the connection is taken. The rows just loaded are dropped, because this session's cache
    // may be ahead: with 5 in the file and an unsaved 7 in entries_, the 7 stays and is written
    // next. The temporary store then closes with a null db_ and no changes, so it writes nothing.
    db_ = std::move(loaded.store->db_);
    fromNothing_ = false;
    return true;
}

// The pointer leads into the cache. A later set of the same key changes what it shows, and it
// dangles after DeleteAll or once a deletion is committed.
const StoredValue* KeyValueStore::Find(std::string_view key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.present) return nullptr;
    return &it->second.value;
}

int KeyValueStore::GetInt(std::string_view key, int def) const {
    const StoredValue* value = Find(key);
    const auto* number = value ? std::get_if<std::int64_t>(value) : nullptr;
    // Types are not converted: a key that holds the double 2.0 gives def here.
    if (!number) return def;
    // Only an edited save holds more than an int; the nearest int beats a wrapped one.
    return static_cast<int>(std::clamp<std::int64_t>(*number, INT_MIN, INT_MAX));
}

float KeyValueStore::GetFloat(std::string_view key, float def) const {
    const StoredValue* value = Find(key);
    const auto* number = value ? std::get_if<double>(value) : nullptr;
    if (!number) return def;
    // Casting a double beyond float's range is undefined in C++, so an edited 1e300 reads as
    // FLT_MAX.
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

// Finds or creates the entry and marks it for the next write, also when the new value equals the
// old. A deleted key comes back to life with an empty value, so the caller has to assign one.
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
    // The entry stays behind without a value so that WriteChanges can pass the deletion on.
    // Erasing it here would leave the row in the file, and the key would return at the next start.
    it->second = Entry{{}, false, true};
}

void KeyValueStore::DeleteAll() {
    // Pending changes go too. Keys set after this are new dirty entries, so the next write carries
    // the wipe together with just those.
    entries_.clear();
    wipe_ = true;
}

void KeyValueStore::Save() { saveAsked_ = true; }

double KeyValueStore::Now() const { return now_ ? now_() : SteadySeconds(); }

void KeyValueStore::SetTimeSource(std::function<double()> now) {
    now_ = std::move(now);
    // Times of the old clock mean nothing on the new one. A retry is due at once, while the next
    // backup is a full interval away.
    lastTry_ = -1e300;
    lastBackup_ = Now();
}

void KeyValueStore::Flush() {
    if (closed_) return;
    if (saveAsked_) {
        // After a failure the request stays set, so each later Flush asks again; WriteChanges lets
        // only one try a second through.
        if (WriteChanges(false)) saveAsked_ = false;
    } else if (!db_ && !unread_ && !file_.empty() && Now() - lastTry_ >= kRetrySeconds) {
        // nothing to write, but the player is waiting to hear that saving works again
        if (Reopen(true)) {
            Log::Info("The save " + file_.string() + " can be written again");
            trouble_ = SaveTrouble::None;
            // Cleared so that the next write goes out at once and does not wait for its retry
            // time.
            failing_ = false;
            failures_ = 0;
        }
    }
    if (db_ && !file_.empty() && trouble_ == SaveTrouble::None && Now() - lastBackup_ >= kBackupSeconds) {
        Backup();
    }
}

bool KeyValueStore::Pending() const {
    return wipe_ || std::any_of(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.dirty; });
}

void KeyValueStore::Close() {
    if (closed_) return;  // quitting closes first, the owner's teardown again
    // Only a store with a file is closed for good, which makes Flush and a second Close do
    // nothing.
    closed_ = !file_.empty();
    // With nothing pending the reopening is skipped, so quitting does not wait on a lock for no
    // gain.
    if (!db_ && !unread_ && !file_.empty() && Pending()) Reopen(false);  // one last try
    if (db_) {
        // No frame is waiting any more, so another program's lock may be sat out for up to a
        // second.
        db_->SetBusyTimeout(1000);
        if (WriteChanges(true) && !file_.empty()) {
            db_->EndWal();
            // EndWal works on the files after any commit reported by WriteChanges, so the hook is
            // told again about their final state.
            Committed();
        }
    } else if (!unread_) {
        WriteChanges(true);  // logs what is lost
    }
    db_.reset();
    saveAsked_ = false;
}

// Sends the wipe and all dirty entries to the database and clears their marks only when that
// succeeded. True also means there was nothing to write. While closing, it ignores the retry pause
// and logs what is lost.
bool KeyValueStore::WriteChanges(bool closing) {
    std::vector<SqliteDatabase::Change> changes;
    for (auto& [key, entry] : entries_) {
        if (!entry.dirty) continue;
        if (entry.present) MakeFloatReadable(entry.value);
        // The change points into entries_, so the map must stay as it is until Write has returned.
        // A null pointer stands for a deletion.
        changes.push_back({key, entry.present ? &entry.value : nullptr});
    }
    if (changes.empty() && !wipe_) return true;
    const std::string where = file_.empty() ? std::string("the in-memory save") : file_.string();
    if (unread_) {
        if (closing) Log::Error(std::to_string(changes.size()) + " changed keys are not saved: " + where + " was not read");
        return false;
    }

    // Worked out before Reopen, which resets lastTry_. After a failure at 10.0 s, frames before
    // 11.0 s return without touching the disk; a store that is not failing is not paced.
    const bool due = closing || Now() - lastTry_ >= kRetrySeconds;
    if (!db_ || failing_) {
        if (!due) return false;
        if (!db_ && !Reopen(!closing)) {
            if (closing) {
                Log::Error("Cannot write " + std::to_string(changes.size()) + " changed keys to " + where + " (" +
                           SaveTroubleName(trouble_) + "); they are lost");
            }
            return false;
        }
    }
    lastTry_ = Now();
    ++writeAttempts_;
    const SqliteDatabase::Status status = db_->Write(wipe_, changes);
    if (!status.ok()) {
        const std::string what = "Cannot write " + std::to_string(changes.size()) + " changed keys to " + where +
                                 " (" + status.message + ")";
        if (closing) {
            Log::Error(what + "; they are lost");
        } else if (!failing_) {
            Log::Error(what + "; trying again every second");
        }
        failing_ = true;
        ++failures_;
        // another program's write may cross ours now and then; a lock that lasts is worth a word
        const SaveTrouble trouble = FromStatus(status);
        // A first lock is kept quiet: failing at 10.0 s leaves trouble_ as it was, and failing
        // again at 11.0 s makes failures_ 2 and reports Locked. Other troubles show at once.
        if (trouble != SaveTrouble::Locked || failures_ >= 2) trouble_ = trouble;
        return false;
    }
    if (failing_ || trouble_ != SaveTrouble::None) Log::Info("The save " + where + " is written again");
    failing_ = false;
    failures_ = 0;
    trouble_ = SaveTrouble::None;

    // The marks may go only now that the commit is done. Cleared earlier, a failed write would
    // forget the wipe, the deletions and the changed values.
    wipe_ = false;
    std::erase_if(entries_, [](const auto& item) { return !item.second.present; });
    for (auto& [key, entry] : entries_) entry.dirty = false;
    if (!file_.empty()) Committed();
    return true;
}

void KeyValueStore::OnCommitted(std::function<void()> hook) { CommitHook() = std::move(hook); }

// The backup lies in the save's own folder, so Backup can swap it in with a rename inside one file
// system.
fs::path KeyValueStore::BackupPath(const fs::path& file) { return file.string() + ".backup"; }

// Copies from the open database and not from the cache, so changes that are not committed stay out
// of the backup.
bool KeyValueStore::Backup() {
    // Set even when the backup then fails or is refused, so Flush tries again after an hour and
    // not at every frame.
    lastBackup_ = Now();
    if (!db_ || file_.empty() || trouble_ != SaveTrouble::None) return false;
    // A dirty entry may never have reached the file, so at least one clean, present key is needed.
    // Otherwise a nearly empty save could replace a good backup.
    if (std::none_of(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.present && !e.second.dirty; }))
        return false;  // nothing committed worth keeping
    const fs::path target = BackupPath(file_);
    const fs::path incoming = file_.string() + ".backup-new";
    std::error_code ec;
    fs::remove(incoming, ec);
    // SQLite would take an old journal beside the new file for its own and roll it back into it.
    fs::remove(incoming.string() + "-journal", ec);
    const SqliteDatabase::Status status = db_->BackupTo(incoming);
    if (status.ok()) {
        fs::rename(incoming, target, ec);  // the old backup stays whole until this moment
        if (!ec) {
            SaveFiles::SyncFolder(file_.parent_path());
            Log::Debug("Backed up the save to " + target.string());
            Committed();
            return true;
        }
    }
    Log::Error("Cannot back up the save to " + target.string() + " (" +
               (status.ok() ? ec.message() : status.message) + ")");
    fs::remove(incoming, ec);
    return false;
}

}  // namespace madobe
