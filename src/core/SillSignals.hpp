#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"

namespace madobe {

// What core and cacti ask of the folders above them: the main screen's sounds, labels
// and notices, and the sowing controller's plants. The scene that builds the main screen sets
// each one (call down, signal up), so these folders never include the screens. A signal that
// is not set does nothing, as in a scene without that screen.
struct SillSignals {
    std::function<void(int n)> se;                    // GamePlay::SE
    std::function<void()> printText;                  // GamePlay::PrintText
    std::function<void()> sodatekataSelect;           // GamePlay::SodatekataSelect
    std::function<void(const std::string&, const std::string&)> messagePrint;  // Message::MessagePrint
    std::function<void(int slot)> sabotenCriate_;     // Tanemaki::SabotenCriate_
    std::function<std::vector<Ref<GameObject>>*()> plantList;  // Tanemaki::PlantList
    std::function<int(const GameObject&)> slotOf;     // a plant's Tane::number, -1 for no plant
    std::function<void(GameObject& row, const std::string& line)> refuse;  // RefusalCue::Refuse

    void SE(int n) const {
        if (se) se(n);
    }
    void PrintText() const {
        if (printText) printText();
    }
    void SodatekataSelect() const {
        if (sodatekataSelect) sodatekataSelect();
    }
    void MessagePrint(const std::string& tit, const std::string& tex) const {
        if (messagePrint) messagePrint(tit, tex);
    }
    void SabotenCriate_(int slot) const {
        if (sabotenCriate_) sabotenCriate_(slot);
    }
    // nullptr without a sowing controller
    std::vector<Ref<GameObject>>* PlantList() const { return plantList ? plantList() : nullptr; }
    int SlotOf(const GameObject& plant) const { return slotOf ? slotOf(plant) : -1; }
    void Refuse(GameObject& row, const std::string& line) const {
        if (refuse) refuse(row, line);
    }
};

}  // namespace madobe
