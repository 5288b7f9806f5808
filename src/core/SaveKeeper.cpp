/*
 * Moves the sill's changes from the state into the store, each save writing its own keys and then
 * committing. Plant is the exception and leaves its changes uncommitted. Saves that take a slot or
 * a plant check the slot before indexing with it; a bad one is logged and nothing is written.
 */
#include "core/SaveKeeper.hpp"

#include <string>

#include "core/SaveState.hpp"
#include "core/SillPictures.hpp"
#include "core/SillPlants.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"

namespace madobe {

namespace {

KeyValueStore& Store() { return World::Current().store(); }

bool SlotOk(int slot, const char* save) {
    if (slot >= 0 && slot < kSlots) return true;
    Log::Error(std::string(save) + ": slot " + std::to_string(slot) + " is not 0-9");
    return false;
}

}  // namespace

void SaveKeeper::AllSave() {
    state_.WriteAll(Store());
    Store().Save();
}

void SaveKeeper::XYSave(Ref<GameObject> cactus) {
    GameObject* obj = cactus.Get();
    // A plant that is gone and one without a slot both end as -1, so one range check covers them.
    const int slot = obj ? plants_.SlotOf(*obj) : -1;
    if (slot < 0 || slot >= kSlots) {
        Log::Error("XYSave: not a plant with a slot of 0-9");
        return;
    }
    CactusSlot& s = state_.slots[static_cast<std::size_t>(slot)];
    s.TaneX = obj->transform().localPosition.x;
    s.TaneY = obj->transform().localPosition.y;
    state_.WriteXY(Store(), slot);
    Store().Save();
    pictures_.SortsPos();
}

void SaveKeeper::SizeSave(int slot, float scale) {
    if (!SlotOk(slot, "SizeSave")) return;
    state_.slots[static_cast<std::size_t>(slot)].TaneSizeNow = scale;
    state_.WriteSize(Store(), slot);
    Store().Save();
}

// Takes no stage, unlike SizeSave with its scale: the caller puts the new stage into the slot
// first.
void SaveKeeper::KindSave(int slot) {
    if (!SlotOk(slot, "KindSave")) return;
    state_.WriteKind(Store(), slot);
    Store().Save();
}

void SaveKeeper::TimeSave(int slot, DateTime moment) {
    if (!SlotOk(slot, "TimeSave")) return;
    // the slot's Times keeps the moment it was loaded with: only a restart reads it again
    SaveState::WriteTime(Store(), slot, moment.ToBinaryText());
    Store().Save();
}

void SaveKeeper::VolSave() {
    state_.WriteVol(Store());
    Store().Save();
}

void SaveKeeper::WaterSave() {
    // The clock is read once, so lastDateTime and the saved waterTime name the same moment.
    lastDateTime = Clock::UtcNow();
    state_.waterTime = lastDateTime.ToBinaryText();
    state_.WriteWater(Store());
    for (int i = 0; i < kSlots; ++i) state_.WriteLove(Store(), i);  // the care the watering gave
    Store().Save();
}

void SaveKeeper::PottedSave() {
    state_.WritePotted(Store());
    Store().Save();
}

void SaveKeeper::MoneySave() {
    state_.WriteMoney(Store());
    Store().Save();
}

void SaveKeeper::AdsSave() {
    state_.adsTime = Clock::UtcNow().ToBinaryText();
    state_.WriteAds(Store());
    Store().Save();
}

void SaveKeeper::HoriSave() {
    state_.horiTime = Clock::UtcNow().ToBinaryText();
    state_.WriteHori(Store());
    Store().Save();
}

void SaveKeeper::Plant(int slot, const CactusSlot& cactus) {
    if (!SlotOk(slot, "Plant")) return;
    CactusSlot& s = state_.slots[static_cast<std::size_t>(slot)];
    s = cactus;
    // Cleared after the copy, which would otherwise bring in the Times that cactus carries.
    s.Times.clear();
    SaveState::WriteTime(Store(), slot, "");
}

// With 0.25 left, a frame of 0.5 brings time to -0.25, saves and returns maxTime. The overshoot is
// dropped rather than carried over, so a long frame causes one save, not several in a row.
float SaveKeeper::Autosave(float deltaTime) {
    time -= deltaTime;
    if (time <= 0) {
        AllSave();
        time = maxTime;
    }
    return time;
}

}  // namespace madobe
