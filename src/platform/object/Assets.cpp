#include "platform/object/Assets.hpp"

#include <cstdlib>

namespace madobe {

namespace {
std::filesystem::path& Override() {
    static std::filesystem::path root;
    return root;
}
}  // namespace

std::filesystem::path Assets::Root() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("MADOBE_ASSETS"); env && *env) return env;
#ifdef MADOBE_SOURCE_ASSETS
    return MADOBE_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

std::filesystem::path Assets::Path(const std::string& relative) { return Root() / relative; }

void Assets::SetRoot(std::filesystem::path root) { Override() = std::move(root); }

}  // namespace madobe
