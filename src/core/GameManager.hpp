#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameNumbers.hpp"
#include "core/SaveState.hpp"
#include "core/SillEvents.hpp"
#include "core/SillPlants.hpp"
#include "core/SingletonComponent.hpp"
#include "core/Wallet.hpp"
#include "core/potted.hpp"
#include "core/saboten.hpp"
#include "core/shop.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"

namespace madobe {

// The keeper of the save and the start-up that turns it and the time gone by into the running
// sill: the water's day change, the daily bonus and flags, withering, the restore of the saved
// cacti. Other controllers change `state` and then call the matching save, which writes that
// save's keys and commits. An autosave rewrites the whole state once a second.
class GameManager : public SingletonComponent<GameManager> {
public:
    static constexpr int SABOTEN_MAX = kKinds;  // サボテン: cactus kinds
    static constexpr int RESPAWN_TIME_WATER = 1;  // days per step of the water level

    SaveState state;
    // every change of state.money goes through here
    Wallet wallet{state};

    // set by the scene
    Ref<Image> pot;                                 // its picture is pots[state.potted]
    std::vector<std::shared_ptr<Sprite>> pots;      // by pot number, kPots
    std::vector<std::shared_ptr<Sprite>> shop;      // shop icons by item slot, kItems
    std::vector<std::shared_ptr<Sprite>> sandPict;  // 0 plain soil, 1-8 the sands of item slots 12-19
    // the catalogue tables, from CatalogueLoader (qualified: the fields share the types' names)
    std::shared_ptr<const saboten> SabotenData;
    std::shared_ptr<const madobe::potted> PottedNode;
    std::shared_ptr<const madobe::shop> ShopData;
    Ref<Image> SoilPict;  // its picture follows the sands owned
    Ref<GameObject> cat;  // at the window while the cat food is in effect
    // what start-up and the plants tell the screens above, and where the saves find the plants
    SillEvents events;
    SillPlants plants;

    DateTime lastDateTime;  // the last watering, set by WaterSave
    // decided at start-up only: the advert reward (Arubaito) and the digging job (hori) may be
    // taken today
    bool Arubaito = false;
    bool hori = false;
    std::array<int, kKinds> seed_get{};  // per kind: 1 = sowable; from the soils owned, never stored
    Ref<AudioSource> audioSource;        // this object's player; its volume follows state.vol
    float time = 1;                      // seconds to the next autosave
    float maxTime = 1;

    // row k of the cactus catalogue, nullptr past its end
    const saboten::Param* Kind(int k) const;

    // Each save writes its keys in this order and then commits.
    void AllSave();
    // the slot is the plant's Tane number; ends with SortsPos
    void XYSave(Ref<GameObject> cactus);
    void SizeSave(int slot, float scale);
    void TimeSave(int slot, DateTime moment);
    // a growth step's new stage: saved with the step's TIME and size, in the same commit
    void KindSave(int slot);
    void VolSave();
    void WaterSave();  // WATER_TIME, WATER, then every LOVE: the care a watering gives
    void PottedSave();
    void MoneySave();
    void AdsSave();
    void HoriSave();
    // Re-orders Tanemaki's PlantList by height, highest first, and the draw order with it.
    void SortsPos();
    // Sowable kinds from the soils owned, and the soil picture from the sands.
    void SoilSet();
    // A new plant takes the slot: its entries become `cactus` and its TIME key empties (a new
    // plant's clock starts when it first runs, not from an earlier plant's). No commit: the
    // AllSave that follows commits it.
    void Plant(int slot, const CactusSlot& cactus);

protected:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;  // a full save, so nothing waits for the next autosave

private:
    // one day of water loss; `care` on a day no earlier start-up counted
    void Day(bool care);
    void Bonus();

    bool bonusDue = false;  // counted and saved as paid; the money follows 0.8 s later
};

}  // namespace madobe
