#include "app/frontend/RaiseRequests.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/log/Log.hpp"

namespace madobe {

namespace {

constexpr char kRaise = 'r';
constexpr char kStop = 'q';  // written by the listener's owner only

}  // namespace

RaiseRequests::~RaiseRequests() {
    if (fd_ < 0) return;
    const char stop = kStop;
    // the listener holds the FIFO open for reading and writing, so this write cannot block
    // for want of a reader
    while (write(fd_, &stop, 1) < 0 && errno == EINTR) {
    }
    if (listener_.joinable()) listener_.join();
    close(fd_);
    std::error_code ec;
    std::filesystem::remove(fifo_, ec);
}

void RaiseRequests::Listen(const std::filesystem::path& dataDir, std::function<void()> wake) {
    fifo_ = FifoOf(dataDir);
    std::error_code ec;
    std::filesystem::remove(fifo_, ec);  // one left by a copy that crashed
    if (mkfifo(fifo_.c_str(), 0600) != 0) {
        Log::Info("a second copy cannot call this one to the front: mkfifo " + fifo_.string() + ": " +
                  std::strerror(errno));
        return;
    }
    // read and write: a writer that comes and goes never leaves the reader at end-of-file
    fd_ = open(fifo_.c_str(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0) {
        Log::Info("a second copy cannot call this one to the front: open " + fifo_.string() + ": " +
                  std::strerror(errno));
        std::filesystem::remove(fifo_, ec);
        return;
    }
    listener_ = std::thread([this, wake = std::move(wake)] {
        for (;;) {
            char c = 0;
            const ssize_t n = read(fd_, &c, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0 || c == kStop) return;
            if (c != kRaise) continue;
            asked_ = true;
            if (wake) wake();
        }
    });
}

bool RaiseRequests::Ask(const std::filesystem::path& dataDir) {
    const std::filesystem::path fifo = FifoOf(dataDir);
    // without a reader a FIFO will not open for writing without blocking: nobody listens
    const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool isFifo = fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode);
    const char raise = kRaise;
    const bool sent = isFifo && write(fd, &raise, 1) == 1;
    close(fd);
    return sent;
}

}  // namespace madobe
