#include "platform/share/DesktopShareService.hpp"

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>
#include <system_error>

#include "platform/log/Log.hpp"
#include "platform/share/PicturesFolder.hpp"
#include "platform/share/Process.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/DateTime.hpp"

namespace madobe {

namespace {

// The picture under a temporary name beside the target, renamed once whole: a full disk leaves
// no empty or cut-off picture behind.
bool CopyWhole(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec) {
    const std::filesystem::path partial = to.parent_path() / ("." + to.filename().string() + ".part");
    std::filesystem::remove(partial, ec);
    if (std::filesystem::copy_file(from, partial, std::filesystem::copy_options::none, ec)) {
        std::filesystem::rename(partial, to, ec);
        if (!ec) return true;
    }
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    return false;
}

}  // namespace

struct DesktopShareService::Lookup {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    std::filesystem::path folder;
};

DesktopShareService::DesktopShareService(std::string appName, std::shared_ptr<Clipboard> clipboard,
                                         FolderFinder pictures, Launcher launch,
                                         std::shared_ptr<const ClipboardKeeper> keeper)
    : name_(std::move(appName)),
      clipboard_(std::move(clipboard)),
      pictures_(pictures ? std::move(pictures) : FolderFinder(&PicturesFolder::Find)),
      launch_(launch ? std::move(launch) : Launcher(&Process::Start)),
      lookup_(std::make_shared<Lookup>()),
      keeper_(std::move(keeper)) {
    // detached: the thread holds its own share of the answer, so the game never waits for it
    std::thread([lookup = lookup_, find = pictures_] {
        std::filesystem::path folder = find();
        const std::lock_guard<std::mutex> lock(lookup->mutex);
        lookup->folder = std::move(folder);
        lookup->done = true;
        lookup->answered.notify_all();
    }).detach();
}

// The desktop's pictures folder; ~/Pictures while its answer is still on the way.
std::filesystem::path DesktopShareService::PicturesNow() {
    std::unique_lock<std::mutex> lock(lookup_->mutex);
    lookup_->answered.wait_for(lock, std::chrono::milliseconds(kLookupWaitMs), [this] { return lookup_->done; });
    if (lookup_->done) return lookup_->folder;
    lock.unlock();
    return PicturesFolder::Choose(std::nullopt, PicturesFolder::Home());
}

std::filesystem::path DesktopShareService::FreeName(const std::filesystem::path& folder, const std::string& appName) {
    const std::string stem = appName + "-" + Clock::UtcNow().ToLocalText("%Y%m%d-%H%M%S");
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

    std::filesystem::path folder = folder_;
    if (folder.empty()) {
        const std::filesystem::path pictures = PicturesNow();
        if (!pictures.empty()) folder = pictures / name_;
        // only the desktop's own answer is kept for later shares
        const std::lock_guard<std::mutex> lock(lookup_->mutex);
        if (lookup_->done) folder_ = folder;
    }
    std::error_code ec;
    if (folder.empty()) {
        receipt.problem = "no pictures folder is known";
    } else {
        std::filesystem::create_directories(folder, ec);
        const std::filesystem::path target = FreeName(folder, name_);
        if (!ec && CopyWhole(image, target, ec)) {
            receipt.picture = target;
            receipt.folder = folder;
            receipt.pictureSaved = true;
        } else {
            receipt.problem = "cannot copy the picture to " + target.string() + ": " + ec.message();
        }
    }

    const std::string shared = link.empty() ? text : text + " " + link;
    receipt.textCopied = clipboard_ && clipboard_->SetText(shared);
    if (!receipt.textCopied) {
        receipt.problem += std::string(receipt.problem.empty() ? "" : "; ") + "the clipboard did not take the text";
    } else {
        copied_ = shared;
    }
    // nothing will keep the clipboard once the game has closed: the text goes beside the picture
    if (keeper_ && receipt.pictureSaved && !keeper_->Available()) {
        std::filesystem::path note = receipt.picture;
        note.replace_extension(".txt");
        std::ofstream out(note, std::ios::binary);
        out << shared << '\n';
        if (out.flush()) {
            receipt.textFile = note;
        } else {
            Log::Error("share: cannot write the text to " + note.string());
        }
    }
    if (!receipt.problem.empty()) Log::Error("share: " + receipt.problem);
    if (receipt.pictureSaved) Log::Info("share: picture saved as " + receipt.picture.string());
    return receipt;
}

void DesktopShareService::Leaving() {
    // only while the clipboard still holds our text: something copied since is the player's
    if (!keeper_ || copied_.empty() || !clipboard_ || clipboard_->Text() != copied_) return;
    keeper_->Keep(copied_);
}

bool DesktopShareService::OpenFolder(const std::filesystem::path& folder) {
    // only a folder of ours that exists, named absolutely, so the file manager never reads it
    // as one of its options
    std::error_code ec;
    if (!folder.is_absolute() || !std::filesystem::is_directory(folder, ec)) return false;
    return launch_({"xdg-open", folder.string()});
}

}  // namespace madobe
