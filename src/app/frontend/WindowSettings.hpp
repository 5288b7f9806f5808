#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace madobe {

// How the player left the window: its size and whether it was fullscreen, and the language
// chosen in the menu ("" until one is, "ja" or "en"). Kept in a small
// settings file under $XDG_CONFIG_HOME/madobe/ (settings are not the save).
struct WindowSettings {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    std::string language;

    static std::filesystem::path DefaultFile();
    // nullopt when there is no file; a file that does not read as settings is ignored with
    // one log line
    static std::optional<WindowSettings> Load(const std::filesystem::path& file);
    // written whole under a temporary name and renamed, so a crash never leaves half a file
    bool Save(const std::filesystem::path& file) const;
    // The size made to fit what the display can show (its usable bounds), but never below the
    // smallest window the game reads: a hand-edited 16384 x 16384 would cost gigabytes.
    void FitTo(int usableWidth, int usableHeight);
};

}  // namespace madobe
