#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object/ObjectId.hpp"
#include "platform/object/Vec.hpp"
#include "platform/object/WorldSystem.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenPool.hpp"

namespace madobe {

class Component;
class Transform;
class World;

// Tweens, sequences and delayed calls, all on real (unscaled) frame time.
//
// Anything made during a frame first advances at the next tween phase: made in Update, it
// moves by this frame's time; made in a tween or delayed-call callback, by the next frame's.
// A tween reads its start value when it starts, after its delay, and lands exactly on its end
// value before its OnComplete runs. A tween on a Transform is bound to that object, a Float
// tween on a component to that component, and an Int/Float tween or delayed call to its
// owner: once the object (or the component) is destroyed it ends without any callback. Callbacks may create
// and kill tweens, themselves included.
class TweenService : public WorldSystem {
public:
    explicit TweenService(World& world);
    ~TweenService() override;
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    // the current world's service
    static TweenService& Get();

    Tween MoveLocal(Transform& transform, Vec3 to, float seconds);
    Tween MoveLocalX(Transform& transform, float to, float seconds);
    Tween MoveLocalY(Transform& transform, float to, float seconds);
    Tween Rotate(Transform& transform, float zDegrees, float seconds);
    Tween Scale(Transform& transform, Vec3 to, float seconds);
    // reads the getter when it starts, then writes each frame's value rounded to a whole number
    Tween Int(std::function<int()> getter, std::function<void(int)> setter, int to, float seconds,
              ObjectId owner = {});
    Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds,
                ObjectId owner = {});
    // the same, bound to a component: it ends once that component is gone, even while its
    // object stays (an image's alpha, a player's volume)
    Tween Float(Component& target, std::function<float()> getter, std::function<void(float)> setter, float to,
                float seconds);

    madobe::Sequence Sequence();
    // a delay of 0 calls it at the next tween phase, never at once
    madobe::DelayedCall DelayedCall(float seconds, std::function<void()> callback, ObjectId owner = {});

    void OnPhase(FramePhase phase) override;
    void OnObjectDestroyed(ObjectId id) override;

    // tweens, sequences and delayed calls still running
    std::size_t activeCount() const;
    // Real seconds until the next frame that changes anything here: 0 while something moves,
    // the time to the next delayed call or delayed start while only those wait, infinity when
    // nothing is left. A loop with nothing else to do may sleep that long.
    double NextWake() const;
    // The largest scale, per axis, that the scale tweens bound to this object (running or
    // waiting in a sequence) will give it; negative when none is bound. The renderer makes a
    // picture once at that size instead of at every size on the way.
    Vec2 ScaleReach(ObjectId id) const;

private:
    friend class madobe::Tween;
    friend class madobe::Sequence;
    friend class madobe::DelayedCall;
    friend class madobe::TweenHandle;

    static TweenService* Find(std::uint32_t worldUid);
    // the service whose live record this handle names, or nullptr
    static TweenService* Holding(std::uint32_t worldUid, std::uint32_t index, std::uint32_t generation);
    TweenRecord& At(std::uint32_t i) { return pool_.At(i); }
    const TweenRecord& At(std::uint32_t i) const { return pool_.At(i); }
    TweenHooks& HooksAt(std::uint32_t i) { return pool_.HooksAt(i); }
    TweenRecord* Live(std::uint32_t index, std::uint32_t generation) { return pool_.Live(index, generation); }

    std::uint32_t Create(TweenKind kind, ObjectId bound, float delay, float duration);
    madobe::Tween MakeTween(TweenKind kind, ObjectId target, Vec3 to, float seconds);
    madobe::Tween Handle(std::uint32_t i);
    void Link(std::uint32_t i);
    void Unlink(std::uint32_t i);

    void AdvanceTween(std::uint32_t i, float dt);
    void AdvanceCall(std::uint32_t i, float dt);
    void AdvanceSequence(std::uint32_t s, float dt);
    void Layout(std::uint32_t s);
    bool Begin(std::uint32_t i);
    bool Touch(std::uint32_t i, bool capture, float progress);
    void Drive(std::uint32_t i, float progress);
    void RunUpdate(std::uint32_t i);
    void Retire(std::uint32_t i);
    void LoseTarget(std::uint32_t i);
    void Kill(std::uint32_t i, bool complete);
    void AddTween(std::uint32_t s, TweenPlacement placement, float insertAt, madobe::Tween tween);
    void AddInterval(std::uint32_t s, float seconds);
    void AddCallback(std::uint32_t s, std::function<void()> callback);
    void AddStep(std::uint32_t s, TweenStep step);
    bool Open(std::uint32_t s);
    void SetOwner(std::uint32_t s, ObjectId owner);
    // for the handles
    void SetEase(std::uint32_t i, Ease ease);
    void SetDelay(std::uint32_t i, float seconds);
    void SetOnUpdate(std::uint32_t i, std::function<void()> callback);
    void SetOnComplete(std::uint32_t i, std::function<void()> callback);
    void Compact();
    void Release(std::uint32_t i);

    World& world_;
    TweenPool pool_;
    std::vector<std::uint32_t> active_;     // what runs on its own, in creation order
    std::vector<std::uint32_t> boundHead_;  // by object index: the first record bound to it
    std::vector<std::uint32_t> releasing_;  // reused by Compact
    bool needsCompact_ = false;
};

}  // namespace madobe
