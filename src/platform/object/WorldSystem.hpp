#pragma once

#include "platform/object/ObjectId.hpp"

namespace madobe {

// The points of the frame at which engine services run, in frame order.
enum class FramePhase { Input, Overlap, Tween, Render, EndOfFrame };

// An engine service that lives in the World (tweens, overlap, UI events, rendering) and is
// told about the frame phases and about objects going away.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void OnPhase(FramePhase phase) {}
    virtual void OnObjectDestroyed(ObjectId id) {}
};

}  // namespace madobe
