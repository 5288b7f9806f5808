/*
 * Runs a share over several frames. Share clears the old picture, asks for a screenshot and sets
 * the waiting flag; Update then checks for the file each frame and ends in Finish or, after the
 * time limit, in GiveUp. Finish composes the text, calls the installed share service and passes
 * its receipt to the sheet. The file's existence is the only sign that the capture is done.
 */
#include "share/ShareController.hpp"

#include <system_error>
#include "core/Texts.hpp"

#include "core/GameManager.hpp"
#include "core/GameNumbers.hpp"
#include "mainscreen/Message.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/DataDirectory.hpp"
#include "platform/object/ScreenCapture.hpp"
#include "platform/object/World.hpp"
#include "platform/share/ShareService.hpp"

namespace madobe {

namespace {

constexpr const char* kImage = "image.png";

}  // namespace

std::filesystem::path ShareController::ImagePath() { return DataDirectory::Path() / kImage; }

std::string ShareController::ShareText(const GameManager* gm) {
    std::string names;
    // Without a game the loop does not run at all, and the text falls back to "share.none".
    for (int slot = 0; gm && slot < kSlots; ++slot) {
        const CactusSlot& s = gm->state.slots[static_cast<std::size_t>(slot)];
        if (s.stage < Stage::kSeed) continue;  // an empty slot, whatever kind it held before
        const saboten::Param* row = gm->Kind(s.kind);
        // A kind the catalogue lacks is logged and left out, so one bad slot does not stop the
        // share.
        if (!row) {
            Log::Error("share: slot " + std::to_string(slot) + " holds kind " + std::to_string(s.kind) +
                       ", which the catalogue does not have");
            continue;
        }
        const std::string& name = Texts::Column(row->name, row->name_en, "saboten.json name " + std::to_string(row->id));
        // The joining word goes only between names: slots holding A, nothing and B give A,
        // "share.and", B.
        names = names.empty() ? name : names + Texts::Get("share.and") + name;
    }
    return Texts::Format("share.text", {{"names", names.empty() ? Texts::Get("share.none") : names}});
}

void ShareController::Share() {
    if (waiting_) {
        Log::Info("share: still waiting for the last picture");
        return;
    }
    // a stale picture of an earlier share must never be taken for this one
    std::error_code ec;
    // The error code overload does not throw, and a file that was not there to begin with is no
    // error.
    std::filesystem::remove(ImagePath(), ec);
    ScreenCapture::Get().CaptureScreenshot(kImage);
    waiting_ = true;
    waited_ = 0;
}

void ShareController::Update() {
    if (!waiting_) return;
    std::error_code ec;
    // The file is looked for before the time is counted, so a picture that turns up on the last
    // frame is still shared.
    if (std::filesystem::exists(ImagePath(), ec)) {
        waiting_ = false;
        Finish();
        return;
    }
    // Unscaled time keeps the limit in real seconds, whatever the game's time scale.
    waited_ += World::Current().clock().unscaledDeltaTime();
    if (waited_ >= kGiveUpSeconds) {
        waiting_ = false;
        GiveUp();
    }
}

void ShareController::Finish() {
    const std::string text = ShareText(game.Get());
    // The picture is already on disk at this point; with no service the player gets a notice and
    // the sheet stays closed.
    const std::shared_ptr<ShareService> service = ShareService::Installed();
    if (!service) {
        Log::Error("share: no share service is installed");
        if (Message* m = message.Get()) m->MessagePrint(Texts::Get("share.failed.title"), Texts::Get("share.no_service"));
        return;
    }
    const ShareReceipt receipt = service->Share(text, "", ImagePath());
    if (ShareSheet* s = sheet.Get()) s->Show(receipt, text);
}

void ShareController::GiveUp() {
    Log::Error("share: the screen capture did not write " + ImagePath().string() + " within " +
               std::to_string(static_cast<int>(kGiveUpSeconds)) + " s");
    if (Message* m = message.Get()) m->MessagePrint(Texts::Get("share.failed.title"), Texts::Get("share.no_picture"));
}

}  // namespace madobe
