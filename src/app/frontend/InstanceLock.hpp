#pragma once

#include <filesystem>
#include <string>

namespace madobe {

// One running copy of the game per data directory: two copies writing the same save would
// each overwrite the other's sill. The lock is the kernel's, so it goes with the process,
// also after a crash.
class InstanceLock {
public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // false when another copy holds the directory (a folder where no lock file can be made is
    // let through: nothing can be written there)
    bool Acquire(const std::filesystem::path& dataDir, std::string& error);
    // the refusal was another copy holding the lock (not a fault of the folder)
    bool heldElsewhere() const { return heldElsewhere_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
};

}  // namespace madobe
