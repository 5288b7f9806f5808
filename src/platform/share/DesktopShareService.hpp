#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/share/Clipboard.hpp"
#include "platform/share/ClipboardKeeper.hpp"
#include "platform/share/ShareService.hpp"

namespace madobe {

// Sharing on a desktop: the picture is copied into the player's pictures folder, in a folder
// named after the app and with the date and time in its name, and the text goes to the clipboard, ready to
// paste wherever the player shares. The folder can be shown in the file manager.
class DesktopShareService : public ShareService {
public:
    using FolderFinder = std::function<std::filesystem::path()>;
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // With a keeper, the shared text outlives the window: handed to the keeper at quit, or,
    // where the desktop has none, also written beside the picture. Without one (headless) the
    // clipboard is left as it is.
    // appName names the folder in the pictures folder and the pictures in it
    DesktopShareService(std::string appName, std::shared_ptr<Clipboard> clipboard, FolderFinder pictures = {},
                        Launcher launch = {}, std::shared_ptr<const ClipboardKeeper> keeper = {});

    ShareReceipt Share(const std::string& text, const std::string& link, const std::filesystem::path& image) override;
    bool OpenFolder(const std::filesystem::path& folder) override;
    void Leaving() override;

    // "<app>-20250301-091500.png", local time; "-2", "-3" … when that name is taken
    static std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& appName);

    // how long a share waits for the pictures folder still being looked up
    static constexpr int kLookupWaitMs = 50;

private:
    struct Lookup;
    std::filesystem::path PicturesNow();

    std::string name_;
    std::shared_ptr<Clipboard> clipboard_;
    FolderFinder pictures_;
    Launcher launch_;
    std::filesystem::path folder_;  // found on the first share
    // The desktop's answer is asked for on a helper thread when the service starts: a desktop
    // that does not answer must never hold up a frame.
    std::shared_ptr<Lookup> lookup_;
    std::shared_ptr<const ClipboardKeeper> keeper_;
    std::string copied_;  // the last text put on the clipboard
};

}  // namespace madobe
