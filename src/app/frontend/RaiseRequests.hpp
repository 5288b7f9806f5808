#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

namespace madobe {

// A second copy started beside a running one asks it to come to the front instead of
// starting: a FIFO beside the lock file carries the request. The copy holding the lock
// listens on its own thread and only sets a flag (and wakes the frame loop); the loop raises
// the window.
class RaiseRequests {
public:
    RaiseRequests() = default;
    RaiseRequests(const RaiseRequests&) = delete;
    RaiseRequests& operator=(const RaiseRequests&) = delete;
    ~RaiseRequests();  // stops listening and takes the FIFO away

    // For the copy that holds the lock. `wake` is called on the listening thread after each
    // request. A folder without FIFOs only logs why: the game runs on without.
    void Listen(const std::filesystem::path& dataDir, std::function<void()> wake);
    // true once for every request since the last call (main thread)
    bool Take() { return asked_.exchange(false); }

    // For a second copy: asks the running one; false when nobody listens.
    static bool Ask(const std::filesystem::path& dataDir);

    static std::filesystem::path FifoOf(const std::filesystem::path& dataDir) { return dataDir / "madobe.raise"; }

private:
    int fd_ = -1;
    std::filesystem::path fifo_;
    std::thread listener_;
    std::atomic<bool> asked_{false};
};

}  // namespace madobe
