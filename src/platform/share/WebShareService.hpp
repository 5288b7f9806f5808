#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "platform/share/ShareService.hpp"

namespace madobe {

// Sharing in a browser: the page's Web Share with the PNG where the browser has it; otherwise
// the picture is downloaded and the text copied to the clipboard. Either way the game's own
// share sheet then says where they went. The page provides Module.shareSheet (the web page).
class WebShareService : public ShareService {
public:
    // appName names the downloaded pictures
    explicit WebShareService(std::string appName) : name_(std::move(appName)) {}

    // the page's own copy of the picture, for the sheet to show; the player sees it in the
    // browser's downloads, which the sheet names in the player's language
    static constexpr const char* kDownloads = "/downloads";

    ShareReceipt Share(const std::string& text, const std::string& link, const std::filesystem::path& image) override;
    // a page cannot open the player's folders
    bool OpenFolder(const std::filesystem::path& folder) override { return false; }

private:
    std::string name_;
};

}  // namespace madobe
