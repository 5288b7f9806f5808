#include "platform/tween/TweenService.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/log/Log.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Transform.hpp"
#include "platform/object/World.hpp"

namespace madobe {

namespace {

constexpr std::uint32_t kBlockBits = 8;
constexpr std::uint32_t kBlockSize = 1u << kBlockBits;

float Seconds(float seconds) { return seconds > 0 ? seconds : 0; }  // NaN reads as 0 too

Transform* FindTransform(const World& world, ObjectId id) {
    GameObject* obj = world.Resolve(id);
    return obj ? &obj->transform() : nullptr;
}

// a target object that is gone, or that no longer carries the target component
bool TargetGone(const World& world, ObjectId id, std::uint32_t serial) {
    if (!id) return false;
    GameObject* obj = world.Resolve(id);
    return !obj || (serial != 0 && !obj->FindComponentBySerial(serial));
}

int RoundToInt(double value) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::lround(std::clamp(value, lo, hi)));
}

}  // namespace

// The per-frame part of a tween, sequence or delayed call, kept apart from the callbacks
// so the frame loop walks small records.
struct TweenService::Record {
    std::uint32_t generation = 1;
    State state = State::Free;
    Kind kind = Kind::MoveLocal;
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

struct TweenService::Step {
    enum class Kind : std::uint8_t { Tween, Interval, Callback };
    Kind kind = Kind::Tween;
    Placement placement = Placement::Append;
    bool begun = false;
    bool done = false;
    std::uint32_t child = 0;
    float insertAt = 0;
    float length = 0;  // an interval's; a tween's is read when the sequence starts
    float start = 0;
    float end = 0;
    std::function<void()> callback;
};

struct TweenService::Hooks {
    std::function<void()> onUpdate;
    std::function<void()> onComplete;  // a delayed call's body too
    std::function<int()> getInt;
    std::function<void(int)> setInt;
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::vector<Step> steps;
};

// Records live in blocks that never move, so a reference stays good while a callback
// adds records; index 0 is never used, so a zero handle is null.
struct TweenService::Block {
    std::array<Record, kBlockSize> records;
    std::array<Hooks, kBlockSize> hooks;
};

TweenService::Record& TweenService::At(std::uint32_t i) {
    return blocks_[i >> kBlockBits]->records[i & (kBlockSize - 1)];
}

const TweenService::Record& TweenService::At(std::uint32_t i) const {
    return blocks_[i >> kBlockBits]->records[i & (kBlockSize - 1)];
}

TweenService::Hooks& TweenService::HooksAt(std::uint32_t i) {
    return blocks_[i >> kBlockBits]->hooks[i & (kBlockSize - 1)];
}

TweenService::TweenService(World& world) : world_(world) {}

TweenService::~TweenService() = default;

TweenService& TweenService::Get() { return World::Current().System<TweenService>(); }

TweenService* TweenService::Find(std::uint32_t worldUid) {
    if (worldUid == 0 || !World::HasCurrent()) return nullptr;
    World& world = World::Current();
    return world.uid() == worldUid ? world.FindSystem<TweenService>() : nullptr;
}

TweenService* TweenService::Holding(std::uint32_t worldUid, std::uint32_t index, std::uint32_t generation) {
    TweenService* service = Find(worldUid);
    return service && service->Live(index, generation) ? service : nullptr;
}

TweenService::Record* TweenService::Live(std::uint32_t index, std::uint32_t generation) {
    if (index == 0 || index >= blocks_.size() * kBlockSize) return nullptr;
    Record& r = At(index);
    return r.state == State::Live && r.generation == generation ? &r : nullptr;
}

// ---------------------------------------------------------------- making

std::uint32_t TweenService::Create(Kind kind, ObjectId bound, float delay, float duration) {
    if (free_.empty()) {
        const auto first = static_cast<std::uint32_t>(blocks_.size() * kBlockSize);
        blocks_.push_back(std::make_unique<Block>());
        free_.reserve(blocks_.size() * kBlockSize);
        // lowest index on top, and never index 0
        for (std::uint32_t i = first + kBlockSize; i-- > std::max(first, 1u);) free_.push_back(i);
    }
    const std::uint32_t i = free_.back();
    free_.pop_back();
    Record& r = At(i);
    const std::uint32_t generation = r.generation;
    r = Record{};
    r.generation = generation;
    r.state = State::Live;
    r.kind = kind;
    r.target = bound;
    r.delay = Seconds(delay);
    r.duration = Seconds(duration);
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

Tween TweenService::MakeTween(Kind kind, ObjectId target, Vec3 to, float seconds) {
    const std::uint32_t i = Create(kind, target, 0, seconds);
    At(i).to = to;
    return Handle(i);
}

Tween TweenService::MoveLocal(Transform& transform, Vec3 to, float seconds) {
    return MakeTween(Kind::MoveLocal, transform.objectId(), to, seconds);
}

Tween TweenService::MoveLocalX(Transform& transform, float to, float seconds) {
    return MakeTween(Kind::MoveLocalX, transform.objectId(), {to, 0, 0}, seconds);
}

Tween TweenService::MoveLocalY(Transform& transform, float to, float seconds) {
    return MakeTween(Kind::MoveLocalY, transform.objectId(), {to, 0, 0}, seconds);
}

Tween TweenService::Rotate(Transform& transform, float zDegrees, float seconds) {
    return MakeTween(Kind::Rotate, transform.objectId(), {zDegrees, 0, 0}, seconds);
}

Tween TweenService::Scale(Transform& transform, Vec3 to, float seconds) {
    return MakeTween(Kind::Scale, transform.objectId(), to, seconds);
}

Tween TweenService::Int(std::function<int()> getter, std::function<void(int)> setter, int to, float seconds,
                        ObjectId owner) {
    const std::uint32_t i = Create(Kind::Int, owner, 0, seconds);
    At(i).toInt = to;
    HooksAt(i).getInt = std::move(getter);
    HooksAt(i).setInt = std::move(setter);
    return Handle(i);
}

Tween TweenService::Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                          float seconds, ObjectId owner) {
    const std::uint32_t i = Create(Kind::Float, owner, 0, seconds);
    At(i).to = {to, 0, 0};
    HooksAt(i).getFloat = std::move(getter);
    HooksAt(i).setFloat = std::move(setter);
    return Handle(i);
}

Tween TweenService::Float(Component& target, std::function<float()> getter, std::function<void(float)> setter,
                          float to, float seconds) {
    Tween tween = Float(std::move(getter), std::move(setter), to, seconds, target.objectId());
    At(tween.index_).serial = target.serial();
    return tween;
}

Sequence TweenService::Sequence() {
    const std::uint32_t i = Create(Kind::Timeline, {}, 0, 0);
    return madobe::Sequence(world_.uid(), i, At(i).generation);
}

DelayedCall TweenService::DelayedCall(float seconds, std::function<void()> callback, ObjectId owner) {
    const std::uint32_t i = Create(Kind::Call, owner, seconds, 0);
    HooksAt(i).onComplete = std::move(callback);
    return madobe::DelayedCall(world_.uid(), i, At(i).generation);
}

void TweenService::AddTween(std::uint32_t s, Placement placement, float insertAt, madobe::Tween tween) {
    if (!Open(s)) return;
    Record* child = tween.world_ == world_.uid() ? Live(tween.index_, tween.generation_) : nullptr;
    if (!child) return;  // finished, killed or lost its target already: nothing to run
    if (child->parent != 0 || child->advanced) {
        Log::Error("A tween goes into a sequence only once, before it has started running on its own");
        return;
    }
    child->parent = s;
    needsCompact_ = true;  // it leaves the list of what runs on its own
    Record& seq = At(s);
    ++seq.tweenCount;
    ++seq.targetsLeft;
    Step step;
    step.placement = placement;
    step.insertAt = Seconds(insertAt);
    step.child = tween.index_;
    AddStep(s, std::move(step));
}

void TweenService::AddInterval(std::uint32_t s, float seconds) {
    Step step;
    step.kind = Step::Kind::Interval;
    step.length = Seconds(seconds);
    AddStep(s, std::move(step));
}

void TweenService::AddCallback(std::uint32_t s, std::function<void()> callback) {
    Step step;
    step.kind = Step::Kind::Callback;
    step.callback = std::move(callback);
    AddStep(s, std::move(step));
}

void TweenService::AddStep(std::uint32_t s, Step step) {
    if (Open(s)) HooksAt(s).steps.push_back(std::move(step));
}

// The timeline is laid out when the sequence starts, so later steps would have no place.
bool TweenService::Open(std::uint32_t s) {
    if (!At(s).started) return true;
    Log::Error("A sequence that has started takes no more steps; build it before the next frame");
    return false;
}

void TweenService::SetOwner(std::uint32_t s, ObjectId owner) {
    Unlink(s);
    Record& seq = At(s);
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
    Record& r = At(i);
    const std::uint32_t index = r.target.index;
    if (index >= boundHead_.size()) boundHead_.resize(index + 1, 0);
    r.boundPrev = 0;
    r.boundNext = boundHead_[index];
    if (r.boundNext) At(r.boundNext).boundPrev = i;
    boundHead_[index] = i;
    r.linked = true;
}

void TweenService::Unlink(std::uint32_t i) {
    Record& r = At(i);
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

Vec2 TweenService::ScaleReach(ObjectId id) const {
    Vec2 reach{-1, -1};
    if (id.index >= boundHead_.size()) return reach;
    for (std::uint32_t i = boundHead_[id.index]; i != 0; i = At(i).boundNext) {
        const Record& r = At(i);
        if (r.target != id || r.kind != Kind::Scale || r.state != State::Live || r.targetLost) continue;
        reach.x = std::max(reach.x, std::abs(r.to.x));
        reach.y = std::max(reach.y, std::abs(r.to.y));
    }
    return reach;
}

void TweenService::OnObjectDestroyed(ObjectId id) {
    if (id.index >= boundHead_.size()) return;
    // the list may also hold records of an earlier object with the same index
    for (std::uint32_t i = boundHead_[id.index]; i != 0; i = At(i).boundNext) {
        if (At(i).target == id) LoseTarget(i);
    }
}

// Dies without callbacks. In a sequence only this tween stops, unless it was the last one
// whose target was still there: then the sequence ends quietly too.
void TweenService::LoseTarget(std::uint32_t i) {
    Record& r = At(i);
    if (r.targetLost || r.state == State::Free) return;
    r.targetLost = true;
    Retire(i);
    if (r.parent == 0) return;
    Record& seq = At(r.parent);
    if (seq.state == State::Live && --seq.targetsLeft == 0) Retire(r.parent);
}

// ---------------------------------------------------------------- ending

// Ends it for its handles at once; the slot is freed by the next Compact, so a callback that
// is running stays valid until it returns.
void TweenService::Retire(std::uint32_t i) {
    Record& r = At(i);
    if (r.state != State::Live) return;
    r.state = State::Dead;
    ++r.generation;
    if (r.parent == 0) needsCompact_ = true;
    if (r.kind == Kind::Timeline) {
        for (const Step& step : HooksAt(i).steps) {
            if (step.kind == Step::Kind::Tween) Retire(step.child);
        }
    }
}

void TweenService::SetEase(std::uint32_t i, Ease ease) { At(i).ease = ease; }

void TweenService::SetDelay(std::uint32_t i, float seconds) { At(i).delay = Seconds(seconds); }

void TweenService::SetOnUpdate(std::uint32_t i, std::function<void()> callback) {
    At(i).hasUpdate = static_cast<bool>(callback);
    HooksAt(i).onUpdate = std::move(callback);
}

void TweenService::SetOnComplete(std::uint32_t i, std::function<void()> callback) {
    HooksAt(i).onComplete = std::move(callback);
}

void TweenService::Kill(std::uint32_t i, bool complete) {
    if (complete && At(i).kind != Kind::Call && At(i).kind != Kind::Timeline) {
        Drive(i, 1);
    } else {
        Retire(i);
    }
}

void TweenService::Compact() {
    needsCompact_ = false;
    releasing_.clear();
    std::size_t kept = 0;
    for (const std::uint32_t i : active_) {
        const Record& r = At(i);
        if (r.parent != 0) continue;  // its sequence runs it now
        if (r.state == State::Dead) {
            releasing_.push_back(i);
        } else {
            active_[kept++] = i;
        }
    }
    active_.resize(kept);
    // after the list is settled: dropping callbacks runs their captures' destructors
    for (const std::uint32_t i : releasing_) Release(i);
}

void TweenService::Release(std::uint32_t i) {
    Record& r = At(i);
    Hooks& h = HooksAt(i);
    if (r.kind == Kind::Timeline) {
        for (const Step& step : h.steps) {
            if (step.kind == Step::Kind::Tween) Release(step.child);
        }
    }
    Unlink(i);
    const std::uint32_t generation = r.state == State::Live ? r.generation + 1 : r.generation;
    r = Record{};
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

std::size_t TweenService::activeCount() const {
    std::size_t n = 0;
    for (const std::uint32_t i : active_) {
        const Record& r = At(i);
        if (r.state == State::Live && r.parent == 0) ++n;
    }
    return n;
}

// ---------------------------------------------------------------- the frame

double TweenService::NextWake() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const std::uint32_t i : active_) {
        const Record& r = At(i);
        if (r.state != State::Live || r.parent != 0) continue;
        const bool waiting = r.kind == Kind::Call || (r.kind != Kind::Timeline && !r.started);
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
        const std::uint32_t i = active_[k];
        const Record& r = At(i);
        if (r.state != State::Live || r.parent != 0) continue;
        switch (r.kind) {
            case Kind::Call:
                AdvanceCall(i, dt);
                break;
            case Kind::Timeline:
                AdvanceSequence(i, dt);
                break;
            default:
                AdvanceTween(i, dt);
                break;
        }
    }
    if (needsCompact_) Compact();
}

void TweenService::AdvanceCall(std::uint32_t i, float dt) {
    Record& r = At(i);
    r.advanced = true;
    r.elapsed += dt;
    if (r.elapsed < r.delay) return;
    if (r.target && !world_.Resolve(r.target)) {
        LoseTarget(i);
        return;
    }
    Retire(i);
    if (Hooks& h = HooksAt(i); h.onComplete) h.onComplete();
}

void TweenService::AdvanceTween(std::uint32_t i, float dt) {
    Record& r = At(i);
    r.advanced = true;
    r.elapsed += dt;
    if (r.elapsed < r.delay) return;
    if (!r.started && !Begin(i)) return;
    const float run = r.elapsed - r.delay;
    Drive(i, run >= r.duration ? 1.0f : run / r.duration);
}

// Reads the start value. False when the tween is gone.
bool TweenService::Begin(std::uint32_t i) {
    Record& r = At(i);
    if (r.state != State::Live) return false;
    r.started = true;
    switch (r.kind) {
        case Kind::MoveLocal:
        case Kind::MoveLocalX:
        case Kind::MoveLocalY:
        case Kind::Rotate:
        case Kind::Scale: {
            Transform* t = FindTransform(world_, r.target);
            if (!t) {
                LoseTarget(i);
                return false;
            }
            if (r.kind == Kind::MoveLocal) r.from = t->localPosition;
            if (r.kind == Kind::MoveLocalX) r.from.x = t->localPosition.x;
            if (r.kind == Kind::MoveLocalY) r.from.x = t->localPosition.y;
            if (r.kind == Kind::Rotate) r.from.x = t->localRotation;
            if (r.kind == Kind::Scale) r.from = t->localScale;
            return true;
        }
        case Kind::Int:
        case Kind::Float: {
            if (TargetGone(world_, r.target, r.serial)) {
                LoseTarget(i);
                return false;
            }
            Hooks& h = HooksAt(i);
            if (r.kind == Kind::Int) {
                r.fromInt = h.getInt ? h.getInt() : 0;
            } else {
                r.from.x = h.getFloat ? h.getFloat() : 0;
            }
            return r.state == State::Live;  // the getter may have killed it
        }
        case Kind::Call:
        case Kind::Timeline:
            break;
    }
    return false;
}

// Writes the value at this progress; 1 writes the end value exactly. False when the tween is
// gone, its target included.
bool TweenService::Apply(std::uint32_t i, float progress) {
    Record& r = At(i);
    const bool end = progress >= 1;
    const float e = end ? 1.0f : Evaluate(r.ease, progress);
    const auto blend = [&](float from, float to) { return end ? to : from + (to - from) * e; };
    const auto blend3 = [&](Vec3 from, Vec3 to) { return end ? to : from + (to - from) * e; };
    switch (r.kind) {
        case Kind::MoveLocal:
        case Kind::MoveLocalX:
        case Kind::MoveLocalY:
        case Kind::Rotate:
        case Kind::Scale: {
            Transform* t = FindTransform(world_, r.target);
            if (!t) {
                LoseTarget(i);
                return false;
            }
            if (r.kind == Kind::MoveLocal) t->localPosition = blend3(r.from, r.to);
            if (r.kind == Kind::MoveLocalX) t->localPosition.x = blend(r.from.x, r.to.x);
            if (r.kind == Kind::MoveLocalY) t->localPosition.y = blend(r.from.x, r.to.x);
            if (r.kind == Kind::Rotate) t->localRotation = blend(r.from.x, r.to.x);
            if (r.kind == Kind::Scale) t->localScale = blend3(r.from, r.to);
            return true;
        }
        case Kind::Int:
        case Kind::Float: {
            if (TargetGone(world_, r.target, r.serial)) {
                LoseTarget(i);
                return false;
            }
            Hooks& h = HooksAt(i);
            if (r.kind == Kind::Int) {
                const double from = r.fromInt;
                const int value = end ? r.toInt : RoundToInt(from + (r.toInt - from) * e);
                if (h.setInt) h.setInt(value);
            } else if (h.setFloat) {
                h.setFloat(blend(r.from.x, r.to.x));
            }
            return r.state == State::Live;  // the setter may have killed it
        }
        case Kind::Call:
        case Kind::Timeline:
            break;
    }
    return false;
}

// One update: the value, OnUpdate, and at the end OnComplete.
void TweenService::Drive(std::uint32_t i, float progress) {
    if (At(i).state != State::Live || !Apply(i, progress)) return;
    if (At(i).hasUpdate) RunUpdate(i);
    if (progress < 1 || At(i).state != State::Live) return;
    Retire(i);
    if (Hooks& h = HooksAt(i); h.onComplete) h.onComplete();
}

void TweenService::RunUpdate(std::uint32_t i) {
    // held aside while it runs, so that it may replace itself through the handle
    std::function<void()> callback;
    callback.swap(HooksAt(i).onUpdate);
    callback();
    Hooks& h = HooksAt(i);
    if (!h.onUpdate) h.onUpdate.swap(callback);
}

// ---------------------------------------------------------------- sequences

// Places every step on the timeline. A step's delay counts from its place; a join goes with
// the step appended last, from the moment that one starts.
void TweenService::Layout(std::uint32_t s) {
    float duration = 0;
    float lastStart = 0;
    for (Step& step : HooksAt(s).steps) {
        float delay = 0;
        if (step.kind == Step::Kind::Tween) {
            delay = At(step.child).delay;
            step.length = At(step.child).duration;
        }
        float place = duration;
        if (step.placement == Placement::Join) place = lastStart;
        if (step.placement == Placement::Insert) place = step.insertAt;
        step.start = place + delay;
        step.end = step.start + step.length;
        if (step.placement != Placement::Join) lastStart = step.start;
        duration = std::max(duration, step.end);
    }
    At(s).duration = duration;
}

// Moves the timeline to its new time, handling what ends and starts on the way in time order,
// so that a tween following another on the same value starts from where that one landed.
void TweenService::AdvanceSequence(std::uint32_t s, float dt) {
    Record& seq = At(s);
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
    std::vector<Step>& steps = HooksAt(s).steps;  // fixed once started
    const auto alive = [&] { return At(s).state == State::Live; };
    constexpr float kNever = std::numeric_limits<float>::infinity();

    for (;;) {
        float next = kNever;
        for (Step& step : steps) {
            if (step.done) continue;
            if (step.kind == Step::Kind::Tween && At(step.child).state != State::Live) {
                step.done = true;  // killed, or its target is gone
                continue;
            }
            const float at = step.begun ? step.end : step.start;
            if (at <= now && at < next) next = at;
        }
        if (next == kNever) break;
        for (Step& step : steps) {
            if (step.done || !step.begun || step.end > next) continue;
            step.done = true;
            if (step.kind == Step::Kind::Tween) {
                Drive(step.child, 1);
                if (!alive()) return;
            }
        }
        for (Step& step : steps) {
            if (step.done || step.begun || step.start > next) continue;
            step.begun = true;
            if (step.kind == Step::Kind::Callback) {
                step.done = true;
                if (step.callback) step.callback();
                if (!alive()) return;
            } else if (step.kind == Step::Kind::Tween && !Begin(step.child)) {
                step.done = true;
                if (!alive()) return;
            }
        }
    }

    for (Step& step : steps) {
        if (step.done || !step.begun || step.kind != Step::Kind::Tween) continue;
        Drive(step.child, (now - step.start) / (step.end - step.start));
        if (!alive()) return;
    }
    if (now < At(s).duration) return;
    for (const Step& step : steps) {
        if (!step.done) return;
    }
    Retire(s);
    if (Hooks& h = HooksAt(s); h.onComplete) h.onComplete();
}

}  // namespace madobe
