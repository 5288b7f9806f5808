#pragma once

#include <filesystem>

namespace madobe {

// Where the log goes: a log is state, not data, so $XDG_STATE_HOME/madobe (else
// ~/.local/state/madobe); a data folder named on the command line keeps its own log beside it.
class LogLocation {
public:
    // the log file to open; a log an older version left in the default data folder is moved
    // over first, once (it is not there any more after that)
    static std::filesystem::path Prepare(const std::filesystem::path& dataDir, bool dataDirNamed);
    static std::filesystem::path StateDirectory();
};

}  // namespace madobe
