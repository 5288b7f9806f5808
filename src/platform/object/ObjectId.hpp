#pragma once

#include <cstdint>

namespace madobe {

// Index plus generation: a reused slot gets a new generation, so an old id never reaches the
// new object. Index starts at one so that zero can represent null.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    bool operator==(const ObjectId&) const = default;
};

}  // namespace madobe
