#pragma once

#include <string>

#include "core/GameManager.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace madobe {

// The ranges the game itself writes, checked on the live state and on the save.
class SaveRanges {
public:
    static std::string Check(const GameManager& gm);
    static std::string CheckStore(const KeyValueStore& store);
};

}  // namespace madobe
