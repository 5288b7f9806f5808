#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/frontend/Options.hpp"
#include "app/script/Script.hpp"

namespace madobe {

class RenderDevice;
class KeyboardPlay;
class ScriptRunner;
class ShareService;
class SdlInput;
class World;
struct ScriptClockScope;

// The world from the first scene to the last frame, one frame at a time, so that a blocking
// loop (the desktop) and a loop the browser drives run the same frames. The store closes when
// it ends. A script, when given, plays at the start of every frame.
class PlaySession {
public:
    // `share` is the platform's way of sharing, installed for the length of the session
    PlaySession(const Options& options, RenderDevice& device, std::filesystem::path dataDir,
                std::optional<Script> script, std::shared_ptr<ShareService> share);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Builds the first scene: 0, or the status to stop with (the message is in the log and on
    // stderr). A scene that cannot be built stops the run before its first frame.
    int Begin();
    // One frame of `dt` seconds; false when the run ends here (window closed, script done or
    // failed, a fault).
    bool Frame(double dt);
    // After the last frame: the game saves everything, the screenshot and dump are written.
    // Returns the exit status.
    int Finish(int frames);

    // runs in each frame after input and before the world steps (the desktop's raise requests)
    void BeforeStep(std::function<void()> work) { beforeStep_ = std::move(work); }
    // the frame drew, input came or a script still plays: the next frame comes at full pace
    bool busy() const;
    // 0 while a script plays (or none was given), 1 once it finished, 2 when it failed
    int scriptState() const;
    World& world() { return *world_; }

private:
    const Options& options_;
    RenderDevice& device_;
    std::filesystem::path dataDir_;
    std::optional<Script> script_;
    std::shared_ptr<ShareService> share_;
    struct Scopes;
    std::unique_ptr<Scopes> scopes_;  // installed services, undone after the world is gone
    std::unique_ptr<ScriptClockScope> scriptClock_;  // outlives the world, whose last save reads it
    std::unique_ptr<World> world_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<KeyboardPlay> keyboard_;
    std::unique_ptr<ScriptRunner> runner_;
    std::function<void()> beforeStep_;
    bool finished_ = false;
};

}  // namespace madobe
