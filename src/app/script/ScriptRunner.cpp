/*
 * Plays the commands of a script against a running World, frame by frame. Prepare applies the
 * clock, speed and seed lines at the top; from then on BeginFrame moves the clock, lets a command
 * in progress go on through Continue, and starts further ones through Run until one holds the
 * frame. next_ is the index of the first command not yet started, while busy_ and state_ carry a
 * wait, a frame count or a drag from one frame to the next. Pointer commands are given in canvas
 * units and converted to screen positions just before they reach the event system. The first Fail
 * stops the run and keeps its message.
 */
#include "app/script/ScriptRunner.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/script/ObjectPaths.hpp"
#include "app/script/ObjectView.hpp"
#include "app/script/SceneDump.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"
#include "platform/random/Random.hpp"
#include "platform/time/ManualUtcClock.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

namespace {

using Kind = ScriptCommand::Kind;

// the script's finger, apart from the mouse (-1) and real touches (0 and up, small)
constexpr int kPointer = 1 << 24;
// Slack for rounding: taking frame times off a wait again and again may leave a tiny remainder,
// which would otherwise cost one more frame.
constexpr double kEpsilon = 1e-6;

// The kinds that Apply handles without a World, which is why Prepare can run them before there is
// one.
bool Instant(Kind kind) { return kind == Kind::ClockSet || kind == Kind::ClockShift || kind == Kind::Speed || kind == Kind::Seed; }

// Walks up the parents from object, and an object counts as under itself. A null object gives
// false.
bool Under(const GameObject* object, const GameObject& ancestor) {
    for (const GameObject* o = object; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        if (o == &ancestor) return true;
    }
    return false;
}

// the nearest inactive object at or above this one
const GameObject* Hider(const GameObject& object) {
    const GameObject* hider = nullptr;
    for (const GameObject* o = &object; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        if (!o->activeSelf()) {
            hider = o;
            break;
        }
    }
    return hider;
}

// Rounds to whole canvas units, for messages only.
std::string Point(float x, float y) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%ld, %ld)", std::lround(x), std::lround(y));
    return buffer;
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

ScriptRunner::ScriptRunner(Script script, ScriptHost host, std::shared_ptr<ManualUtcClock> clock)
    : script_(std::move(script)), host_(std::move(host)), clock_(std::move(clock)) {}

void ScriptRunner::Prepare() {
    // Stops at the first line of another kind, so a seed after a wait is applied in its turn by
    // Run. next_ moves along, which keeps BeginFrame from applying these lines twice.
    const auto& commands = script_.commands();
    while (next_ < commands.size() && Instant(commands[next_].kind)) Apply(commands[next_++]);
}

void ScriptRunner::BeginFrame(World& world, double frameSeconds) {
    if (failed_) return;
    // the frame before passed at the speed it ran at; lines below take effect from this one
    clock_->Advance(lastFrame_ * speed_);
    // Kept for the next call, since this frame's time has not passed yet. It is 0 on the first
    // call, so the clock does not move then; later, at speed 60, a frame of 0.05 seconds moves it
    // 3 seconds.
    lastFrame_ = frameSeconds;
    // the first frame draws the start-up; the script begins on what it shows, once the
    // loading scene has handed over to the sill
    held_ = true;
    if (!started_) {
        started_ = true;
        return;
    }
    if (!begun_) {
        // Asked each frame until no scene change is pending. After that begun_ stays set, so scene
        // changes made during play do not hold the script up.
        if (world.scenes().pending()) return;
        begun_ = true;
    }
    const auto& commands = script_.commands();
    // Commands that return false from Run share the frame with the next one, so a row of expect
    // lines looks at the same moment. A command that returns true ends the loop and lets the game
    // run its frame.
    while (!failed_) {
        if (busy_) {
            // When the command in progress is over, the next line starts in this same frame and no
            // idle frame slips in between.
            if (Continue(world, frameSeconds)) return;
            busy_ = false;
        }
        if (next_ >= commands.size()) break;
        // next_ moves on before the command runs, so a busy command is the one at next_ - 1;
        // Interrupt relies on this.
        const ScriptCommand& command = commands[next_++];
        Log::Debug("script " + script_.Where(command) + ": " + command.source);
        if (Run(world, command, frameSeconds)) return;
    }
    // A last line that holds its frame, such as a tap, returns above instead, so the game still
    // handles that frame before finished() can be true.
    held_ = false;
}

