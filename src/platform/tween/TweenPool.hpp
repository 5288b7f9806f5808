#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object/ObjectId.hpp"
#include "platform/object/Vec.hpp"
#include "platform/tween/Ease.hpp"

namespace madobe {

// what a record of the TweenService runs
enum class TweenKind : std::uint8_t {
    MoveLocal,
    MoveLocalX,
    MoveLocalY,
    Rotate,
    Scale,
    Int,
    Float,
    Call,
    Timeline
};
enum class TweenState : std::uint8_t { Free, Live, Dead };
// where a sequence puts a tween on its timeline
enum class TweenPlacement : std::uint8_t { Append, Join, Insert };

// The per-frame part of a tween, sequence or delayed call, kept apart from the callbacks
// so the frame loop walks small records.
struct TweenRecord {
    std::uint32_t generation = 1;
    TweenState state = TweenState::Free;
    TweenKind kind = TweenKind::MoveLocal;
    Ease ease = Ease::OutQuad;
    bool started = false;
    bool advanced = false;  // has seen a tween phase, so a sequence can no longer take it
    bool targetLost = false;
    bool hasUpdate = false;
    std::uint32_t parent = 0;  // the sequence that runs this tween, 0 when it runs on its own
    ObjectId target;           // the object it is bound to: its target, or its owner
    std::uint32_t serial = 0;  // the component a Float tween is bound to, 0 for none
    std::uint32_t boundNext = 0;
    std::uint32_t boundPrev = 0;
    bool linked = false;
    float delay = 0;
    float duration = 0;
    float elapsed = 0;
    Vec3 from;
    Vec3 to;
    int fromInt = 0;
    int toInt = 0;
    std::uint32_t tweenCount = 0;   // sequence: tweens it holds
    std::uint32_t targetsLeft = 0;  // sequence: of those, the ones whose target still lives
};

// one step of a sequence's timeline
struct TweenStep {
    enum class Kind : std::uint8_t { Tween, Interval, Callback };
    Kind kind = Kind::Tween;
    TweenPlacement placement = TweenPlacement::Append;
    bool begun = false;
    bool done = false;
    std::uint32_t child = 0;
    float insertAt = 0;
    float length = 0;  // an interval's; a tween's is read when the sequence starts
    float start = 0;
    float end = 0;
    std::function<void()> callback;
};

struct TweenHooks {
    std::function<void()> onUpdate;
    std::function<void()> onComplete;  // a delayed call's body too
    std::function<int()> getInt;
    std::function<void(int)> setInt;
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::vector<TweenStep> steps;
};

// The TweenService's records, by index. They live in blocks that never move, so a reference
// stays good while a callback adds records; index 0 is never used, so a zero handle is null.
class TweenPool {
public:
    TweenPool();
    ~TweenPool();
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    TweenRecord& At(std::uint32_t i) { return block(i).records[i & (kBlockSize - 1)]; }
    const TweenRecord& At(std::uint32_t i) const {
        return blocks_[i >> kBlockBits]->records[i & (kBlockSize - 1)];
    }
    TweenHooks& HooksAt(std::uint32_t i) { return block(i).hooks[i & (kBlockSize - 1)]; }
    // the record at this index while it is live with this generation, else nullptr
    TweenRecord* Live(std::uint32_t index, std::uint32_t generation);

    // a free record, reset and live, keeping its slot's generation
    std::uint32_t Take();
    // back to the free list with its callbacks dropped; a handle to it reads dead
    void Give(std::uint32_t i);

private:
    static constexpr std::uint32_t kBlockBits = 8;
    static constexpr std::uint32_t kBlockSize = 1u << kBlockBits;
    struct Block {
        std::array<TweenRecord, kBlockSize> records;
        std::array<TweenHooks, kBlockSize> hooks;
    };
    Block& block(std::uint32_t i) { return *blocks_[i >> kBlockBits]; }

    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<std::uint32_t> free_;
};

}  // namespace madobe
