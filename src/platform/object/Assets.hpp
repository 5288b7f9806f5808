#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace madobe {

// Where authored files (tables, sprites, sounds) are read from. The app says where its data is
// looked for (Configure): an environment variable when set, else where the install put them
// from the program's own folder, else, for a program in a build folder, that folder's link to
// the source's assets. A program that says nothing (a test) reads the build folder's link.
class Assets {
public:
    struct Places {
        std::string variable;             // the environment variable that names the folder
        std::filesystem::path installed;  // the installed data, from the program's folder
        std::string remedy;               // what the player can do when it is missing
    };
    static void Configure(Places places);
    static std::filesystem::path Root();
    static std::filesystem::path Path(const std::string& relative);
    static void SetRoot(std::filesystem::path root);
    // what to tell the player when the data is not where it is looked for; nullopt when it is
    static std::optional<std::string> Missing();
};

}  // namespace madobe