void ScriptRunner::Interrupt(const std::string& why) {
    if (done()) return;
    // Not being done means that either a command is busy, or next_ is inside the list, so the
    // index is valid in both cases. The line blamed is the one in progress, or else the first not
    // started.
    const ScriptCommand& command = script_.commands()[busy_ ? next_ - 1 : next_];
    Fail(command, why);
}

bool ScriptRunner::Run(World& world, const ScriptCommand& c, double frameSeconds) {
    switch (c.kind) {
        case Kind::Wait:
            // "wait 0" holds no frame at all, and the next line runs at once.
            if (c.a <= kEpsilon) return false;
            state_ = {};
            state_.kind = Busy::Kind::Seconds;
            // The current frame counts towards the wait. With frames of 0.5 seconds, "wait 1.5"
            // leaves 1.0 here, Continue takes it to 0.5 and then 0, and the fourth frame goes to
            // the next line.
            state_.seconds = c.a - frameSeconds;
            busy_ = true;
            return true;
        case Kind::Frames:
            state_ = {};
            state_.kind = Busy::Kind::Frames;
            // This frame is the first of the count: "frames 30" leaves 29 for Continue, and
            // "frames 1" leaves none.
            state_.frames = c.count - 1;
            busy_ = true;
            return true;
        case Kind::Tap:
            // Press and release fall in one frame at one spot. Returning true gives the game a
            // frame to react before the next line looks at the result.
            Down(world, static_cast<float>(c.a), static_cast<float>(c.b));
            Up(world, static_cast<float>(c.a), static_cast<float>(c.b));
            return true;
        case Kind::Drag:
            Down(world, static_cast<float>(c.a), static_cast<float>(c.b));
            state_ = {};
            state_.kind = Busy::Kind::Drag;
            state_.seconds = c.e;
            // Starts at one frame, not 0, because the press uses up this frame and the first move
            // comes in the next.
            state_.elapsed = frameSeconds;
            state_.x1 = static_cast<float>(c.a);
            state_.y1 = static_cast<float>(c.b);
            state_.x2 = static_cast<float>(c.c);
            state_.y2 = static_cast<float>(c.d);
            busy_ = true;
            return true;
        case Kind::Wheel: {
            float sx = 0, sy = 0;
            ObjectView::ToScreen(world.camera(), static_cast<float>(c.a), static_cast<float>(c.b), sx, sy);
            EventSystem& events = world.System<EventSystem>();
            events.PointerScroll(kPointer, {sx, sy}, {0, static_cast<float>(c.count)});
            // Takes the pointer away again, so the script's finger does not stay over the spot it
            // scrolled.
            events.PointerLeave(kPointer);
            return true;
        }
        case Kind::Press:
            Press(world, c);
            return true;
        case Kind::Key:
            // A host without a key callback lets the line pass without effect, unlike screenshot
            // below, which fails without its callback.
            if (host_.key) host_.key(c.text);
            return true;
        case Kind::ExpectActive:
        case Kind::ExpectInactive:
        case Kind::ExpectText:
            Expect(world, c);
            return false;
        case Kind::Screenshot: {
            std::string error;
            if (!host_.screenshot || !host_.screenshot(c.text, error)) Fail(c, error.empty() ? "no frame to write" : error);
            return false;
        }
        case Kind::ClockShift:
        case Kind::ClockSet:
        case Kind::Speed:
        case Kind::Seed:
            Apply(c);
            return false;
        case Kind::Quit:
            next_ = script_.commands().size();  // nothing after it runs
            if (host_.quit) host_.quit();
            return true;
    }
    return false;
}

