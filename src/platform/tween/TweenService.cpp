/*
 * Runs the tweens, sequences and delayed calls of one world. Making one takes a record from the
 * pool, lists it in active_ and links it to the object it is bound to. OnPhase then advances each
 * live record that has no parent: a tween goes through Begin, which reads its start value, and
 * Drive, which writes values and runs callbacks, and a sequence calls the same two for its
 * children. Ending takes two steps, Retire to mark the record dead and Compact to free its slot.
 * Callbacks may call back into the service, so the state is checked again after them.
 */
#include "platform/tween/TweenService.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/log/Log.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Transform.hpp"
#include "platform/object/World.hpp"

namespace madobe {

namespace {

float Seconds(float seconds) { return seconds > 0 ? seconds : 0; }  // NaN reads as 0 too

Transform* FindTransform(const World& world, ObjectId id) {
    GameObject* obj = world.Resolve(id);
    return obj ? &obj->transform() : nullptr;
}

// a target object that is gone, or that no longer carries the target component
bool TargetGone(const World& world, ObjectId id, std::uint32_t serial) {
    // bound to no object, so there is nothing to lose
    if (!id) return false;
    GameObject* obj = world.Resolve(id);
    return !obj || (serial != 0 && !obj->FindComponentBySerial(serial));
}

// Clamps before the cast, because a curve that overshoots can carry a value near the int limits
// past them. Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int RoundToInt(double value) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::lround(std::clamp(value, lo, hi)));
}

}  // namespace

TweenService::TweenService(World& world) : world_(world) {}

TweenService::~TweenService() = default;

TweenService& TweenService::Get() { return World::Current().System<TweenService>(); }

TweenService* TweenService::Find(std::uint32_t worldUid) {
    World* world = World::Find(worldUid);
    return world ? world->FindSystem<TweenService>() : nullptr;
}

// Gives the service only when the world is found, has one, and the record is live with this
// generation; a handle that fails any of these tests gets nullptr.
TweenService* TweenService::Holding(std::uint32_t worldUid, std::uint32_t index, std::uint32_t generation) {
    TweenService* service = Find(worldUid);
    return service && service->Live(index, generation) ? service : nullptr;
}

// ---------------------------------------------------------------- making

std::uint32_t TweenService::Create(TweenKind kind, ObjectId bound, float delay, float duration) {
    const std::uint32_t i = pool_.Take();
    TweenRecord& r = At(i);
    r.kind = kind;
    r.target = bound;
    r.delay = Seconds(delay);
    r.duration = Seconds(duration);
    // listed before the binding is checked, because Compact finds dead records through this list
    active_.push_back(i);
    if (bound) {
        if (world_.Resolve(bound)) {
            Link(i);
        } else {
            Retire(i);  // bound to an object that is already gone: it never runs
        }
    }
    return i;
}

Tween TweenService::Handle(std::uint32_t i) { return madobe::Tween(world_.uid(), i, At(i).generation); }

// Stores only the end value. The start value is read by Begin once the delay is over, so the tween
// sets out from wherever the object is by then.
Tween TweenService::MakeTween(TweenKind kind, ObjectId target, Vec3 to, float seconds) {
    const std::uint32_t i = Create(kind, target, 0, seconds);
    At(i).to = to;
    return Handle(i);
}

Tween TweenService::MoveLocal(Transform& transform, Vec3 to, float seconds) {
    return MakeTween(TweenKind::MoveLocal, transform.objectId(), to, seconds);
}

Tween TweenService::MoveLocalX(Transform& transform, float to, float seconds) {
    return MakeTween(TweenKind::MoveLocalX, transform.objectId(), {to, 0, 0}, seconds);
}

Tween TweenService::MoveLocalY(Transform& transform, float to, float seconds) {
    // the single number travels in x here too, since Touch reads only to.x for one-number kinds
    return MakeTween(TweenKind::MoveLocalY, transform.objectId(), {to, 0, 0}, seconds);
}

Tween TweenService::Rotate(Transform& transform, float zDegrees, float seconds) {
    return MakeTween(TweenKind::Rotate, transform.objectId(), {zDegrees, 0, 0}, seconds);
}

Tween TweenService::Scale(Transform& transform, Vec3 to, float seconds) {
    return MakeTween(TweenKind::Scale, transform.objectId(), to, seconds);
}

