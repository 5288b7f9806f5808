#include "platform/object/DataDirectory.hpp"

#include <cstdlib>
#include <system_error>

#include "platform/object/HomeFolder.hpp"

namespace madobe {

namespace {
std::filesystem::path& Chosen() {
    static std::filesystem::path dir;
    return dir;
}
}  // namespace

std::filesystem::path DataDirectory::Default() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "madobe";
    if (const std::filesystem::path home = HomeFolder::Path(); !home.empty()) return home / ".local" / "share" / "madobe";
    // no home at all: beside where the game was started, if that folder is still there
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path("madobe-data") : here / "madobe-data";
}

std::filesystem::path DataDirectory::Path() { return Chosen().empty() ? Default() : Chosen(); }

void DataDirectory::Set(std::filesystem::path dir) { Chosen() = std::move(dir); }

}  // namespace madobe
