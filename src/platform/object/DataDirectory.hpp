#pragma once

#include <filesystem>
#include <string_view>

namespace madobe {

// The game's persistent folder: the save, the log and the share picture live here. The app
// chooses it at start-up (the command line's, else Default for its own name); empty until then.
class DataDirectory {
public:
    static std::filesystem::path Path();
    static void Set(std::filesystem::path dir);
    // $XDG_DATA_HOME/<name>, else ~/.local/share/<name> (HomeFolder)
    static std::filesystem::path Default(std::string_view appName);
};

}  // namespace madobe
