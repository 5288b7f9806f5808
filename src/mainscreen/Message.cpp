/*
 * Shows one dialog at a time and queues notices that arrive while it is up. MessagePrint and
 * MessageSelect fill the texts and end in PopIn; Toziru and SelectAnther end in Shrink, whose
 * delayed call runs Hidden. Hidden then shows the next queued notice or switches the dialog off.
 * The flag closing_ is what separates a dialog that is up from one on its way out.
 */
#include "mainscreen/Message.hpp"

#include "core/GameNumbers.hpp"
#include "core/Texts.hpp"
#include "core/SceneRefs.hpp"
#include "mainscreen/GamePlay.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {

namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

void Message::PlaySE(int num) {
    if (GamePlay* sounds = play.Get()) sounds->SE(num);
}

void Message::Start() {
    // Controllers start in no fixed order: a notice that start-up showed before this Start
    // (the withering at launch) must stay up.
    if (shown_) return;
    SetActive(all, false);
    SetActive(selectA, false);
    SetActive(selectB, false);
}

void Message::MessagePrint(const std::string& tit, const std::string& tex) {
    const GameObject* dialog = all.Get();
    // During a close the dialog is still active but counts as free, so the notice takes it over
    // and PopIn cancels the pending hide.
    if (dialog && dialog->activeSelf() && !closing_) {
        waiting_.push_back({tit, tex});
        return;
    }
    Show({tit, tex});
}

void Message::Show(const Notice& notice) {
    // The last message may have been a question, whose answer buttons would otherwise stay on
    // under a notice.
    SetActive(selectA, false);
    SetActive(selectB, false);
    SetActive(all, true);
    SetText(tittole, notice.tit);
    SetText(text, notice.tex);
    PopIn();
}

void Message::MessageSelect(const std::string& tit, const std::string& tex, const std::string& A,
                            const std::string& B) {
    // A question skips the queue and overwrites the texts on show. Notices already in waiting_
    // stay there and follow once the question is closed.
    SetActive(selectA, true);
    SetActive(selectB, true);
    SetText(txtA, A);
    SetText(txtB, B);
    SetActive(all, true);
    SetText(tittole, tit);
    SetText(text, tex);
    PopIn();
}

void Message::Toziru() {
    PlaySE(SoundEffect::kConfirm);
    Shrink();
}

void Message::SelectAnther(const std::string& A) {
    PlaySE(SoundEffect::kConfirm);
    if (A == "A") {
        const std::string label = txtA ? txtA->text : std::string();
        // The label on button A tells which question is open, so MessageSelect has to be given
        // these same Texts entries. A notice printed by a listener here is queued, as closing_ is
        // still false, and appears after the shrink.
        if (label == Texts::Get("ask.advert.yes")) advertAccepted.Invoke();
        if (label == Texts::Get("ask.job.yes")) jobAccepted.Invoke();
    }
    if (A == "B") Toziru();
    SetActive(selectA, false);
    SetActive(selectB, false);
    Shrink();
}

void Message::PopIn() {
    shown_ = true;
    closing_ = false;
    // A message shown while a close is still running stays up: the close's hide would
    // otherwise take it away 0.3 s after the close, before the player could read it.
    hide_.Kill();
    scale_.Kill();
    GameObject* board = boad.Get();
    if (!board) return;
    // The board starts from zero each time, so a message that replaces another pops in afresh.
    board->transform().localScale = {0, 0, 0};
    TweenService& tweens = TweenService::Get();
    scale_ = tweens.Sequence()
                 .Append(tweens.Scale(board->transform(), {1, 1, 0}, kPopSeconds))
                 .SetOwner(board->id());
}

void Message::Shrink() {
    TweenService& tweens = TweenService::Get();
    scale_.Kill();
    if (GameObject* board = boad.Get()) {
        scale_ = tweens.Sequence()
                     .Append(tweens.Scale(board->transform(), {0, 0, 0}, kPopSeconds))
                     .SetOwner(board->id());
    }
    // A second Shrink during a close restarts the wait, so one hide at most is pending.
    hide_.Kill();
    closing_ = true;
    const Ref<Message> self(this);
    // The delay equals the shrink's length, so Hidden runs when the board has shrunk away.
    hide_ = tweens.DelayedCall(
        kPopSeconds,
        [self] {
            if (Message* m = self.Get()) m->Hidden();
        },
        gameObject().id());
}

void Message::Hidden() {
    closing_ = false;
    if (waiting_.empty()) {
        SetActive(all, false);
        return;
    }
    // Copied out, since pop_front destroys the element a reference would point to. One notice is
    // taken per close, so three queued notices need three more closes.
    const Notice next = waiting_.front();
    waiting_.pop_front();
    Show(next);
}

}  // namespace madobe
