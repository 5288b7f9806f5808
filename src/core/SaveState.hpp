#pragma once

#include <array>
#include <string>

#include "core/GameNumbers.hpp"

namespace madobe {

class KeyValueStore;

// One cactus slot of the sill. Each field's comment names its key, which keeps the name the
// save has always used (SaveKeys; the slot's number follows it: PICT3).
struct CactusSlot {
    static constexpr float kSownSize = 0.3f;      // a new seed's cactus
    static constexpr float kOffshootSize = 0.1f;  // a new offshoot's
    static constexpr float kMaxSize = 2.0f;       // growth stops here
    static constexpr int kMaxLove = 9999;         // far beyond any kind's kobuki; a save holds no more

    int kind = 0;         // PICT (種の絵): the kind, a row of the cactus catalogue (and its pictures)
    float x = 0;          // X, Y: where the plant stands on the sill
    float y = 0;
    float size = 0;       // SIZE_NOW: the cactus's size ("サイズ：…ｃｍ"), drawn at DrawnScale(size)
    int stage = 0;        // KIND: growth stage (Stage::); kEmpty is a free slot
    std::string grownAt;  // TIME: timestamp text of the last growth step, "" for none
    int love = 0;         // LOVE: care received; the kind's kobuki of it makes the cactus flower
    bool rare = false;    // REA (レア): the rare variant (own pictures, ten times the price)

    // what a sale or removal leaves: no plant; love and the rare flag stay until the slot is
    // filled again, and so does the stored TIME
    void Empty();
};

// Everything the game remembers, as a value. Load reads every key once, repairing values the
// game never writes; the Write* calls put the keys of one save into the store in the order
// that save has always written them, without committing (SaveKeeper's saves commit).
struct SaveState {
    int money = 0;                    // MONEY
    int water = 0;                    // WATER: the level, 0-4 as labelled; a dry spell takes it below 0
    int pot = 0;                      // POTTED: the pot chosen, 0-38
    int sound = 0;                    // VOL: the sound switch, 1 on, 0 off
    std::array<CactusSlot, kSlots> slots{};
    std::array<int, kItems> items{};  // ITEM: per item slot (ItemSlot::), 1 owned or in effect
    std::string wateredAt;            // WATER_TIME: timestamp text of the last watering, "" for never
    std::string rewardTakenAt;        // ADS: of the last advert reward taken
    std::string jobPaidAt;            // HORI: of the last job pay collected
    std::string bonusPaidAt;          // BONUS: of the last observation bonus paid, "" for none yet
    int launched = 0;                 // SYOKAI (初回): 0 until the first start-up has run

    static SaveState Load(const KeyValueStore& store);

    // every slot's PICT KIND X Y SIZE_NOW LOVE REA, the ITEMs, then MONEY (at most the wallet's cap)
    void WriteAll(KeyValueStore& store);
    void WriteXY(KeyValueStore& store, int slot) const;
    void WriteSize(KeyValueStore& store, int slot) const;
    void WriteKind(KeyValueStore& store, int slot) const;
    static void WriteTime(KeyValueStore& store, int slot, const std::string& moment);
    void WriteVol(KeyValueStore& store) const;
    void WriteWater(KeyValueStore& store) const;  // WATER_TIME, then WATER
    void WritePotted(KeyValueStore& store) const;  // POTTED, then MONEY uncapped
    void WriteMoney(KeyValueStore& store);         // MONEY, at most the wallet's cap
    void WriteAds(KeyValueStore& store) const;
    void WriteHori(KeyValueStore& store) const;
    void WriteSyokai(KeyValueStore& store) const;
    void WriteLove(KeyValueStore& store, int slot) const;
    void WriteBonus(KeyValueStore& store) const;
};

}  // namespace madobe
