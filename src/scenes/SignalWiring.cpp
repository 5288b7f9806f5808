/*
 * Joins the game manager's events to sounds, notices and label updates on the main screen, and
 * gives the manager two functions for finding plants. Nearly all of this is small lambdas that
 * look up the live controller when called and do nothing if there is none. Wire adds listeners and
 * removes none, so it is meant to run once for a manager; a second run would double the sounds and
 * notices.
 */
#include "scenes/SignalWiring.hpp"

#include <string>

#include "cacti/Tane.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/GameManager.hpp"
#include "core/Texts.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/MenuBoard.hpp"
#include "platform/object/World.hpp"
#include "mainscreen/Message.hpp"
#include "mainscreen/RefusalCue.hpp"

namespace madobe {

namespace {

void Sound(int n) {
    if (GamePlay* play = GamePlay::Instance()) play->SE(n);
}

void Notice(const std::string& title, const std::string& text) {
    if (Message* message = Message::Instance()) message->MessagePrint(title, text);
}

// A plain function without parameters, so sillChanged can take it as a listener directly.
void Plates() {
    if (GamePlay* play = GamePlay::Instance()) play->PrintText();
}

}  // namespace

void SignalWiring::Wire(GameManager& manager) {
    SillEvents& on = manager.events;
    on.plantRestored.AddListener([](int slot) {
        if (Tanemaki* sow = Tanemaki::Instance()) sow->SabotenRestore(slot);
    });
    on.driedOut.AddListener([] {
        Sound(SoundEffect::kWitherDry);
        Notice(Texts::Get("notice.withered.title"), Texts::Get("notice.too_dry.text"));
    });
    on.firstLaunch.AddListener([] {
        if (MenuBoard* menu = World::Current().FindFirst<MenuBoard>()) menu->SodatekataSelect();
    });
    on.bonusCounted.AddListener([] { Sound(SoundEffect::kConfirm); });
    on.bonusPaid.AddListener([](int n) {
        Notice(Texts::Get("notice.bonus.title"), Texts::Format("notice.bonus.text", {{"n", std::to_string(n)}}));
    });
    on.sillChanged.AddListener(Plates);
    on.seedBought.AddListener([] { Sound(SoundEffect::kConfirm); });
    on.sowingClosed.AddListener([] { Sound(SoundEffect::kConfirm); });
    // The sound answers a refusal even when no row is given; the cue needs a row to play on.
    on.seedRefused.AddListener([](GameObject* row, const std::string& why) {
        Sound(SoundEffect::kRefuse);
        if (RefusalCue* cue = RefusalCue::Instance(); cue && row) cue->Refuse(*row, why);
    });
    on.actionTapped.AddListener([] { Sound(SoundEffect::kTap); });
    on.plantLeaving.AddListener([] { Sound(SoundEffect::kSell); });
    on.flowered.AddListener(
        [] { Notice(Texts::Get("notice.flower.title"), Texts::Get("notice.flower.text")); });

    // Hands out a pointer to the sowing controller's own list, not a copy. It is good only as long
    // as that controller lives, so ask again instead of keeping it; null means there is no sowing
    // controller.
    manager.plants.list = []() -> std::vector<Ref<GameObject>>* {
        Tanemaki* sow = Tanemaki::Instance();
        return sow ? &sow->PlantList : nullptr;
    };
    // The slot is the number on the plant's Tane; -1 stands for an object that has none.
    manager.plants.slotOf = [](const GameObject& plant) {
        const Tane* tane = plant.GetComponent<Tane>();
        return tane ? tane->number : -1;
    };
}

}  // namespace madobe