// Without an owner no destroyed object ends this tween, so whatever the getter and setter capture
// must outlive it or the tween must be killed first.
Tween TweenService::Int(std::function<int()> getter, std::function<void(int)> setter, int to, float seconds,
                        ObjectId owner) {
    const std::uint32_t i = Create(TweenKind::Int, owner, 0, seconds);
    At(i).toInt = to;
    HooksAt(i).getInt = std::move(getter);
    HooksAt(i).setInt = std::move(setter);
    return Handle(i);
}

Tween TweenService::Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                          float seconds, ObjectId owner) {
    const std::uint32_t i = Create(TweenKind::Float, owner, 0, seconds);
    At(i).to = {to, 0, 0};
    HooksAt(i).getFloat = std::move(getter);
    HooksAt(i).setFloat = std::move(setter);
    return Handle(i);
}

Tween TweenService::Float(Component& target, std::function<float()> getter, std::function<void(float)> setter,
                          float to, float seconds) {
    Tween tween = Float(std::move(getter), std::move(setter), to, seconds, target.objectId());
    // The object can outlive its component, so Touch looks for this serial as well before it calls
    // the getter or setter.
    At(tween.index_).serial = target.serial();
    return tween;
}

Sequence TweenService::Sequence() {
    // bound to nothing until SetOwner, and without a duration until Layout works it out
    const std::uint32_t i = Create(TweenKind::Timeline, {}, 0, 0);
    return madobe::Sequence(world_.uid(), i, At(i).generation);
}

DelayedCall TweenService::DelayedCall(float seconds, std::function<void()> callback, ObjectId owner) {
    // the wait is kept as the delay, and the body goes where a tween keeps OnComplete
    const std::uint32_t i = Create(TweenKind::Call, owner, seconds, 0);
    HooksAt(i).onComplete = std::move(callback);
    return madobe::DelayedCall(world_.uid(), i, At(i).generation);
}

void TweenService::AddTween(std::uint32_t s, TweenPlacement placement, float insertAt, madobe::Tween tween) {
    if (!Open(s)) return;
    // the same index and generation can exist in another world, so the world is compared first
    TweenRecord* child = tween.world_ == world_.uid() ? Live(tween.index_, tween.generation_) : nullptr;
    if (!child) return;  // finished, killed or lost its target already: nothing to run
    // advanced is set in the first tween phase, even while the delay is still running
    if (child->parent != 0 || child->advanced) {
        Log::Error("A tween goes into a sequence only once, before it has started running on its own");
        return;
    }
    // From here on OnPhase, NextWake and activeCount pass the child over, although active_ lists
    // it until the next Compact.
    child->parent = s;
    needsCompact_ = true;  // it leaves the list of what runs on its own
    TweenRecord& seq = At(s);
    ++seq.tweenCount;
    // lowered by LoseTarget; the sequence ends when it reaches 0
    ++seq.targetsLeft;
    TweenStep step;
    step.placement = placement;
    step.insertAt = Seconds(insertAt);
    step.child = tween.index_;
    AddStep(s, std::move(step));
}

void TweenService::AddInterval(std::uint32_t s, float seconds) {
    TweenStep step;
    step.kind = TweenStep::Kind::Interval;
    step.length = Seconds(seconds);
    AddStep(s, std::move(step));
}

void TweenService::AddCallback(std::uint32_t s, std::function<void()> callback) {
    TweenStep step;
    step.kind = TweenStep::Kind::Callback;
    step.callback = std::move(callback);
    AddStep(s, std::move(step));
}

void TweenService::AddStep(std::uint32_t s, TweenStep step) {
    if (Open(s)) HooksAt(s).steps.push_back(std::move(step));
}

// The timeline is laid out when the sequence starts, so later steps would have no place.
bool TweenService::Open(std::uint32_t s) {
    if (!At(s).started) return true;
    Log::Error("A sequence that has started takes no more steps; build it before the next frame");
    return false;
}

void TweenService::SetOwner(std::uint32_t s, ObjectId owner) {
    // Must come before the target changes: Unlink finds the head of the list through the old
    // target's index.
    Unlink(s);
    TweenRecord& seq = At(s);
    seq.target = owner;
    if (!owner) return;
    if (world_.Resolve(owner)) {
        Link(s);
    } else {
        Retire(s);
    }
}

// ---------------------------------------------------------------- binding to objects

