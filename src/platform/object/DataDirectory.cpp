/*
 * Holds one process-wide folder path, set and read through Chosen, and works out a default from
 * the environment without storing it.
 */
#include "platform/object/DataDirectory.hpp"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/object/HomeFolder.hpp"

namespace madobe {

namespace {
std::filesystem::path& Chosen() {
    static std::filesystem::path dir;
    return dir;
}
}  // namespace

std::filesystem::path DataDirectory::Default(std::string_view appName) {
    const std::filesystem::path name(appName);
    // An empty XDG_DATA_HOME counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / name;
    if (const std::filesystem::path home = HomeFolder::Path(); !home.empty()) return home / ".local" / "share" / name;
    // no home at all: beside where the game was started, if that folder is still there
    const std::filesystem::path beside(std::string(appName) + "-data");
    // With an error code, current_path reports a deleted working folder instead of throwing, and
    // the bare relative name is returned.
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    return ec ? beside : here / beside;
}

std::filesystem::path DataDirectory::Path() { return Chosen(); }

void DataDirectory::Set(std::filesystem::path dir) { Chosen() = std::move(dir); }

}  // namespace madobe
