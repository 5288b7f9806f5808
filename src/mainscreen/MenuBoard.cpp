/*
 * Handles the menu board's buttons. Most play a sound through GamePlay, then switch on a panel,
 * slide the board or change a setting. The sowing list is filled directly, while the pot panel,
 * shop and share raise events for listeners elsewhere. Missing scene references are skipped, so a
 * button may just click.
 */
#include "mainscreen/MenuBoard.hpp"

#include "cacti/Tanemaki.hpp"
#include "core/GameLayout.hpp"
#include "core/GameManager.hpp"
#include "core/GameNumbers.hpp"
#include "core/SceneRefs.hpp"
#include "core/Texts.hpp"
#include "mainscreen/GamePlay.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {

namespace {

using GameLayout::kMenuClosedY;
using GameLayout::kMenuOpenY;

constexpr float kSlide = 1.0f;  // the board slides for a second

}  // namespace

void MenuBoard::SE(int num) {
    if (GamePlay* sounds = play.Get()) sounds->SE(num);
}

void MenuBoard::Language() {
    SE(SoundEffect::kTap);
    // Any current language other than Japanese leads back to Japanese.
    Texts::Choose(Texts::Current() == madobe::Language::Japanese ? madobe::Language::English
                                                                   : madobe::Language::Japanese);
}

void MenuBoard::MenuOpen() {
    SE(SoundEffect::kConfirm);
    GameObject* board = menuboad.Get();
    if (!board) return;
    Transform& t = board->transform();
    // Only a board exactly at kMenuClosedY opens; one that is open or still sliding is sent to the
    // closed position, the reverse of how GamePlay::StateTable treats a panel in mid-slide.
    const float to = t.localPosition.y != kMenuClosedY ? kMenuClosedY : kMenuOpenY;
    TweenService::Get().MoveLocalY(t, to, kSlide);
}

void MenuBoard::TanemakiSelect() {
    SE(SoundEffect::kConfirm);
    SetActive(tanemaki, true);
    if (Tanemaki* list = sow.Get()) list->NodeCriate();
}

void MenuBoard::PottedSelect() {
    SE(SoundEffect::kConfirm);
    SetActive(potted, true);
    pottedOpened.Invoke();
}

void MenuBoard::ShopSelect() {
    SE(SoundEffect::kConfirm);
    SetActive(shop, true);
    shopOpened.Invoke();
}

void MenuBoard::SodatekataSelect() {
    SE(SoundEffect::kConfirm);
    SetActive(howto, true);
}

// The board is sent straight to its closed position; MenuOpen would instead open a board that is
// already closed.
void MenuBoard::Share() {
    // the board leaves the picture before the capture
    if (GameObject* board = menuboad.Get())
        TweenService::Get().MoveLocalY(board->transform(), kMenuClosedY, 0.01f);
    SE(SoundEffect::kConfirm);
    shareAsked.Invoke();
}

void MenuBoard::Vol() {
    SE(SoundEffect::kConfirm);
    GameManager* gm = game.Get();
    if (!gm) return;
    // Any nonzero value counts as on and becomes 0; 0 becomes 1. The change comes before the
    // volume and VolSave so that both follow the new value.
    gm->state.sound = gm->state.sound != 0 ? 0 : 1;
    if (AudioSource* player = gm->audioSource.Get()) player->SetVolume(gm->state.sound != 0 ? 1.0f : 0.0f);
    gm->saves.VolSave();
}

void MenuBoard::OnMaus(GameObject& obj) {
    // The target is a fixed 1.08, not a factor on the current scale, so repeated entries do not
    // make the button grow further.
    TweenService::Get().Scale(obj.transform(), {1.08f, 1.08f, 0}, 0.5f).SetEase(Ease::OutElastic);
}

void MenuBoard::OutMaus(GameObject& obj) {
    TweenService::Get().Scale(obj.transform(), {1, 1, 0}, 0.5f).SetEase(Ease::OutElastic);
}

}  // namespace madobe
