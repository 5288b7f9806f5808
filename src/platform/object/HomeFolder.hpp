#pragma once

#include <filesystem>

namespace madobe {

// The player's home folder: $HOME when it names one, else the account's own from the password
// database (as the XDG base directories have it), so an unset HOME does not start a new sill
// somewhere else. Empty only when neither knows one.
class HomeFolder {
public:
    static std::filesystem::path Path();
};

}  // namespace madobe