// Each object index heads a list of the records bound to it, so a destroy touches only those.
// Walking a list for a destroy runs no callback, so nothing can change the list meanwhile.
void TweenService::Link(std::uint32_t i) {
    TweenRecord& r = At(i);
    const std::uint32_t index = r.target.index;
    // 0 marks an empty list, which works because the pool never hands out index 0
    if (index >= boundHead_.size()) boundHead_.resize(index + 1, 0);
    r.boundPrev = 0;
    // Goes in at the head. With 5 at the head, linking 9 makes 9 point on to 5, 5 point back to 9,
    // and 9 the new head.
    r.boundNext = boundHead_[index];
    if (r.boundNext) At(r.boundNext).boundPrev = i;
    boundHead_[index] = i;
    r.linked = true;
}

void TweenService::Unlink(std::uint32_t i) {
    TweenRecord& r = At(i);
    // Release calls this for unbound records too, which are in no list
    if (!r.linked) return;
    if (r.boundPrev) {
        At(r.boundPrev).boundNext = r.boundNext;
    } else {
        boundHead_[r.target.index] = r.boundNext;
    }
    if (r.boundNext) At(r.boundNext).boundPrev = r.boundPrev;
    r.linked = false;
    r.boundNext = r.boundPrev = 0;
}

// The largest end scale, by absolute value and per axis, among the live Scale tweens bound to the
// object, or -1 on both axes when there are none. Ends of (1.2, 1) and (-1.5, 0.5) give (1.5, 1).
// Tweens waiting in a sequence count as well; the overshoot of a curve does not.
Vec2 TweenService::ScaleReach(ObjectId id) const {
    Vec2 reach{-1, -1};
    if (id.index >= boundHead_.size()) return reach;
    for (std::uint32_t i = boundHead_[id.index]; i != 0; i = At(i).boundNext) {
        const TweenRecord& r = At(i);
        if (r.target != id || r.kind != TweenKind::Scale || r.state != TweenState::Live || r.targetLost)
            continue;
        reach.x = std::max(reach.x, std::abs(r.to.x));
        reach.y = std::max(reach.y, std::abs(r.to.y));
    }
    return reach;
}

void TweenService::OnObjectDestroyed(ObjectId id) {
    if (id.index >= boundHead_.size()) return;
    // the list may also hold records of an earlier object with the same index
    for (std::uint32_t i = boundHead_[id.index]; i != 0; i = At(i).boundNext) {
        // LoseTarget only marks the record and leaves it linked, so its boundNext is still good
        // for the next step of the walk.
        if (At(i).target == id) LoseTarget(i);
    }
}

// Dies without callbacks. In a sequence only this tween stops, unless it was the last one
// whose target was still there: then the sequence ends quietly too.
void TweenService::LoseTarget(std::uint32_t i) {
    TweenRecord& r = At(i);
    // targetLost keeps one tween from being counted twice. A tween that was killed earlier is Dead
    // but still passes, as its lost target must lower the count too.
    if (r.targetLost || r.state == TweenState::Free) return;
    r.targetLost = true;
    Retire(i);
    if (r.parent == 0) return;
    TweenRecord& seq = At(r.parent);
    // With two tweens the first loss leaves 1 and the sequence runs on; the second leaves 0 and
    // ends it.
    if (seq.state == TweenState::Live && --seq.targetsLeft == 0) Retire(r.parent);
}

// ---------------------------------------------------------------- ending

// Ends it for its handles at once; the slot is freed by the next Compact, so a callback that
// is running stays valid until it returns.
void TweenService::Retire(std::uint32_t i) {
    TweenRecord& r = At(i);
    if (r.state != TweenState::Live) return;
    r.state = TweenState::Dead;
    // handles given out before this no longer match
    ++r.generation;
    // a child's slot is freed along with its sequence, so only a record without a parent asks for
    // a Compact
    if (r.parent == 0) needsCompact_ = true;
    if (r.kind == TweenKind::Timeline) {
        for (const TweenStep& step : HooksAt(i).steps) {
            if (step.kind == TweenStep::Kind::Tween) Retire(step.child);
        }
    }
}

void TweenService::SetEase(std::uint32_t i, Ease ease) { At(i).ease = ease; }

void TweenService::SetDelay(std::uint32_t i, float seconds) { At(i).delay = Seconds(seconds); }

