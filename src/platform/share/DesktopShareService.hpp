#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/share/Clipboard.hpp"
#include "platform/share/ShareService.hpp"

namespace madobe {

// Sharing on a desktop: the picture is copied into the player's pictures folder, under
// madobe/ with the date and time in its name, and the text goes to the clipboard, ready to
// paste wherever the player shares. The folder can be shown in the file manager.
class DesktopShareService : public ShareService {
public:
    using FolderFinder = std::function<std::filesystem::path()>;
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    explicit DesktopShareService(std::shared_ptr<Clipboard> clipboard, FolderFinder pictures = {},
                                 Launcher launch = {});

    ShareReceipt Share(const std::string& text, const std::string& link, const std::filesystem::path& image) override;
    bool OpenFolder(const std::filesystem::path& folder) override;

    // "madobe-20250301-091500.png", local time; "-2", "-3" … when that name is taken
    static std::filesystem::path FreeName(const std::filesystem::path& folder);

private:
    std::shared_ptr<Clipboard> clipboard_;
    FolderFinder pictures_;
    Launcher launch_;
    std::filesystem::path folder_;  // found on the first share
};

}  // namespace madobe
