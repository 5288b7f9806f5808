#include "platform/store/SaveFiles.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/log/Log.hpp"
#include "platform/store/WalCheck.hpp"
#include "platform/time/Clock.hpp"

namespace madobe {

namespace fs = std::filesystem;

bool SaveFiles::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// 0 or an errno. Never replaces an existing file.
int SaveFiles::RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    const int error = errno;
    if (error != EINVAL && error != ENOSYS) return error;
#endif
    // A file system without RENAME_NOREPLACE: the caller checked the name is free.
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Renames the save (unless only its companions are asked for) and its companions to
// save.sqlite3.broken-<stamp>[-n][suffix]; nothing is deleted. Returns the new base name.
std::optional<std::string> SaveFiles::MoveAside(const fs::path& file, std::string& why, bool companionsOnly) {
    const std::string from = file.string();
    const std::string base = from + ".broken-" + Clock::UtcNow().ToFileStamp();
    for (int n = 0; n < 1000; ++n) {
        const std::string target = n == 0 ? base : base + "-" + std::to_string(n);
        const bool taken = Exists(target) || std::any_of(std::begin(kCompanions), std::end(kCompanions),
                                                         [&](const char* c) { return Exists(target + c); });
        if (taken) continue;
        if (!companionsOnly) {
            const int error = RenameNoReplace(from, target);
            if (error == EEXIST) continue;
            if (error != 0) {
                why = std::strerror(error);
                return std::nullopt;
            }
        }
        for (const char* companion : kCompanions) {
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

// Bytes 18 and 19 of an SQLite file: 1 for a rollback journal, 2 for WAL. The store leaves its
// save in rollback mode when it closes cleanly.
bool SaveFiles::ClosedCleanly(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[20] = {};
    if (!in.read(header, sizeof header)) return false;
    return std::memcmp(header, "SQLite format 3", 16) == 0 && header[18] == 1 && header[19] == 1;
}

// A -wal with no save, beside a save that was closed cleanly, or carrying another save's mark
// belongs to some other save: replaying it would write that save's pages into this one.
void SaveFiles::SetAsideStrayLog(const fs::path& file) {
    const std::string wal = file.string() + "-wal";
    std::error_code ec;
    if (!fs::is_regular_file(wal, ec)) return;
    const bool orphan = !Exists(file.string());
    const bool written = !orphan && fs::file_size(wal, ec) > 0 && !ec;
    const bool cleanlyClosed = written && ClosedCleanly(file);
    const std::string notOurs = written && !cleanlyClosed ? WalCheck::Foreign(file) : std::string();
    if (!orphan && !cleanlyClosed && notOurs.empty()) return;
    std::string why;
    const std::optional<std::string> moved = MoveAside(file, why, true);
    const std::string what = orphan          ? "with no save beside it"
                             : cleanlyClosed ? "that does not belong to the save (it was closed cleanly)"
                                             : "that does not belong to the save (" + notOurs + ")";
    if (moved) {
        Log::Error("Found " + wal + " " + what + "; moved it to " + *moved + "-wal");
    } else {
        Log::Error("Found " + wal + " " + what + " and cannot move it aside (" + why + ")");
    }
}

DateTime SaveFiles::ModifiedAt(const fs::path& file) {
    std::error_code ec;
    const auto written = fs::last_write_time(file, ec);
    if (ec) return Clock::UtcNow();
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
    // an older libc++ has no file_clock::to_sys; its file clock counts from the Unix epoch
    return DateTime::FromUnixMicros(
        std::chrono::duration_cast<std::chrono::microseconds>(written.time_since_epoch()).count());
#else
    const auto sys = std::chrono::file_clock::to_sys(written);
    return DateTime::FromUnixMicros(
        std::chrono::duration_cast<std::chrono::microseconds>(sys.time_since_epoch()).count());
#endif
}

// The directory entry of a renamed file reaches the disk too.
void SaveFiles::SyncFolder(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace madobe
