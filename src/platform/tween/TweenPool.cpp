/*
 * Hands out record slots by index and takes them back, growing by a block of 256 when the free
 * list is empty. Both Take and Give reset the record but carry its generation over, since that is
 * what Live compares with a handle's.
 */
#include "platform/tween/TweenPool.hpp"

#include <algorithm>

namespace madobe {

TweenPool::TweenPool() = default;

TweenPool::~TweenPool() = default;

TweenRecord* TweenPool::Live(std::uint32_t index, std::uint32_t generation) {
    if (index == 0 || index >= blocks_.size() * kBlockSize) return nullptr;
    TweenRecord& r = At(index);
    return r.state == TweenState::Live && r.generation == generation ? &r : nullptr;
}

std::uint32_t TweenPool::Take() {
    if (free_.empty()) {
        // the first block adds indices 1 to 255, the second 256 to 511
        const auto first = static_cast<std::uint32_t>(blocks_.size() * kBlockSize);
        blocks_.push_back(std::make_unique<Block>());
        // room for every slot, so Give need not allocate
        free_.reserve(blocks_.size() * kBlockSize);
        // lowest index on top, and never index 0
        for (std::uint32_t i = first + kBlockSize; i-- > std::max(first, 1u);) free_.push_back(i);
    }
    const std::uint32_t i = free_.back();
    free_.pop_back();
    TweenRecord& r = At(i);
    // a reset alone would put the generation back to 1, where old handles could match
    const std::uint32_t generation = r.generation;
    r = TweenRecord{};
    r.generation = generation;
    r.state = TweenState::Live;
    return i;
}

void TweenPool::Give(std::uint32_t i) {
    TweenRecord& r = At(i);
    TweenHooks& h = HooksAt(i);
    // Retire has already raised the generation of a dead record
    const std::uint32_t generation = r.state == TweenState::Live ? r.generation + 1 : r.generation;
    r = TweenRecord{};
    r.generation = generation;
    h.onUpdate = nullptr;
    h.onComplete = nullptr;
    h.getInt = nullptr;
    h.setInt = nullptr;
    h.getFloat = nullptr;
    h.setFloat = nullptr;
    h.steps.clear();  // keeps its capacity for the next sequence in this slot
    free_.push_back(i);
}

}  // namespace madobe
