// Preloaded into the game by the kill harness: counts the calls that write to the save and its
// companions, and at call number $MADOBE_KILL_AT_WRITE kills the process before that call runs,
// as a crash at that very point would. Unlinks of those files and their syncs are counted apart
// as well, for $MADOBE_KILL_AT_UNLINK and $MADOBE_KILL_AT_FSYNC: SQLite commits a journal by
// deleting it, and a sync is where a power cut would stop it. With $MADOBE_COUNT_WRITES set to
// a file, writes the three counts there at exit ("writes unlinks syncs").
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<long> g_calls{0};
std::atomic<long> g_unlinks{0};
std::atomic<long> g_syncs{0};
long g_target = -1;
long g_unlinkTarget = -1;
long g_syncTarget = -1;

bool IsSave(int fd) {
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = '\0';
    return std::strstr(path, "save.sqlite3") != nullptr;
}

void Count(int fd) {
    if (!IsSave(fd)) return;
    if (++g_calls == g_target) raise(SIGKILL);
}

void CountSync(int fd) {
    if (!IsSave(fd)) return;
    if (++g_syncs == g_syncTarget) raise(SIGKILL);
    if (++g_calls == g_target) raise(SIGKILL);
}

void CountUnlink(const char* path) {
    if (!path || !std::strstr(path, "save.sqlite3")) return;
    if (++g_unlinks == g_unlinkTarget) raise(SIGKILL);
}

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void Begin() {
    if (const char* at = std::getenv("MADOBE_KILL_AT_WRITE")) g_target = std::atol(at);
    if (const char* at = std::getenv("MADOBE_KILL_AT_UNLINK")) g_unlinkTarget = std::atol(at);
    if (const char* at = std::getenv("MADOBE_KILL_AT_FSYNC")) g_syncTarget = std::atol(at);
}

__attribute__((destructor)) void End() {
    const char* file = std::getenv("MADOBE_COUNT_WRITES");
    if (!file) return;
    if (FILE* out = std::fopen(file, "w")) {
        std::fprintf(out, "%ld %ld %ld\n", g_calls.load(), g_unlinks.load(), g_syncs.load());
        std::fclose(out);
    }
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* buffer, size_t size) {
    static auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
    Count(fd);
    return real(fd, buffer, size);
}

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
    static auto real = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    Count(fd);
    return real(fd, buffer, size, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t size, off64_t offset) {
    static auto real = Next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    Count(fd);
    return real(fd, buffer, size, offset);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    static auto real = Next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    Count(fd);
    return real(fd, parts, count);
}

int fsync(int fd) {
    static auto real = Next<int (*)(int)>("fsync");
    CountSync(fd);
    return real(fd);
}

int fdatasync(int fd) {
    static auto real = Next<int (*)(int)>("fdatasync");
    CountSync(fd);
    return real(fd);
}

int unlink(const char* path) {
    static auto real = Next<int (*)(const char*)>("unlink");
    CountUnlink(path);
    return real(path);
}

int unlinkat(int dir, const char* path, int flags) {
    static auto real = Next<int (*)(int, const char*, int)>("unlinkat");
    CountUnlink(path);
    return real(dir, path, flags);
}

int remove(const char* path) {
    static auto real = Next<int (*)(const char*)>("remove");
    CountUnlink(path);
    return real(path);
}

int ftruncate(int fd, off_t length) {
    static auto real = Next<int (*)(int, off_t)>("ftruncate");
    Count(fd);
    return real(fd, length);
}

int ftruncate64(int fd, off64_t length) {
    static auto real = Next<int (*)(int, off64_t)>("ftruncate64");
    Count(fd);
    return real(fd, length);
}

}  // extern "C"
