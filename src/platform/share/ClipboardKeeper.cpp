#include "platform/share/ClipboardKeeper.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/log/Log.hpp"

extern char** environ;

namespace madobe {

ClipboardKeeper::ClipboardKeeper(Spawner spawn, Env env, Finder find)
    : spawn_(spawn ? std::move(spawn) : Spawner(&SpawnWithInput)),
      env_(env ? std::move(env)
               : Env([](const std::string& name) {
                     const char* v = std::getenv(name.c_str());
                     return std::string(v ? v : "");
                 })),
      find_(find ? std::move(find) : Finder(&FindOnPath)) {}

std::vector<std::string> ClipboardKeeper::Command() const {
    // the desktop the game's window is on: Wayland first, as SDL prefers it too
    if (!env_("WAYLAND_DISPLAY").empty()) {
        if (const std::string p = find_("wl-copy"); !p.empty()) return {p};
    }
    if (!env_("DISPLAY").empty()) {
        if (const std::string p = find_("xclip"); !p.empty()) return {p, "-selection", "clipboard"};
    }
    return {};
}

bool ClipboardKeeper::Keep(const std::string& text) const {
    const std::vector<std::string> argv = Command();
    if (argv.empty()) return false;
    if (!spawn_(argv, text)) {
        Log::Info("share: " + argv[0] + " did not take the text over");
        return false;
    }
    Log::Info("share: the text stays on the clipboard through " + argv[0]);
    return true;
}

std::string ClipboardKeeper::FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string dir = dirs.substr(start, end - start);
        start = end + 1;
        if (dir.empty() || dir[0] != '/') continue;  // a relative entry would depend on where the game was started
        const std::string candidate = dir + "/" + program;
        struct stat st {};
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

bool ClipboardKeeper::SpawnWithInput(const std::vector<std::string>& args, const std::string& input) {
    if (args.empty()) return false;
    // a socket rather than a pipe: a keeper that ends before reading must not stop the game
    // with SIGPIPE, and send() can say so instead
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    if (rc != 0) {
        close(fds[1]);
        return false;
    }
    // a share text is far below the socket's buffer; the keeper reads it to the end, then serves
    std::size_t done = 0;
    while (done < input.size()) {
        const ssize_t n = send(fds[1], input.data() + done, input.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    close(fds[1]);
    // both keepers leave a child in the background and end; the game is quitting, so it
    // waits only briefly for that
    int status = 0;
    for (int i = 0; i < 100; ++i) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return done == input.size() && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (r < 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::thread([pid] {
        int s = 0;
        waitpid(pid, &s, 0);
    }).detach();
    return done == input.size();
}

}  // namespace madobe
