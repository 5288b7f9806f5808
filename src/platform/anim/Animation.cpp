/*
 * Plays keyed tracks by working out each frame's pose from a saved rest pose, so nothing adds up
 * from frame to frame. OnEnable only marks a restart; the next Start or Update runs Begin, which
 * rewinds the clip, and then Apply samples the tracks and writes the result to the transform and
 * graphic.
 */
#include "platform/anim/Animation.hpp"

#include <cmath>

#include "platform/object/GameObject.hpp"
#include "platform/object/Transform.hpp"
#include "platform/object/World.hpp"
#include "platform/random/Random.hpp"
#include "platform/ui/Graphic.hpp"

namespace madobe {

namespace {

float Length(const AnimationTrack& track) { return track.keys.empty() ? 0 : track.keys.back().time; }

bool Multiplies(AnimatedProperty p) {
    return p == AnimatedProperty::Scale || p == AnimatedProperty::ScaleX || p == AnimatedProperty::ScaleY ||
           p == AnimatedProperty::Alpha;
}

}  // namespace

float Animation::Sample(const AnimationTrack& track, float time) {
    const std::vector<AnimationKey>& keys = track.keys;
    // An empty track gives the value that changes nothing: 1 for a factor, 0 for an offset.
    if (keys.empty()) return Multiplies(track.property) ? 1.0f : 0.0f;
    const float length = Length(track);
    if (track.loop && length > 0) {
        // With a length of 2, time 5 wraps to 1. fmod keeps the sign, so -0.5 stays -0.5 and needs
        // the length added to become 1.5.
        time = std::fmod(time, length);
        if (time < 0) time += length;
    }
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const AnimationKey& a = keys[i - 1];
        const AnimationKey& b = keys[i];
        if (time >= b.time) continue;
        const float span = b.time - a.time;
        // Between keys at 0 and 2 seconds, time 0.5 gives u = 0.25, which the later key's ease
        // then shapes.
        const float u = span > 0 ? (time - a.time) / span : 1.0f;
        return a.value + (b.value - a.value) * Evaluate(b.ease, u);
    }
    return keys.back().value;
}

bool Animation::isPlaying() const {
    if (!isActiveAndEnabled()) return false;
    for (const AnimationTrack& t : tracks) {
        if (t.loop || time_ < Length(t)) return true;
    }
    // A clip enabled again may still hold the time of its old end, so a pending restart counts as
    // playing.
    return restart_;
}

void Animation::OnEnable() { restart_ = true; }

void Animation::Start() {
    // the first pose goes on before the object is first drawn
    Begin();
    Apply();
}

void Animation::Update() {
    if (restart_) {
        // The restarting frame adds no time, so the pose at time 0 is shown first.
        Begin();
    } else {
        // once every track has run out the object is left to others
        if (!isPlaying()) return;
        // This may step past the last key; Apply still runs, so the clip comes to rest exactly on
        // its final values.
        time_ += world().clock().deltaTime();
    }
    Apply();
}

void Animation::Begin() {
    if (!restart_) return;
    restart_ = false;
    time_ = 0;
    // Saved only once: on a replay the object may still show an animated pose, and taking that as
    // rest would shift later plays.
    if (!hasRest_) {
        const Transform& t = transform();
        rest_.position = t.localPosition;
        rest_.rotation = t.localRotation;
        rest_.scale = t.localScale;
        if (const Graphic* g = gameObject().GetComponent<Graphic>()) rest_.alpha = g->color.a;
        hasRest_ = true;
    }
    phase_.assign(tracks.size(), 0.0f);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].loop && tracks[i].randomPhase) phase_[i] = Random::Value() * Length(tracks[i]);
    }
}

void Animation::Apply() {
    Vec3 position = rest_.position;
    float rotation = rest_.rotation;
    Vec3 scale = rest_.scale;
    float alpha = rest_.alpha;
    bool moves = false, turns = false, scales = false, fades = false;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const AnimationTrack& track = tracks[i];
        if (track.keys.empty()) continue;
        // Tracks added since Begin have no phase yet and use 0.
        const float v = Sample(track, time_ + (i < phase_.size() ? phase_[i] : 0.0f));
        switch (track.property) {
            case AnimatedProperty::Rotation:
                rotation += v;
                turns = true;
                break;
            case AnimatedProperty::Scale:
                // Tracks on the same property combine: Scale 2 with ScaleX 1.5 makes a rest width
                // of 1 into 3.
                scale.x *= v;
                scale.y *= v;
                scales = true;
                break;
            case AnimatedProperty::ScaleX:
                scale.x *= v;
                scales = true;
                break;
            case AnimatedProperty::ScaleY:
                scale.y *= v;
                scales = true;
                break;
            case AnimatedProperty::X:
                position.x += v;
                moves = true;
                break;
            case AnimatedProperty::Y:
                position.y += v;
                moves = true;
                break;
            case AnimatedProperty::Alpha:
                alpha *= v;
                fades = true;
                break;
        }
    }
    // only what the clip animates is written, so the rest stays free for code and tweens
    Transform& t = transform();
    if (moves) t.localPosition = position;
    if (turns) t.localRotation = rotation;
    if (scales) t.localScale = scale;
    if (fades) {
        if (Graphic* g = gameObject().GetComponent<Graphic>()) g->color.a = alpha;
    }
}

}  // namespace madobe
