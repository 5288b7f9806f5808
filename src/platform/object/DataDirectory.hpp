#pragma once

#include <filesystem>

namespace madobe {

// The game's persistent folder: the save, the log and the share picture live here.
// $XDG_DATA_HOME/madobe, else ~/.local/share/madobe (HomeFolder), unless the command line names one.
class DataDirectory {
public:
    static std::filesystem::path Path();
    static void Set(std::filesystem::path dir);
    static std::filesystem::path Default();
};

}  // namespace madobe
