#pragma once

#include <vector>

#include "platform/object/Component.hpp"
#include "platform/object/Vec.hpp"
#include "platform/tween/Ease.hpp"

namespace madobe {

// What a track moves, relative to the object's rest pose: rotation and position add to it,
// the scales and the alpha of the object's graphic multiply it.
enum class AnimatedProperty { Rotation, Scale, ScaleX, ScaleY, X, Y, Alpha };

struct AnimationKey {
    float time = 0;   // seconds from the track's start
    float value = 0;
    Ease ease = Ease::InOutSine;  // how the value travels from the previous key to this one
};

struct AnimationTrack {
    AnimatedProperty property = AnimatedProperty::Rotation;
    std::vector<AnimationKey> keys;  // in time order
    bool loop = false;
    // start a looping track at a random point of its loop, so that copies do not move in step
    bool randomPhase = false;
};

// An authored clip on an object: it plays from the start each time the object becomes active
// and stops where it is when the component is disabled. The rest pose is what the object shows
// the first time the clip runs (after whatever placed it that frame), and later plays start
// from that same pose again. A clip whose tracks have all ended leaves the object alone.
class Animation : public Component {
public:
    std::vector<AnimationTrack> tracks;

    // the value of a track at a time of its own (looping tracks wrap)
    static float Sample(const AnimationTrack& track, float time);
    bool isPlaying() const;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    struct Rest {
        Vec3 position;
        float rotation = 0;
        Vec3 scale;
        float alpha = 1;
    };
    void Begin();
    void Apply();

    bool hasRest_ = false;
    bool restart_ = true;
    Rest rest_;
    float time_ = 0;
    std::vector<float> phase_;
};

}  // namespace madobe
