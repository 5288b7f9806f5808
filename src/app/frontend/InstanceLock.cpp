#include "app/frontend/InstanceLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/log/Log.hpp"

namespace madobe {

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);
}

bool InstanceLock::Acquire(const std::filesystem::path& dataDir, std::string& error) {
    const std::filesystem::path file = dataDir / "madobe.lock";
    fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        // a read-only data folder still shows the player's sill; without a lock file there is
        // nothing to guard, the save cannot be written either
        Log::Info("no instance lock: cannot open " + file.string() + ": " + std::strerror(errno));
        return true;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        heldElsewhere_ = errno == EWOULDBLOCK;
        error = errno == EWOULDBLOCK ? "madobe is already running on " + dataDir.string() + "; close it first"
                                     : "cannot lock " + file.string() + ": " + std::strerror(errno);
        close(fd_);
        fd_ = -1;
        return false;
    }
    return true;
}

}  // namespace madobe
