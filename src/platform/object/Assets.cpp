#include "platform/object/Assets.hpp"

#include <cstdlib>
#include <system_error>

namespace madobe {

namespace {
std::filesystem::path& Override() {
    static std::filesystem::path root;
    return root;
}

// An installed game keeps its files in <prefix>/share/madobe beside <prefix>/bin/madobe.
std::filesystem::path Installed() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    const std::filesystem::path share = exe.parent_path().parent_path() / "share" / "madobe";
    if (std::filesystem::is_directory(share / "tables", ec)) return share;
    return {};
}
}  // namespace

std::filesystem::path Assets::Root() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("MADOBE_ASSETS"); env && *env) return env;
    static const std::filesystem::path installed = Installed();
    if (!installed.empty()) return installed;
#ifdef MADOBE_SOURCE_ASSETS
    return MADOBE_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

std::filesystem::path Assets::Path(const std::string& relative) { return Root() / relative; }

void Assets::SetRoot(std::filesystem::path root) { Override() = std::move(root); }

}  // namespace madobe
