#include "app/frontend/LogLocation.hpp"

#include <cstdlib>
#include <system_error>

namespace madobe {

namespace fs = std::filesystem;

fs::path LogLocation::StateDirectory() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state) return fs::path(state) / "madobe";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "state" / "madobe";
    return {};
}

fs::path LogLocation::Prepare(const fs::path& dataDir, bool dataDirNamed) {
    const fs::path old = dataDir / "madobe.log";
    const fs::path state = StateDirectory();
    if (dataDirNamed || state.empty()) return old;
    std::error_code ec;
    fs::create_directories(state, ec);
    if (ec) return old;  // no state folder to be had: the log stays where it was
    const fs::path log = state / "madobe.log";
    if (fs::exists(old, ec) && !fs::exists(log, ec)) {
        fs::rename(old, log, ec);
        if (ec) {  // another file system: copy, then remove
            if (fs::copy_file(old, log, ec)) fs::remove(old, ec);
        }
    }
    return log;
}

}  // namespace madobe
