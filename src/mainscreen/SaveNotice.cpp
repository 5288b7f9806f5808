/*
 * Watches the store's trouble state on each update and turns its changes into pending flags, which
 * are then spoken through the shared dialog one at a time. Start takes over the store's word on a
 * restored backup or a fresh start; Update adds outages and recoveries. A flag stays set until the
 * dialog is free, so a notice is delayed rather than lost, unless an opposite change makes it
 * stale first.
 */
#include "mainscreen/SaveNotice.hpp"

#include <cmath>
#include "core/Texts.hpp"

#include "mainscreen/Message.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"

namespace madobe {

namespace {

// the first line of the notice: why, short enough for one line of the dialog
const char* Reason(SaveTrouble trouble) {
    switch (trouble) {
        case SaveTrouble::ReadOnly:
            return "save.reason.read_only";
        case SaveTrouble::DiskFull:
            return "save.reason.disk_full";
        case SaveTrouble::Locked:
            return "save.reason.locked";
        case SaveTrouble::NoFolder:
            return "save.reason.no_folder";
        case SaveTrouble::Unreadable:
            return "save.reason.unreadable";
        case SaveTrouble::None:
        case SaveTrouble::Other:
            break;
    }
    return "save.reason.other";
}

}  // namespace

std::string SaveNotice::TroubleTitle() { return Texts::Get("save.trouble.title"); }

// An unread save overrides the trouble passed in: the text then gives the unreadable reason
// whatever `trouble` says.
std::string SaveNotice::TroubleText(SaveTrouble trouble, bool unread) {
    if (unread) {
        return Texts::Format("save.trouble.unread", {{"reason", Texts::Get(Reason(SaveTrouble::Unreadable))}});
    }
    return Texts::Format("save.trouble.text", {{"reason", Texts::Get(Reason(trouble))}});
}

std::string SaveNotice::SavedAgainTitle() { return Texts::Get("save.again.title"); }

std::string SaveNotice::SavedAgainText() { return Texts::Get("save.again.text"); }

std::string SaveNotice::RestoredTitle() { return Texts::Get("save.restored.title"); }

std::string SaveNotice::RestoredText(double ageSeconds) {
    std::string age;
    // A negative age, as after a clock set back, counts as 0. Units round down: 3599 s is 59
    // minutes, 7260 s is 121 minutes and so 2 hours, and 1440 minutes make 1 day.
    const double minutes = std::floor(std::max(0.0, ageSeconds) / 60);
    if (minutes < 1) {
        age = Texts::Get("save.age.now");
    } else if (minutes < 60) {
        age = Texts::Format("save.age.minutes", {{"n", std::to_string(static_cast<long long>(minutes))}});
    } else if (minutes < 60 * 24) {
        age = Texts::Format("save.age.hours", {{"n", std::to_string(static_cast<long long>(minutes / 60))}});
    } else {
        age = Texts::Format("save.age.days", {{"n", std::to_string(static_cast<long long>(minutes / (60 * 24)))}});
    }
    return Texts::Format("save.restored.text", {{"age", age}});
}

std::string SaveNotice::StartedOverTitle() { return Texts::Get("save.started_over.title"); }

std::string SaveNotice::StartedOverText() {
    return Texts::Get("save.started_over.text");
}

void SaveNotice::Start() {
    const KeyValueStore& store = World::Current().store();
    restoredPending_ = store.restoredBackup().has_value();
    startedOverPending_ = store.startedOver();
}

// Without a dialog this answers false, which keeps the notices pending; a dialog whose `all`
// object is unset or gone counts as free.
bool SaveNotice::DialogFree() const {
    const Message* dialog = message.Get();
    if (!dialog) return false;
    const GameObject* shown = dialog->all.Get();
    return !shown || !shown->activeSelf();
}

void SaveNotice::Update() {
    sinceStart_ += World::Current().clock().unscaledDeltaTime();
    const KeyValueStore& store = World::Current().store();
    const SaveTrouble now = store.trouble();
    // Only the step from no trouble to trouble counts, so a reason that changes mid-outage raises
    // no second notice. Good news still waiting is dropped, as it no longer holds.
    if (now != SaveTrouble::None && told_ == SaveTrouble::None) {
        troublePending_ = true;
        againPending_ = false;
        told_ = now;
    } else if (now == SaveTrouble::None && told_ != SaveTrouble::None) {
        // an outage the player never heard of needs no good news either
        againPending_ = !troublePending_;
        troublePending_ = false;
        told_ = SaveTrouble::None;
    }
    // The changes above are tracked even while the dialog is busy; an outage that starts and ends
    // in that time leaves nothing to say.
    if (sinceStart_ < kQuietStart || !DialogFree()) return;
    Message* dialog = message.Get();
    if (startedOverPending_) {
        startedOverPending_ = false;
        dialog->MessagePrint(StartedOverTitle(), StartedOverText());
    } else if (restoredPending_) {
        restoredPending_ = false;
        const double age = Clock::UtcNow().SecondsSince(*store.restoredBackup());
        dialog->MessagePrint(RestoredTitle(), RestoredText(age));
    } else if (troublePending_) {
        troublePending_ = false;
        // The reason is read afresh, so a notice that had to wait names the present trouble.
        dialog->MessagePrint(TroubleTitle(), TroubleText(store.trouble() == SaveTrouble::None ? told_ : store.trouble(),
                                                          store.unread()));
    } else if (againPending_) {
        againPending_ = false;
        dialog->MessagePrint(SavedAgainTitle(), SavedAgainText());
    }
}

}  // namespace madobe
