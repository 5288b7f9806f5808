#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace madobe {

// What a run of the built game (or a shell command) said and how it ended.
struct GameOutcome {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// The built game's path (ctest says where the build is).
inline std::filesystem::path GameBinary() {
    const char* bin = std::getenv("MADOBE_BIN_DIR");
    return std::filesystem::absolute(std::filesystem::path(bin ? bin : ".") / "madobe");
}

// Runs a shell command and collects what it says on both outputs.
inline GameOutcome RunShell(const std::string& command) {
    GameOutcome run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Runs the game with the arguments after a shell prefix (variables, a cd), without sound. It
// speaks Japanese, whatever the machine's locale, and reads no player's settings unless the
// prefix names a settings folder of its own.
inline GameOutcome RunGame(const std::string& args, const std::string& prefix = "") {
    std::string env = prefix.find("LANG=") == std::string::npos ? " LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8" : "";
    if (prefix.find("XDG_CONFIG_HOME=") == std::string::npos)
        env += " XDG_CONFIG_HOME='" + (std::filesystem::temp_directory_path() / "madobe-test-config").string() + "'";
    return RunShell(prefix + env + " SDL_AUDIODRIVER=dummy '" + GameBinary().string() + "' " + args);
}

}  // namespace madobe
