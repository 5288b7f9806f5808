#pragma once

#include <array>
#include <string>

#include "core/GameNumbers.hpp"

namespace madobe {

class KeyValueStore;

// One cactus slot of the sill as the save holds it, under the names the save has always used.
struct CactusSlot {
    static constexpr float kSownSize = 0.3f;      // a new seed's cactus
    static constexpr float kOffshootSize = 0.1f;  // a new offshoot's
    static constexpr float kMaxSize = 2.0f;       // growth stops here
    static constexpr int kMaxLove = 9999;         // far beyond any kind's kobuki; a save holds no more

    int TanePict = 0;       // 種の絵: the kind, a row of the cactus catalogue (and its pictures)
    float TaneX = 0;        // where the plant stands on the sill
    float TaneY = 0;
    float TaneSizeNow = 0;  // the cactus's size ("サイズ：…ｃｍ"), drawn at DrawnScale(size)
    int TaneKind = 0;       // growth stage (Stage::); kEmpty is a free slot
    std::string Times;      // timestamp text of the last growth step, "" for none
    int Love = 0;           // care received; the kind's kobuki of it makes the cactus flower
    bool Rea = false;       // レア: the rare variant (own pictures, ten times the price)

    // what a sale or removal leaves: no plant; love and the rare flag stay until the slot is
    // filled again, and so does the stored TIME
    void Empty();
};

// Everything the game remembers, as a value. Load reads every key once, repairing values the
// game never writes; the Write* calls put the keys of one save into the store in the order
// that save has always written them, without committing (SaveKeeper's saves commit).
struct SaveState {
    int money = 0;
    int water = 0;   // the sill's water level, 0-4 as labelled; a dry spell takes it below 0
    int potted = 0;  // the pot chosen, 0-38
    int vol = 0;     // the sound switch: 1 on, 0 off
    std::array<CactusSlot, kSlots> slots{};
    std::array<int, kItems> Item{};  // per item slot (ItemSlot::): 1 owned or in effect
    std::string waterTime;  // timestamp text of the last watering, "" for never
    std::string adsTime;    // of the last advert reward taken
    std::string horiTime;   // of the last job pay collected
    std::string bonusTime;  // of the last observation bonus paid, "" for none yet
    int syokai = 0;         // 0 until the first start-up has run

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