void TweenService::SetOnUpdate(std::uint32_t i, std::function<void()> callback) {
    // a copy of the answer in the small record, so that Drive goes to the hooks only when there is
    // a callback
    At(i).hasUpdate = static_cast<bool>(callback);
    HooksAt(i).onUpdate = std::move(callback);
}

void TweenService::SetOnComplete(std::uint32_t i, std::function<void()> callback) {
    HooksAt(i).onComplete = std::move(callback);
}

void TweenService::Kill(std::uint32_t i, bool complete) {
    // Progress 1 needs no start value, so this also works on a tween that is still waiting for its
    // delay. Delayed calls and sequences are just retired, whatever complete says.
    if (complete && At(i).kind != TweenKind::Call && At(i).kind != TweenKind::Timeline) {
        Drive(i, 1);
    } else {
        Retire(i);
    }
}

void TweenService::Compact() {
    // Cleared first: if a destructor run by the releases below retires another record, the flag it
    // sets survives and brings on another pass.
    needsCompact_ = false;
    releasing_.clear();
    std::size_t kept = 0;
    for (const std::uint32_t i : active_) {
        const TweenRecord& r = At(i);
        if (r.parent != 0) continue;  // its sequence runs it now
        if (r.state == TweenState::Dead) {
            releasing_.push_back(i);
        } else {
            // kept never overtakes the reading position, so the list closes up in place and keeps
            // its order
            active_[kept++] = i;
        }
    }
    active_.resize(kept);
    // after the list is settled: dropping callbacks runs their captures' destructors
    for (const std::uint32_t i : releasing_) Release(i);
}

void TweenService::Release(std::uint32_t i) {
    TweenRecord& r = At(i);
    TweenHooks& h = HooksAt(i);
    if (r.kind == TweenKind::Timeline) {
        // The children have left active_, so nothing else would free them. This must happen before
        // Give clears the steps that name them.
        for (const TweenStep& step : h.steps) {
            if (step.kind == TweenStep::Kind::Tween) Release(step.child);
        }
    }
    // Give resets the links and the target, so the record has to leave its list first
    Unlink(i);
    pool_.Give(i);
}

// A sequence counts as one, whatever number of tweens it holds.
std::size_t TweenService::activeCount() const {
    std::size_t n = 0;
    for (const std::uint32_t i : active_) {
        const TweenRecord& r = At(i);
        if (r.state == TweenState::Live && r.parent == 0) ++n;
    }
    return n;
}

// ---------------------------------------------------------------- the frame

double TweenService::NextWake() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const std::uint32_t i : active_) {
        const TweenRecord& r = At(i);
        if (r.state != TweenState::Live || r.parent != 0) continue;
        // a sequence never counts as waiting, not even during a pause
        const bool waiting = r.kind == TweenKind::Call || (r.kind != TweenKind::Timeline && !r.started);
        if (!waiting) return 0;
        soonest = std::min(soonest, std::max(0.0, static_cast<double>(r.delay) - r.elapsed));
    }
    return soonest;
}

void TweenService::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tween) return;
    const float dt = world_.clock().unscaledDeltaTime();
    // what callbacks make during this phase lands past the end and waits for the next one
    const std::size_t count = active_.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Read by position, since a callback may add to active_ and make it reallocate. Nothing is
        // removed before Compact, so the first count entries stay where they are.
        const std::uint32_t i = active_[k];
        const TweenRecord& r = At(i);
        if (r.state != TweenState::Live || r.parent != 0) continue;
        switch (r.kind) {
            case TweenKind::Call:
                AdvanceCall(i, dt);
                break;
            case TweenKind::Timeline:
                AdvanceSequence(i, dt);
                break;
            default:
                AdvanceTween(i, dt);
                break;
        }
    }
    // only after the loop, when no callback of a record is still running
    if (needsCompact_) Compact();
}

void TweenService::AdvanceCall(std::uint32_t i, float dt) {
    TweenRecord& r = At(i);
    r.advanced = true;
    r.elapsed += dt;
    if (r.elapsed < r.delay) return;
    if (r.target && !world_.Resolve(r.target)) {
        LoseTarget(i);
        return;
    }
    // Retired before the callback runs, so the handle already reads inactive inside it. The
    // callback itself stays in place until Compact.
    Retire(i);
    if (TweenHooks& h = HooksAt(i); h.onComplete) h.onComplete();
}