// Shared by Prepare and Run. BeginFrame has already advanced the clock for the frame before, so a
// new speed counts from the current frame on. Speed 0 stops that advance, while clock lines still
// move the time.
void ScriptRunner::Apply(const ScriptCommand& c) {
    if (c.kind == Kind::ClockShift) clock_->Advance(c.a);
    if (c.kind == Kind::ClockSet) clock_->Set(c.moment);
    if (c.kind == Kind::Speed) speed_ = c.a;
    if (c.kind == Kind::Seed) Random::Seed(c.seed);
}

bool ScriptRunner::Continue(World& world, double frameSeconds) {
    switch (state_.kind) {
        case Busy::Kind::Seconds:
            // Tested before subtracting, so the frame that finds nothing left is handed to the
            // next line.
            if (state_.seconds <= kEpsilon) return false;
            state_.seconds -= frameSeconds;
            return true;
        case Busy::Kind::Frames:
            if (state_.frames <= 0) return false;
            --state_.frames;
            return true;
        case Busy::Kind::Drag: {
            // The release had the frame before to itself; only now may the next line run.
            if (state_.released) return false;
            // A drag of 0 seconds would divide by zero, so it counts as complete and lifts at its
            // end point in the frame after the press. With 0.5 seconds and frames of 0.1, t goes
            // 0.2, 0.4, 0.6, 0.8 and then 1, where the finger lifts.
            const double t = state_.seconds <= kEpsilon ? 1 : std::min(1.0, state_.elapsed / state_.seconds);
            if (t >= 1 - kEpsilon) {
                Up(world, state_.x2, state_.y2);
                state_.released = true;
            } else {
                const auto f = static_cast<float>(t);
                Move(world, state_.x1 + (state_.x2 - state_.x1) * f, state_.y1 + (state_.y2 - state_.y1) * f);
            }
            state_.elapsed += frameSeconds;
            return true;
        }
    }
    return false;
}

// Finds the single object a path names. None or several fail the script and give null, so callers
// just return on null; the message offers up to 8 near paths, or lists the rivals.
GameObject* ScriptRunner::One(World& world, const ScriptCommand& c) {
    const ObjectPaths paths(world);
    const std::vector<GameObject*> found = paths.Find(c.path);
    if (found.empty()) {
        std::string what = "no object has the path " + Quote(c.path);
        const std::vector<std::string> near = paths.Near(c.path, 8);
        for (std::size_t i = 0; i < near.size(); ++i) what += (i == 0 ? "; did you mean " : ", ") + near[i];
        Fail(c, what);
        return nullptr;
    }
    if (found.size() > 1) {
        std::string what = Quote(c.path) + " is ambiguous, " + std::to_string(found.size()) + " objects have it: ";
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (i > 0) what += ", ";
            what += paths.PathOf(*found[i]);
            if (!found[i]->activeInHierarchy()) what += " (inactive)";
        }
        Fail(c, what);
        return nullptr;
    }
    return found[0];
}

