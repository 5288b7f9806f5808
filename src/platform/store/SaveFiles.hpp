#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/time/DateTime.hpp"

namespace madobe {

// The save's files as files: what lies beside it, moving a broken one aside, its age, and
// syncing a folder after a rename. Nothing here opens the save through SQLite.
class SaveFiles {
public:
    // SQLite keeps state beside the file under these suffixes; a stale one next to a new save
    // would be replayed into it.
    static constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

    // a file, or a link (even a dangling one), of that name
    static bool Exists(const std::string& path);
    // 0 or an errno. Never replaces an existing file.
    static int RenameNoReplace(const std::string& from, const std::string& to);
    // Renames the save (unless only its companions are asked for) and its companions to
    // save.sqlite3.broken-<stamp>[-n][suffix]; nothing is deleted. Returns the new base name.
    static std::optional<std::string> MoveAside(const std::filesystem::path& file, std::string& why,
                                                bool companionsOnly = false);
    // The save was left in rollback mode, as the store leaves it when it closes cleanly.
    static bool ClosedCleanly(const std::filesystem::path& file);
    // Moves aside a -wal that belongs to some other save, with a log line.
    static void SetAsideStrayLog(const std::filesystem::path& file);
    // When the file was last written; now when that cannot be read.
    static DateTime ModifiedAt(const std::filesystem::path& file);
    // The directory entry of a renamed file reaches the disk too.
    static void SyncFolder(const std::filesystem::path& dir);
};

}  // namespace madobe
