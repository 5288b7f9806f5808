#include "scenes/SignalWiring.hpp"

#include "cacti/Tane.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/GameManager.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "mainscreen/RefusalCue.hpp"

namespace madobe {

void SignalWiring::Wire(GameManager& manager) {
    SillSignals& s = manager.signals;
    s.se = [](int n) {
        if (GamePlay* play = GamePlay::Instance()) play->SE(n);
    };
    s.money = [&manager](int amount) {
        if (amount > 0) {
            manager.wallet.Earn(amount);
        } else {
            manager.wallet.Spend(-amount);
        }
    };
    s.printText = [] {
        if (GamePlay* play = GamePlay::Instance()) play->PrintText();
    };
    s.sodatekataSelect = [] {
        if (GamePlay* play = GamePlay::Instance()) play->SodatekataSelect();
    };
    s.messagePrint = [](const std::string& tit, const std::string& tex) {
        if (Message* message = Message::Instance()) message->MessagePrint(tit, tex);
    };
    s.sabotenCriate_ = [](int slot) {
        if (Tanemaki* sow = Tanemaki::Instance()) sow->SabotenRestore(slot);
    };
    s.plantList = []() -> std::vector<Ref<GameObject>>* {
        Tanemaki* sow = Tanemaki::Instance();
        return sow ? &sow->PlantList : nullptr;
    };
    s.refuse = [](GameObject& row, const std::string& line) {
        if (RefusalCue* cue = RefusalCue::Instance()) cue->Refuse(row, line);
    };
    s.slotOf = [](const GameObject& plant) {
        const Tane* tane = plant.GetComponent<Tane>();
        return tane ? tane->number : -1;
    };
}

}  // namespace madobe
