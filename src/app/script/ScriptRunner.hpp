#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/script/Script.hpp"

namespace madobe {

class GameObject;
class ManualUtcClock;
class World;

// What the runner needs from the front end that owns the window.
struct ScriptHost {
    // write the frame last drawn as PNG
    std::function<bool(const std::filesystem::path&, std::string&)> screenshot;
    // stop the game the way closing its window does
    std::function<void()> quit;
    // press and let go of a key, by one of Script::KeyNames
    std::function<void(const std::string&)> key;
};

// Plays a script on the real frame loop: the front end calls BeginFrame at the start of every
// frame, and each command takes effect there. The script starts once the first frame is on
// screen and the loading scene has handed over to the sill; clock, speed and seed lines at its top are applied by Prepare, before the first
// scene is built, so the game's start-up already sees them. Taps and drags go through the
// event system as a finger's would; the game's UTC clock is the given manual clock, moved on
// by frame time times the speed.
class ScriptRunner {
public:
    static constexpr int kStatusFailed = 3;

    ScriptRunner(Script script, ScriptHost host, std::shared_ptr<ManualUtcClock> clock);

    void Prepare();
    void BeginFrame(World& world, double frameSeconds);
    // the run ended with lines not yet done: a failure naming the first of them
    void Interrupt(const std::string& why);

    // every line has been started and none holds frames any more
    bool done() const { return failed_ || (next_ >= script_.commands().size() && !busy_); }
    // done, and the frame about to run was not asked for by a line: the run may end here
    bool finished() const { return started_ && done() && !held_; }
    bool failed() const { return failed_; }
    int status() const { return failed_ ? kStatusFailed : 0; }
    // "FILE:LINE: what went wrong" once failed
    const std::string& failure() const { return failure_; }

private:
    struct Busy {
        enum class Kind { Seconds, Frames, Drag } kind = Kind::Seconds;
        double seconds = 0;  // left to wait, or the drag's length
        long long frames = 0;
        double elapsed = 0;  // frame time since the drag's press
        bool released = false;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };

    // true when the command holds the rest of this frame
    bool Run(World& world, const ScriptCommand& command, double frameSeconds);
    // clock, speed and seed, which need no scene
    void Apply(const ScriptCommand& command);
    // true while the command in progress still holds this frame
    bool Continue(World& world, double frameSeconds);
    void Press(World& world, const ScriptCommand& command);
    void Expect(World& world, const ScriptCommand& command);
    GameObject* One(World& world, const ScriptCommand& command);
    void Fail(const ScriptCommand& command, const std::string& what);
    void Down(World& world, float x, float y);
    void Move(World& world, float x, float y);
    void Up(World& world, float x, float y);

    Script script_;
    ScriptHost host_;
    std::shared_ptr<ManualUtcClock> clock_;
    double speed_ = 1;
    double lastFrame_ = 0;
    std::size_t next_ = 0;
    bool started_ = false;
    bool begun_ = false;  // the first scene's own load, if any, is done
    bool busy_ = false;
    bool held_ = false;  // the frame about to run belongs to a line
    Busy state_;
    bool failed_ = false;
    std::string failure_;
};

}  // namespace madobe
