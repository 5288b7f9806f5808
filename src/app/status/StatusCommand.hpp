#pragma once

#include <filesystem>
#include <string>

namespace madobe {

// `madobe --status [--json]`: reads the save in the data directory without changing it and
// prints the sill's state. Returns the exit status: 0, or 1 with a message on stderr when there
// is no save or it cannot be read.
class StatusCommand {
public:
    static int Run(const std::filesystem::path& dataDir, bool json);
};

}  // namespace madobe
