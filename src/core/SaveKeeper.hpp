#pragma once

#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/time/DateTime.hpp"

namespace madobe {

struct CactusSlot;
struct SaveState;
struct SillPlants;
class SillPictures;

// The save operations. Other controllers change the state and then call the matching save,
// which writes that save's keys in the order it has always written them and commits. An
// autosave rewrites the whole state once a second.
class SaveKeeper {
public:
    SaveKeeper(SaveState& state, const SillPlants& plants, SillPictures& pictures)
        : state_(state), plants_(plants), pictures_(pictures) {}
    SaveKeeper(const SaveKeeper&) = delete;
    SaveKeeper& operator=(const SaveKeeper&) = delete;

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
    // A new plant takes the slot: its entries become `cactus` and its TIME key empties (a new
    // plant's clock starts when it first runs, not from an earlier plant's). No commit: the
    // AllSave that follows commits it.
    void Plant(int slot, const CactusSlot& cactus);

    // Counts a frame's time off the next autosave and runs it when due; returns the seconds
    // left to the next one.
    float Autosave(float deltaTime);

    DateTime lastDateTime;  // the last watering, set by WaterSave
    float time = 1;         // seconds to the next autosave
    float maxTime = 1;

private:
    SaveState& state_;
    const SillPlants& plants_;
    SillPictures& pictures_;
};

}  // namespace madobe
