#include "platform/object/Assets.hpp"

#include <cstdlib>
#include <system_error>

namespace madobe {

namespace {
std::filesystem::path& Override() {
    static std::filesystem::path root;
    return root;
}

bool HasTables(const std::filesystem::path& root) {
    std::error_code ec;
    return std::filesystem::is_directory(root / "tables", ec);
}

// The installed data from the program's folder; a build folder (it has CMakeCache.txt) has no
// install beside it, only its link to the source tree's assets.
std::filesystem::path Found(const std::filesystem::path& fromProgram) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    const std::filesystem::path folder = exe.parent_path();
    const std::filesystem::path installed = (folder / fromProgram).lexically_normal();
    if (!fromProgram.empty() && HasTables(installed)) return installed;
    if (std::filesystem::exists(folder / "CMakeCache.txt", ec) && HasTables(folder / "assets")) return folder / "assets";
    return fromProgram.empty() ? folder / "assets" : installed;  // where it belongs, for the message that it is missing
}

// what the app said, and the folder found from it; set once at start-up, before any load
struct Configured {
    Assets::Places places;
    std::filesystem::path found;
    bool set = false;
};
Configured& Said() {
    static Configured said;
    return said;
}

const char* Variable() {
    const std::string& name = Said().places.variable;
    if (name.empty()) return nullptr;
    const char* value = std::getenv(name.c_str());
    return value && *value ? value : nullptr;
}
}  // namespace

void Assets::Configure(Places places) {
    Configured& said = Said();
    said.found = Found(places.installed);
    said.places = std::move(places);
    said.set = true;
}

std::filesystem::path Assets::Root() {
    if (!Override().empty()) return Override();
    if (const char* env = Variable()) return env;
    if (Said().set) return Said().found;
    static const std::filesystem::path found = Found({});
    return found;
}

std::filesystem::path Assets::Path(const std::string& relative) { return Root() / relative; }

void Assets::SetRoot(std::filesystem::path root) { Override() = std::move(root); }

std::optional<std::string> Assets::Missing() {
    const std::filesystem::path root = Root();
    if (HasTables(root)) return std::nullopt;
    const Places& places = Said().places;
    if (Override().empty() && Variable())
        return "the game's data is missing: " + places.variable + " names " + root.string() +
               ", which has no tables folder";
    std::string message = "the game's data is missing: nothing at " + root.string();
    if (!places.remedy.empty()) message += " (" + places.remedy + ")";
    return message;
}

}  // namespace madobe
