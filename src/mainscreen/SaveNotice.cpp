#include "mainscreen/SaveNotice.hpp"

#include <cmath>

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
            return "保存先が書き込み禁止のため、";
        case SaveTrouble::DiskFull:
            return "ディスクがいっぱいのため、";
        case SaveTrouble::Locked:
            return "ほかのソフトがセーブを使用中のため、";
        case SaveTrouble::NoFolder:
            return "保存先のフォルダがファイルのため、";
        case SaveTrouble::Unreadable:
            return "セーブデータを読み込めないため、";
        case SaveTrouble::None:
        case SaveTrouble::Other:
            break;
    }
    return "保存先に書き込めないため、";
}

}  // namespace

std::string SaveNotice::TroubleTitle() { return "セーブできません"; }

std::string SaveNotice::TroubleText(SaveTrouble trouble, bool unread) {
    if (unread) {
        return std::string(Reason(SaveTrouble::Unreadable)) +
               "\n今回の進み具合は保存されません。\n\nセーブデータはそのまま残してあります。";
    }
    return std::string(Reason(trouble)) + "\n進み具合を保存できません。\n\nこのまま遊べます。\n保存できたら、お知らせします。";
}

std::string SaveNotice::SavedAgainTitle() { return "セーブできました"; }

std::string SaveNotice::SavedAgainText() { return "進み具合をまた保存できるようになりました。"; }

std::string SaveNotice::RestoredTitle() { return "バックアップから戻しました"; }

std::string SaveNotice::RestoredText(double ageSeconds) {
    std::string age;
    const double minutes = std::floor(std::max(0.0, ageSeconds) / 60);
    if (minutes < 1) {
        age = "ついさっき";
    } else if (minutes < 60) {
        age = std::to_string(static_cast<long long>(minutes)) + "分前";
    } else if (minutes < 60 * 24) {
        age = std::to_string(static_cast<long long>(minutes / 60)) + "時間前";
    } else {
        age = std::to_string(static_cast<long long>(minutes / (60 * 24))) + "日前";
    }
    return "セーブデータが壊れていたので、\n" + age + "のバックアップから\n窓辺を元に戻しました。";
}

void SaveNotice::Start() {
    const KeyValueStore& store = World::Current().store();
    restoredPending_ = store.restoredBackup().has_value();
}

bool SaveNotice::DialogFree() const {
    const Message* message = Message::Instance();
    if (!message) return false;
    const GameObject* shown = message->all.Get();
    return !shown || !shown->activeSelf();
}

void SaveNotice::Update() {
    sinceStart_ += World::Current().clock().unscaledDeltaTime();
    const KeyValueStore& store = World::Current().store();
    const SaveTrouble now = store.trouble();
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
    if (sinceStart_ < kQuietStart || !DialogFree()) return;
    Message* message = Message::Instance();
    if (restoredPending_) {
        restoredPending_ = false;
        const double age = Clock::UtcNow().SecondsSince(*store.restoredBackup());
        message->MessagePrint(RestoredTitle(), RestoredText(age));
    } else if (troublePending_) {
        troublePending_ = false;
        message->MessagePrint(TroubleTitle(), TroubleText(store.trouble() == SaveTrouble::None ? told_ : store.trouble(),
                                                          store.unread()));
    } else if (againPending_) {
        againPending_ = false;
        message->MessagePrint(SavedAgainTitle(), SavedAgainText());
    }
}

}  // namespace madobe