void TweenService::AdvanceTween(std::uint32_t i, float dt) {
    TweenRecord& r = At(i);
    r.advanced = true;
    r.elapsed += dt;
    if (r.elapsed < r.delay) return;
    if (!r.started && !Begin(i)) return;
    // Time past the delay counts towards the run: with a delay of 0.5, a duration of 1 and 0.6
    // elapsed, the progress is 0.1.
    const float run = r.elapsed - r.delay;
    // a duration of 0 takes the first branch, so nothing is divided by 0
    Drive(i, run >= r.duration ? 1.0f : run / r.duration);
}

// Reads the start value. False when the tween is gone.
bool TweenService::Begin(std::uint32_t i) {
    TweenRecord& r = At(i);
    if (r.state != TweenState::Live) return false;
    r.started = true;
    return Touch(i, true, 0);
}

// The one place that knows what each kind drives. With capture it reads the start value;
// otherwise it writes the value at this progress, and 1 writes the end value exactly. False
// when the tween is gone, its target included.
bool TweenService::Touch(std::uint32_t i, bool capture, float progress) {
    TweenRecord& r = At(i);
    const bool end = progress >= 1;
    // the curve is left out where its value would not be used
    const float e = capture || end ? 1.0f : Evaluate(r.ease, progress);
    const auto drive = [&](float& value) {
        if (capture) {
            r.from.x = value;
        } else {
            value = end ? r.to.x : r.from.x + (r.to.x - r.from.x) * e;
        }
    };
    const auto drive3 = [&](Vec3& value) {
        if (capture) {
            r.from = value;
        } else {
            value = end ? r.to : r.from + (r.to - r.from) * e;
        }
    };
    if (r.kind == TweenKind::Call || r.kind == TweenKind::Timeline) return false;
    if (r.kind == TweenKind::Int || r.kind == TweenKind::Float) {
        // checked before the getter or setter is called, as either may reach into the lost target
        if (TargetGone(world_, r.target, r.serial)) {
            LoseTarget(i);
            return false;
        }
        TweenHooks& h = HooksAt(i);
        if (r.kind == TweenKind::Int && capture) {
            // without a getter the tween starts from 0
            r.fromInt = h.getInt ? h.getInt() : 0;
        } else if (r.kind == TweenKind::Int && h.setInt) {
            // In double the difference cannot overflow, even across the whole int range. From 0 to
            // 10 with a factor of 0.25 gives 2.5, which is written as 3.
            const double from = r.fromInt;
            h.setInt(end ? r.toInt : RoundToInt(from + (r.toInt - from) * e));
        } else if (r.kind == TweenKind::Float && capture) {
            float value = h.getFloat ? h.getFloat() : 0;
            drive(value);
        } else if (r.kind == TweenKind::Float && h.setFloat) {
            float value = 0;
            drive(value);
            h.setFloat(value);
        }
        return r.state == TweenState::Live;  // the getter or setter may have killed it
    }
    // looked up for every read and write, so no pointer is kept between frames
    Transform* t = FindTransform(world_, r.target);
    if (!t) {
        LoseTarget(i);
        return false;
    }
    switch (r.kind) {
        case TweenKind::MoveLocal:
            drive3(t->localPosition);
            break;
        case TweenKind::MoveLocalX:
            // only x is written, which leaves y and z to others
            drive(t->localPosition.x);
            break;
        case TweenKind::MoveLocalY:
            drive(t->localPosition.y);
            break;
        case TweenKind::Rotate:
            // Plain numbers, not the shortest way round: from 350 to 10 turns back through 340
            // degrees.
            drive(t->localRotation);
            break;
        case TweenKind::Scale:
            drive3(t->localScale);
            break;
        default:
            break;
    }
    return true;
}

// One update: the value, OnUpdate, and at the end OnComplete.
void TweenService::Drive(std::uint32_t i, float progress) {
    if (At(i).state != TweenState::Live || !Touch(i, false, progress)) return;
    if (At(i).hasUpdate) RunUpdate(i);
    // OnUpdate may have killed the tween, and then OnComplete must not run
    if (progress < 1 || At(i).state != TweenState::Live) return;
    // retired first, so that OnComplete sees an inactive handle and a Kill from inside it does
    // nothing
    Retire(i);
    if (TweenHooks& h = HooksAt(i); h.onComplete) h.onComplete();
}

