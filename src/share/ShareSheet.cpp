/*
 * Fills and shows the sheet for a finished share. Show keeps the receipt and turns it into
 * picture, date, text and the lines on where things went; OpenFolder later works from that kept
 * receipt, so it has a folder only after a Show. Toziru hides the sheet and lets go of the
 * picture.
 */
#include "share/ShareSheet.hpp"

#include "core/GameNumbers.hpp"
#include "core/Texts.hpp"
#include "core/SceneRefs.hpp"
#include "mainscreen/GamePlay.hpp"
#include "platform/log/Log.hpp"
#include "platform/share/PicturesFolder.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/tween/TweenService.hpp"
#include "platform/ui/Sprites.hpp"

namespace madobe {

void ShareSheet::SE(int n) {
    if (GamePlay* sounds = play.Get()) sounds->SE(n);
}

std::string ShareSheet::Readable(const std::filesystem::path& path) {
    const std::string home = PicturesFolder::Home().string();
    const std::string p = path.string();
    // The character after the home path must be a slash or the end. With home "/home/me",
    // "/home/me/Pictures" becomes "~/Pictures", but "/home/melon" starts with the same letters and
    // stays whole.
    if (!home.empty() && home != "/" && p.compare(0, home.size(), home) == 0 &&
        (p.size() == home.size() || p[home.size()] == '/'))
        return "~" + p.substr(home.size());
    return p;
}

void ShareSheet::Show(const ShareReceipt& receipt, const std::string& text) {
    receipt_ = receipt;
    if (Image* img = picture.Get()) {
        img->sprite = Sprites::LoadFile(receipt.picture);
        // When the file gives no sprite the image turns fully transparent, so no plain white box
        // is left on the card.
        img->color = img->sprite ? Color::White() : Color{1, 1, 1, 0};
    }
    SetText(date, Clock::UtcNow().ToLocalText("%Y.%m.%d"));  // the player's own day
    SetText(message, text);
    // the folder and the file on lines of their own, so a long folder never splits the name
    const bool away = receipt.place == PicturePlace::SharedAway;
    // A picture saved in a folder gives three lines: the phrase, the folder with a slash, the file
    // name. One that was shared away has no folder line.
    std::string where = Texts::Get(away ? "share.shared" : receipt.pictureSaved ? "share.saved" : "share.here") + "\n";
    if (receipt.place == PicturePlace::Downloads) where += Texts::Get("share.downloads") + "/\n";
    if (receipt.place == PicturePlace::Folder) where += Readable(receipt.picture.parent_path()) + "/\n";
    SetText(saved, where + receipt.picture.filename().string());
    // the same name as the picture: where the clipboard will not outlive the game
    SetText(copied, Texts::Get(!receipt.textCopied ? "share.not_copied"
                               : receipt.textFile.empty() ? "share.copied" : "share.copied_file"));
    if (Image* open = openFolder.Get()) open->gameObject().SetActive(receipt.folderOpens);
    gameObject().SetActive(true);
    if (Transform* b = board.Get()) {
        // Set back to 0.9 at every show, so the pop plays again and not just the first time.
        b->localScale = {0.9f, 0.9f, 1};
        TweenService::Get().Scale(*b, {1, 1, 1}, 0.3f).SetEase(Ease::OutBack);
    }
}

void ShareSheet::OpenFolder() {
    const std::shared_ptr<ShareService> service = ShareService::Installed();
    // No service and a folder that will not open end the same way: a log entry and the refusal
    // sound.
    if (!service || !service->OpenFolder(receipt_.folder)) {
        Log::Error("share: cannot show " + receipt_.folder.string() + " in the file manager");
        SE(SoundEffect::kRefuse);
        return;
    }
    SE(SoundEffect::kConfirm);
}

void ShareSheet::Toziru() {
    SE(SoundEffect::kTap);
    gameObject().SetActive(false);
    // the picture is on disk; the sheet need not hold its pixels
    if (Image* img = picture.Get()) img->sprite = nullptr;
}

}  // namespace madobe
