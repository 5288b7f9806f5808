#include "platform/share/DesktopShareService.hpp"

#include <system_error>

#include "platform/log/Log.hpp"
#include "platform/share/PicturesFolder.hpp"
#include "platform/share/Process.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/DateTime.hpp"

namespace madobe {

namespace {

constexpr const char* kFolderName = "madobe";

}  // namespace

DesktopShareService::DesktopShareService(std::shared_ptr<Clipboard> clipboard, FolderFinder pictures,
                                         Launcher launch)
    : clipboard_(std::move(clipboard)),
      pictures_(pictures ? std::move(pictures) : FolderFinder(&PicturesFolder::Find)),
      launch_(launch ? std::move(launch) : Launcher(&Process::Start)) {}

std::filesystem::path DesktopShareService::FreeName(const std::filesystem::path& folder) {
    const std::string stem = std::string(kFolderName) + "-" + Clock::UtcNow().ToLocalText("%Y%m%d-%H%M%S");
    std::error_code ec;
    std::filesystem::path candidate = folder / (stem + ".png");
    for (int n = 2; std::filesystem::exists(candidate, ec) && n < 1000; ++n)
        candidate = folder / (stem + "-" + std::to_string(n) + ".png");
    return candidate;
}

ShareReceipt DesktopShareService::Share(const std::string& text, const std::string& link,
                                        const std::filesystem::path& image) {
    ShareReceipt receipt;
    receipt.picture = image;
    receipt.folder = image.parent_path();

    if (folder_.empty()) {
        const std::filesystem::path pictures = pictures_();
        if (!pictures.empty()) folder_ = pictures / kFolderName;
    }
    std::error_code ec;
    if (folder_.empty()) {
        receipt.problem = "no pictures folder is known";
    } else {
        std::filesystem::create_directories(folder_, ec);
        const std::filesystem::path target = FreeName(folder_);
        if (!ec && std::filesystem::copy_file(image, target, std::filesystem::copy_options::none, ec)) {
            receipt.picture = target;
            receipt.folder = folder_;
            receipt.pictureSaved = true;
        } else {
            receipt.problem = "cannot copy the picture to " + target.string() + ": " + ec.message();
        }
    }

    const std::string shared = link.empty() ? text : text + " " + link;
    receipt.textCopied = clipboard_ && clipboard_->SetText(shared);
    if (!receipt.textCopied) {
        receipt.problem += std::string(receipt.problem.empty() ? "" : "; ") + "the clipboard did not take the text";
    }
    if (!receipt.problem.empty()) Log::Error("share: " + receipt.problem);
    if (receipt.pictureSaved) Log::Info("share: picture saved as " + receipt.picture.string());
    return receipt;
}

bool DesktopShareService::OpenFolder(const std::filesystem::path& folder) {
    // only a folder of ours that exists, named absolutely, so the file manager never reads it
    // as one of its options
    std::error_code ec;
    if (!folder.is_absolute() || !std::filesystem::is_directory(folder, ec)) return false;
    return launch_({"xdg-open", folder.string()});
}

}  // namespace madobe