void TweenService::RunUpdate(std::uint32_t i) {
    // held aside while it runs, so that it may replace itself through the handle
    std::function<void()> callback;
    callback.swap(HooksAt(i).onUpdate);
    callback();
    TweenHooks& h = HooksAt(i);
    // A callback set meanwhile wins. If an empty one was set, the old one returns here but
    // hasUpdate is false, so it is not run again.
    if (!h.onUpdate) h.onUpdate.swap(callback);
}

// ---------------------------------------------------------------- sequences

// Places every step on the timeline. A step's delay counts from its place; a join goes with
// the step appended last, from the moment that one starts.
void TweenService::Layout(std::uint32_t s) {
    float duration = 0;
    float lastStart = 0;
    for (TweenStep& step : HooksAt(s).steps) {
        float delay = 0;
        if (step.kind == TweenStep::Kind::Tween) {
            // read here once; a delay or duration changed later does not move the step
            delay = At(step.child).delay;
            step.length = At(step.child).duration;
        }
        float place = duration;
        if (step.placement == TweenPlacement::Join) place = lastStart;
        if (step.placement == TweenPlacement::Insert) place = step.insertAt;
        step.start = place + delay;
        step.end = step.start + step.length;
        // an inserted tween, a pause or a callback moves this too, so a join after it starts with
        // it
        if (step.placement != TweenPlacement::Join) lastStart = step.start;
        // an insert pushes the end back only when it runs past it
        duration = std::max(duration, step.end);
    }
    At(s).duration = duration;
}

// Moves the timeline to its new time, handling what ends and starts on the way in time order,
// so that a tween following another on the same value starts from where that one landed.
void TweenService::AdvanceSequence(std::uint32_t s, float dt) {
    TweenRecord& seq = At(s);
    seq.advanced = true;
    if (!seq.started) {
        seq.started = true;
        Layout(s);
        if (seq.tweenCount > 0 && seq.targetsLeft == 0) {
            Retire(s);
            return;
        }
    }
    seq.elapsed += dt;
    const float now = seq.elapsed;
    std::vector<TweenStep>& steps = HooksAt(s).steps;  // fixed once started
    // any callback, getter or setter below may kill the sequence, so this is asked after each of
    // them
    const auto alive = [&] { return At(s).state == TweenState::Live; };
    constexpr float kNever = std::numeric_limits<float>::infinity();

    // Each pass handles the earliest start or end that is due. Take A from 0 to 1, B from 1 to 2,
    // and a frame from 0.9 to 1.3: the pass at 1 writes A's end value, then B reads its start
    // value, and the loop further down drives B to 0.3.
    for (;;) {
        float next = kNever;
        for (TweenStep& step : steps) {
            if (step.done) continue;
            if (step.kind == TweenStep::Kind::Tween && At(step.child).state != TweenState::Live) {
                step.done = true;  // killed, or its target is gone
                continue;
            }
            const float at = step.begun ? step.end : step.start;
            if (at <= now && at < next) next = at;
        }
        if (next == kNever) break;
        // Ends come before starts at the same moment. A step of length 0 has not begun yet here,
        // so it begins below and ends in the next pass.
        for (TweenStep& step : steps) {
            if (step.done || !step.begun || step.end > next) continue;
            step.done = true;
            if (step.kind == TweenStep::Kind::Tween) {
                Drive(step.child, 1);
                if (!alive()) return;
            }
        }
        for (TweenStep& step : steps) {
            if (step.done || step.begun || step.start > next) continue;
            step.begun = true;
            if (step.kind == TweenStep::Kind::Callback) {
                step.done = true;
                if (step.callback) step.callback();
                if (!alive()) return;
            } else if (step.kind == TweenStep::Kind::Tween && !Begin(step.child)) {
                step.done = true;
                if (!alive()) return;
            }
        }
    }

    for (TweenStep& step : steps) {
        // What is left has begun and ends after now, so its length is above 0 and the division is
        // sound.
        if (step.done || !step.begun || step.kind != TweenStep::Kind::Tween) continue;
        Drive(step.child, (now - step.start) / (step.end - step.start));
        if (!alive()) return;
    }
    // A pause at the end has to run out as well. A sequence without steps has duration 0 and
    // completes in its first phase.
    if (now < At(s).duration) return;
    for (const TweenStep& step : steps) {
        if (!step.done) return;
    }
    Retire(s);
    if (TweenHooks& h = HooksAt(s); h.onComplete) h.onComplete();
}

}  // namespace madobe
