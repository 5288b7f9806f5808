#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace madobe {

// Where the player keeps pictures: the desktop's own answer (`xdg-user-dir PICTURES`), else
// ~/Pictures.
class PicturesFolder {
public:
    static std::filesystem::path Find();
    // Judges xdg-user-dir's answer: one absolute path of printable characters, other than
    // home itself (its answer when no pictures folder is set). Anything else gives
    // home/Pictures; empty when home is not known either.
    static std::filesystem::path Choose(const std::optional<std::string>& answer, const std::filesystem::path& home);
    // $HOME when it is an absolute path, else the account's home; empty when neither is known
    static std::filesystem::path Home();
};

}  // namespace madobe
