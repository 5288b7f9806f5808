#include "platform/object/DataDirectory.hpp"

#include <cstdlib>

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
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "madobe";
    return std::filesystem::current_path() / "madobe-data";
}

std::filesystem::path DataDirectory::Path() { return Chosen().empty() ? Default() : Chosen(); }

void DataDirectory::Set(std::filesystem::path dir) { Chosen() = std::move(dir); }

}  // namespace madobe
