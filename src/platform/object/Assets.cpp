#include "platform/object/Assets.hpp"

#include <cstdlib>
#include <system_error>

namespace madobe {

namespace {
std::filesystem::path& Override() {
    static std::filesystem::path root;
    return root;
}

#ifndef MADOBE_DATA_FROM_BIN
#define MADOBE_DATA_FROM_BIN "../share/madobe"
#endif

bool HasTables(const std::filesystem::path& root) {
    std::error_code ec;
    return std::filesystem::is_directory(root / "tables", ec);
}

// The installed data from the program's folder; a build folder (it has CMakeCache.txt) has no
// install beside it, only its link to the source tree's assets.
std::filesystem::path Found() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    const std::filesystem::path folder = exe.parent_path();
    const std::filesystem::path installed = (folder / MADOBE_DATA_FROM_BIN).lexically_normal();
    if (HasTables(installed)) return installed;
    if (std::filesystem::exists(folder / "CMakeCache.txt", ec) && HasTables(folder / "assets")) return folder / "assets";
    return installed;  // where it belongs, for the message that it is missing
}
}  // namespace

std::filesystem::path Assets::Root() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("MADOBE_ASSETS"); env && *env) return env;
    static const std::filesystem::path found = Found();
    return found;
}

std::filesystem::path Assets::Path(const std::string& relative) { return Root() / relative; }

void Assets::SetRoot(std::filesystem::path root) { Override() = std::move(root); }

std::optional<std::string> Assets::Missing() {
    const std::filesystem::path root = Root();
    if (HasTables(root)) return std::nullopt;
    const char* env = std::getenv("MADOBE_ASSETS");
    if (Override().empty() && env && *env)
        return "the game's data is missing: MADOBE_ASSETS names " + root.string() + ", which has no tables folder";
    return "the game's data is missing: nothing at " + root.string() +
           " (install the madobe-data package, or set MADOBE_ASSETS to the assets folder)";
}

}  // namespace madobe
