#pragma once

#include <optional>
#include <string>
#include <vector>

namespace madobe {

// Runs other programs of the desktop. The program is looked up on PATH and gets its
// arguments as they are: there is never a shell in between, so no argument is parsed again.
class Process {
public:
    // Runs the program and gives what it wrote to standard output (at most maxBytes), or
    // nothing when it could not be started, failed, or did not finish within timeoutMs
    // (then it is stopped).
    static std::optional<std::string> Capture(const std::vector<std::string>& argv, int timeoutMs = 2000,
                                              std::size_t maxBytes = 4096);
    // Starts the program without waiting for it; it is reaped in the background.
    static bool Start(const std::vector<std::string>& argv);
};

}  // namespace madobe
