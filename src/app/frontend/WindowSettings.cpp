/*
 * Keeps the window's size, fullscreen flag and language in a small text file of key=value lines.
 * Load starts from the struct's defaults and accepts a file only if it gives both a width and a
 * height within the limits below. FitTo then trims a size to the display, and Save writes the same
 * keys that Load reads.
 */
#include "app/frontend/WindowSettings.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/log/Log.hpp"
#include "platform/object/HomeFolder.hpp"

namespace madobe {

namespace {
// Load refuses a size outside these limits, while FitTo raises a smaller one to the minimum.
// kMaxSide is checked only in Load.
constexpr int kMinWidth = 270;
constexpr int kMinHeight = 480;
constexpr int kMaxSide = 16384;

// The whole text has to be one number: "540" passes, while "540px" and "" fail. A failed call may
// still have changed `out` ("540px" leaves 540 in it), so callers test the result first.
bool ReadInt(const std::string& text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::filesystem::path WindowSettings::DefaultFile() {
    // A variable set to nothing counts as unset.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::filesystem::path(config) / "madobe" / "settings.ini";
    if (const std::filesystem::path home = HomeFolder::Path(); !home.empty())
        return home / ".config" / "madobe" / "settings.ini";
    // With neither folder known, the file is relative to the working directory.
    return "madobe-settings.ini";
}

std::optional<WindowSettings> WindowSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    WindowSettings s;
    bool sawWidth = false, sawHeight = false;
    std::string line;
    std::string unknown;  // the keys it skipped, for one log line
    int number = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto eq = line.find('=');
        const std::string key = line.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : line.substr(eq + 1);
        // Tried on every line whatever the key is; `number` may hold a leftover from an earlier
        // line, so each branch that uses it checks `ok` first.
        const bool ok = ReadInt(value, number);
        if (key == "width" && ok && number >= kMinWidth && number <= kMaxSide) {
            s.width = number;
            sawWidth = true;
        } else if (key == "height" && ok && number >= kMinHeight && number <= kMaxSide) {
            s.height = number;
            sawHeight = true;
        } else if (key == "fullscreen" && ok && (number == 0 || number == 1)) {
            s.fullscreen = number == 1;
        } else if (key == "lang" && (value == "ja" || value == "en")) {
            s.language = value;
        } else if (eq != std::string::npos && key != "width" && key != "height" && key != "fullscreen") {
            // a later version's setting (a language this one lacks, too), or a hand-written one:
            // the rest of the file still counts
            unknown += (unknown.empty() ? "" : ", ") + key.substr(0, 40);
        } else {
            // Reached by a line without '=' and by a known number key whose value is malformed or
            // out of range, such as width=100. One such line drops the whole file, including
            // values already read.
            Log::Error("settings " + file.string() + ": ignoring the file, it has an unreadable line \"" +
                       line.substr(0, 60) + "\"");
            return std::nullopt;
        }
    }
    if (!unknown.empty()) Log::Info("settings " + file.string() + ": skipping unknown keys " + unknown.substr(0, 200));
    // Without this check the default 540 x 960 would pass for a size the file had given.
    if (!sawWidth || !sawHeight) {
        Log::Error("settings " + file.string() + ": ignoring the file, it has no window size");
        return std::nullopt;
    }
    return s;
}

void WindowSettings::FitTo(int usableWidth, int usableHeight) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. A usable width of 200 gives the range 270 to 270, so the window stays at 270. A
    // bound of zero or less leaves that side alone.
    if (usableWidth > 0) width = std::clamp(width, kMinWidth, std::max(kMinWidth, usableWidth));
    if (usableHeight > 0) height = std::clamp(height, kMinHeight, std::max(kMinHeight, usableHeight));
}

bool WindowSettings::Save(const std::filesystem::path& file) const {
    std::error_code ec;
    // A failure here is not tested by itself: the stream below then cannot open, and the flush
    // check reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path partial = file.string() + ".part";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(partial, std::ios::trunc);
        out << "# madobe window settings\n"
            << "width=" << width << "\nheight=" << height << "\nfullscreen=" << (fullscreen ? 1 : 0) << "\n";
        // An empty language is left out because Load would log "lang=" as an unknown key.
        if (!language.empty()) out << "lang=" << language << "\n";
        // Flushed before the rename, so a failed write found here leaves the previous settings
        // file in place.
        if (!out.flush()) {
            Log::Error("settings " + file.string() + ": cannot write");
            return false;
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        Log::Error("settings " + file.string() + ": cannot write: " + ec.message());
        return false;
    }
    return true;
}

}  // namespace madobe