// Taps an object by path, but only where a finger would reach it: the target must be active, and a
// tap at the chosen point must land on it or on something below it.
void ScriptRunner::Press(World& world, const ScriptCommand& c) {
    GameObject* target = One(world, c);
    if (!target) return;
    if (!target->activeInHierarchy()) {
        const GameObject* hider = Hider(*target);
        std::string what = Quote(c.path) + " is not active";
        // The parent is named only when the target itself is switched on and something above hides
        // it.
        if (hider && hider != target) what += ": " + ObjectPaths(world).PathOf(*hider) + " above it is hidden";
        Fail(c, what);
        return;
    }
    const std::vector<CanvasRect> rects = ObjectView::TapRects(*target);
    if (rects.empty()) {
        Fail(c, Quote(c.path) + (ObjectView::HasGraphic(*target) ? " lies outside the view it is in; scroll it in first"
                                                                 : " draws nothing to tap"));
        return;
    }
    EventSystem& events = world.System<EventSystem>();
    const CanvasRect canvas{0, 0, 1080, 1920};
    std::string blocked;
    // Tries the centre of each rectangle in turn and taps the first that works, so a target
    // covered in one place can still be pressed in another. blocked keeps the first reason found,
    // and that is the one reported if none works.
    for (const CanvasRect& r : rects) {
        const float x = r.centreX(), y = r.centreY();
        if (!canvas.Contains(x, y)) {
            if (blocked.empty()) blocked = Quote(c.path) + " is off screen, its centre at " + Point(x, y);
            continue;
        }
        float sx = 0, sy = 0;
        ObjectView::ToScreen(world.camera(), x, y, sx, sy);
        GameObject* top = events.RaycastTop({sx, sy});
        // A hit on a child counts, such as a label drawn over its button.
        if (top && Under(top, *target)) {
            Down(world, x, y);
            Up(world, x, y);
            return;
        }
        if (blocked.empty()) {
            blocked = top ? Quote(c.path) + " is covered by " + ObjectPaths(world).PathOf(*top) + " at " + Point(x, y)
                          : Quote(c.path) + " takes no taps at " + Point(x, y);
        }
    }
    // Since rects is not empty and each pass without a tap leaves a reason, blocked is filled in
    // by now.
    Fail(c, blocked);
}

void ScriptRunner::Expect(World& world, const ScriptCommand& c) {
    GameObject* target = One(world, c);
    if (!target) return;
    const bool active = target->activeInHierarchy();
    if (c.kind == Kind::ExpectActive && !active) {
        const GameObject* hider = Hider(*target);
        std::string what = Quote(c.path) + " is inactive";
        if (hider && hider != target) what += ", hidden with " + ObjectPaths(world).PathOf(*hider);
        Fail(c, what);
    } else if (c.kind == Kind::ExpectInactive && active) {
        Fail(c, Quote(c.path) + " is active");
    } else if (c.kind == Kind::ExpectText) {
        // This form does not ask whether the object is active; a script that cares needs an
        // "expect PATH active" line too.
        if (!target->GetComponent<Text>()) {
            Fail(c, Quote(c.path) + " has no text");
            return;
        }
        const std::string shown = ObjectView::ShownText(*target);
        // The comparison is exact, against text already unescaped by the parser. Both sides are
        // escaped again for the message, so line breaks and tabs can be seen.
        if (shown != c.text) Fail(c, Quote(c.path) + " shows " + Quote(SceneDump::Escape(shown)) + ", not " + Quote(SceneDump::Escape(c.text)));
    }
}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& what) {
    // Later failures are ignored, so the message names the first line that went wrong.
    if (failed_) return;
    failed_ = true;
    failure_ = script_.Where(c) + ": " + c.source + ": " + what;
}

// The position is converted through the camera at each call, so a drag follows the camera as it is
// in that frame.
void ScriptRunner::Down(World& world, float x, float y) {
    float sx = 0, sy = 0;
    ObjectView::ToScreen(world.camera(), x, y, sx, sy);
    world.System<EventSystem>().PointerDown(kPointer, {sx, sy});
}

void ScriptRunner::Move(World& world, float x, float y) {
    float sx = 0, sy = 0;
    ObjectView::ToScreen(world.camera(), x, y, sx, sy);
    world.System<EventSystem>().PointerMove(kPointer, {sx, sy});
}

// a lifted finger hovers over nothing
void ScriptRunner::Up(World& world, float x, float y) {
    float sx = 0, sy = 0;
    ObjectView::ToScreen(world.camera(), x, y, sx, sy);
    EventSystem& events = world.System<EventSystem>();
    events.PointerUp(kPointer, {sx, sy});
    events.PointerLeave(kPointer);
}

}  // namespace madobe
