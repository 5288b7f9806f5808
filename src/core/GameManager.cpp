/*
 * Guards reads of the cactus catalogue, derives the sowable kinds from the items owned, and ties
 * the saves to the frame loop and to quitting.
 */
#include "core/GameManager.hpp"

#include <string>

#include "platform/log/Log.hpp"
#include "platform/object/World.hpp"

namespace madobe {

const saboten::Param* GameManager::Kind(int k) const {
    if (!SabotenData || SabotenData->sheets.empty()) return nullptr;
    const auto& list = SabotenData->sheets[0].list;
    if (k < 0 || k >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(k)];
}

void GameManager::SoilSet() {
    const saboten* kinds = SabotenData.get();
    if (!kinds || kinds->sheets.empty() ||
        kinds->sheets[0].list.size() < static_cast<std::size_t>(SABOTEN_MAX)) {
        Log::Error("GameManager: SabotenData needs " + std::to_string(SABOTEN_MAX) +
                   " kinds in its first sheet");
    } else {
        // This only sets flags: a kind whose soil is not owned, or whose soil number is outside
        // the item slots, keeps the flag it had.
        for (int k = 0; k < SABOTEN_MAX; ++k) {
            const int s = kinds->sheets[0].list[k].soil;
            if (s >= 0 && s < kItems && state.Item[s] == 1) seed_get[k] = 1;
        }
    }
    pictures.ShowSoil(state.Item);
}

void GameManager::Update() {
    // a loop asleep between frames wakes for the save
    World::Current().WakeWithin(saves.Autosave(World::Current().clock().deltaTime()));
}

void GameManager::OnApplicationQuit() {
    // The bonus comes before the save so that money it adds is in what gets written.
    startUp_.PayDueBonus(wallet);
    saves.AllSave();
}

}  // namespace madobe
