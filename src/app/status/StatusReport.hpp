#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/SaveState.hpp"
#include "core/saboten.hpp"
#include "platform/time/DateTime.hpp"

namespace madobe {

// What `madobe --status` tells a player about their sill without opening the game: the same
// rules the game applies at its next start (the water falls a level a day since the watering,
// grown cacti wither once it falls below 0, the daily rewards wait a day), read off the save.
struct StatusReport {
    struct Plant {
        int slot = 0;
        std::string name;
        float size = 0;
        int stage = 0;
        bool flowering = false;
        bool rare = false;
    };

    DateTime now;
    int money = 0;
    bool watered = false;                 // ever; the level and its drops count from the watering
    int water = 0;                        // the level the next start will show
    std::optional<DateTime> nextDrop;     // when it falls a level next
    std::optional<DateTime> withers;      // from when the grown cacti wither, unless watered first
    bool withersAtNextStart = false;      // the level is below 0 already and grown cacti wait
    bool bonusWaiting = false;            // the observation bonus comes with the next start
    std::optional<DateTime> bonusFrom;
    bool jobWaiting = false;
    std::optional<DateTime> jobFrom;
    bool advertWaiting = false;
    std::optional<DateTime> advertFrom;
    std::vector<Plant> plants;

    static StatusReport Of(const SaveState& state, const saboten& kinds, DateTime now);

    std::string Text() const;  // the player's words, in Japanese, local times
    std::string Json() const;  // the same for scripts: UTC times in ISO 8601
};

}  // namespace madobe
