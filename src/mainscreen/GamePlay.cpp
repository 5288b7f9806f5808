/*
 * Runs the main screen's sliding panels, count and water plates, numbered sounds and job pay-out.
 * Start takes the audio source, schedules the pay-out if JobValues::coins holds earnings, and has
 * PrintText rerun on a language change. Slides and the pay-out go through TweenService, so
 * StateTable and Coins return before their effect is complete.
 */
#include "mainscreen/GamePlay.hpp"

#include <string>

#include "cacti/Tanemaki.hpp"
#include "core/GameLayout.hpp"
#include "core/GameManager.hpp"
#include "core/JobValues.hpp"
#include "core/SceneRefs.hpp"
#include "core/Texts.hpp"
#include "mainscreen/Message.hpp"
#include "mainscreen/WalletView.hpp"
#include "platform/log/Log.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {

namespace {

using GameLayout::kTableClosedX;
using GameLayout::kTableOpenX;

constexpr float kSlide = 1.0f;  // the side panels slide for a second

std::string WaterName(int water) {
    // A level outside kTooDry to kSoaked leaves the plate blank instead of asking Texts for a key
    // built from it.
    if (water < Water::kTooDry || water > Water::kSoaked) return "";
    return Texts::Get("water." + std::to_string(water));
}

}  // namespace

std::string GamePlay::N0(long long value) {
    const bool negative = value < 0;
    // Negating the lowest long long would overflow, so one is added before the negation and given
    // back as unsigned: -1234 becomes 1233, then 1234.
    std::string digits =
        std::to_string(negative ? -(value + 1) + 1ULL : static_cast<unsigned long long>(value));
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: with 1234567,
        // n is 7, so before i = 1 and i = 4, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

void GamePlay::Start() {
    SE_audioSource = Ref<AudioSource>(gameObject().GetComponent<AudioSource>());
    if (JobValues::coins > 0) Coins();
    // the plates' words follow a switch of language at once
    hook_.Listen([this] { PrintText(); });
}

AudioSource* GamePlay::Player() {
    // start-up may ask for a sound before this component's own Start has run
    if (!SE_audioSource) SE_audioSource = Ref<AudioSource>(gameObject().GetComponent<AudioSource>());
    return SE_audioSource.Get();
}

void GamePlay::SE(int num) {
    if (num < 0 || num >= static_cast<int>(se.size()) || !se[num]) {
        Log::Error("GamePlay.SE: no sound effect " + std::to_string(num));
        return;
    }
    if (AudioSource* player = Player()) player->PlayOneShot(se[num]);
}

void GamePlay::StateTable(int i) {
    SE(SoundEffect::kConfirm);
    if (i < 0 || i >= static_cast<int>(table.size()) || !table[i]) {
        Log::Error("GamePlay.StateTable: no panel " + std::to_string(i));
        return;
    }
    RectTransform& t = *table[i];
    // Only a panel exactly at kTableOpenX is sent back; at any other x, even halfway through a
    // slide, it heads for the open position.
    const float to = t.localPosition.x != kTableOpenX ? kTableOpenX : kTableClosedX;
    TweenService::Get().MoveLocalX(t, to, kSlide);
    // the chevron turns round with the slide: it points back the way the board will go
    if (i < static_cast<int>(tableArrow.size())) {
        if (Transform* arrow = tableArrow[static_cast<std::size_t>(i)].Get())
            TweenService::Get().Rotate(*arrow, to == kTableOpenX ? 180 : 0, kSlide);
    }
}

void GamePlay::PrintText() {
    const Tanemaki* list = sow.Get();
    // The count is refreshed even without a GameManager, while the money and water plates need
    // one.
    const long long plants = list ? static_cast<long long>(list->PlantList.size()) : 0;
    SetText(CountText, Texts::Format("plate.count", {{"n", N0(plants)}}));
    const GameManager* gm = game.Get();
    if (!gm) return;
    if (WalletView* money = wallet.Get()) money->Refresh();
    SetText(WaterText, WaterName(gm->state.water));
}

void GamePlay::StopEffects() {
    if (AudioSource* player = Player()) {
        player->Stop();
        // Stop leaves one-shots playing; a player that is switched off cuts them all
        if (player->enabled()) {
            player->SetEnabled(false);
            player->SetEnabled(true);
        }
    }
}

void GamePlay::Coins() {
    SE(SoundEffect::kConfirm);
    const Ref<GamePlay> self(this);
    TweenService::Get().DelayedCall(
        0.8f,
        [self] {
            if (!self) return;
            // The earnings are read when the delay ends, not when it is scheduled, so the notice
            // and the wallet use the same amount.
            const int earned = JobValues::coins;
            if (Message* notice = self->message.Get()) {
                notice->MessagePrint(Texts::Get("notice.pay.title"),
                                     Texts::Format("notice.pay.text", {{"n", std::to_string(earned)}}));
            }
            // Cleared so that the next Start does not pay the same earnings again.
            JobValues::coins = 0;
            // the pay and the day's stamp go into one commit
            if (GameManager* gm = self->game.Get()) {
                gm->wallet.Earn(earned);
                // False marks today's job as done, which DailyStatus then shows. It is set before
                // HoriSave so that the save sees both the flag and the pay.
                gm->hori = false;
                gm->saves.HoriSave();
            }
        },
        gameObject().id());
}

}  // namespace madobe
