/*
 * Runs other programs from an argument list, with no shell between. Capture collects the output
 * and exit status against a deadline, while Start returns at once and leaves the waiting to a
 * detached thread. Both start the child through Spawn and collect it with waitpid, so that it does
 * not linger as a zombie.
 */
#include "platform/share/Process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/log/Log.hpp"

extern char** environ;

namespace madobe {

namespace {

// The pointers lead into args, which must outlive the result unchanged; the closing null marks the
// end of the list.
std::vector<char*> Argv(const std::vector<std::string>& args) {
    std::vector<char*> out;
    for (const std::string& a : args) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

// stdin and stderr from and to /dev/null; stdout to the given descriptor or /dev/null
bool Spawn(const std::vector<std::string>& args, int stdoutFd, pid_t& pid) {
    if (args.empty() || args[0].empty()) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (stdoutFd >= 0) {
        // The copy made by dup2 loses close-on-exec, so the child keeps its stdout while both
        // original pipe ends close.
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = Argv(args);
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::Info("cannot start " + args[0]);
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> Process::Capture(const std::vector<std::string>& argv, int timeoutMs,
                                            std::size_t maxBytes) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    pid_t pid = 0;
    const bool started = Spawn(argv, fds[1], pid);
    // While this write end stays open, read() cannot report the end of the output.
    close(fds[1]);
    if (!started) {
        close(fds[0]);
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // One deadline covers both the reading and the exit. The floor of 0 matters, because poll()
    // takes a negative timeout as no limit.
    auto left = [&] {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        return static_cast<int>(std::max<long long>(0, ms.count()));
    };
    std::string out;
    bool late = false;
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        const int ready = poll(&p, 1, left());
        if (ready == 0) {
            late = true;
            break;
        }
        if (ready < 0) break;
        char buf[512];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        // Checked after the append, so out can exceed maxBytes by up to 512 bytes before the child
        // is given up.
        if (out.size() > maxBytes) {
            late = true;  // not an answer this program gives
            break;
        }
    }
    close(fds[0]);
    int status = 0;
    // A program can close its output and still be running, so its exit is polled separately.
    while (!late && waitpid(pid, &status, WNOHANG) == 0) {
        if (left() == 0) {
            late = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (late) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        Log::Info(argv[0] + " gave no answer in time");
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

bool Process::Start(const std::vector<std::string>& argv) {
    pid_t pid = 0;
    if (!Spawn(argv, -1, pid)) return false;
    // The thread copies pid, since Start has usually returned before the child ends.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace madobe
