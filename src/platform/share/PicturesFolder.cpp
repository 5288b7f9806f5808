/*
 * Turns what the desktop's own tool reports into a usable folder path. Find runs the tool and
 * passes its output, with the home folder, to Choose. Choose only works on the text of the paths,
 * so the folder it returns may not exist yet.
 */
#include "platform/share/PicturesFolder.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/share/Process.hpp"

namespace madobe {

std::filesystem::path PicturesFolder::Home() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
    return {};
}

std::filesystem::path PicturesFolder::Choose(const std::optional<std::string>& answer,
                                             const std::filesystem::path& home) {
    const std::filesystem::path fallback = home.empty() ? std::filesystem::path() : home / "Pictures";
    if (!answer) return fallback;
    std::string line = *answer;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // The cast keeps bytes from 0x80 up, as in UTF-8 names, from counting as negative. A second
    // line of output fails here by its inner newline.
    const bool plain = std::none_of(line.begin(), line.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    if (line.empty() || line[0] != '/' || !plain) return fallback;
    std::filesystem::path dir = std::filesystem::path(line).lexically_normal();
    if (!dir.has_filename()) dir = dir.parent_path();  // "/a/b/" names "/a/b"
    // "/home/a/" is "/home/a" by now, so it equals that home and gives "/home/a/Pictures".
    if (!home.empty() && dir == home.lexically_normal()) return fallback;
    if (dir == dir.root_path()) return fallback;
    return dir;
}

std::filesystem::path PicturesFolder::Find() {
    return Choose(Process::Capture({"xdg-user-dir", "PICTURES"}), Home());
}

}  // namespace madobe
