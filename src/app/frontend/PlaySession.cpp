#include "app/frontend/PlaySession.hpp"

#include <SDL2/SDL.h>

#include <cstdio>

#include "app/frontend/GameIdentity.hpp"
#include "app/frontend/KeyboardPlay.hpp"
#include "app/script/SceneDump.hpp"
#include "app/script/ScriptRunner.hpp"
#include "mainscreen/MenuBoard.hpp"
#include "platform/input/SdlInput.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/SdlSpriteLoader.hpp"
#include "platform/share/ShareService.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/thread/MainThread.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/ManualUtcClock.hpp"
#include "platform/ui/Sprites.hpp"
#include "scenes/SceneRegistry.hpp"

namespace madobe {

namespace {

int Stop(const std::string& message) {
    std::fprintf(stderr, "madobe: %s\n", message.c_str());
    return 1;
}

int Fail(const std::string& message) {
    Log::Error(message);
    return Stop(message);
}

// A player who started the game from the desktop never sees stderr: in a window a fault that
// stops the start is also shown in a message box.
int FailShown(const Options& options, const std::string& message) {
    Log::Error(message);
    if (!options.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "madobe", message.c_str(), nullptr);
    return Stop(message);
}

}  // namespace

// A script's clock for the length of a run: it starts at now and moves with frame time.
struct ScriptClockScope {
    std::shared_ptr<ManualUtcClock> clock = std::make_shared<ManualUtcClock>(Clock::UtcNow());
    ScriptClockScope() { Clock::Install(clock); }
    ~ScriptClockScope() { Clock::Install(nullptr); }
};

struct PlaySession::Scopes {
    // work posted from other threads wakes a loop asleep between frames
    void WakeOnPost() {
        MainThread::SetWakeUp([] {
            SDL_Event event{};
            event.type = SDL_USEREVENT;
            SDL_PushEvent(&event);
        });
    }
    ~Scopes() {  // after the world they serve is gone
        MainThread::SetWakeUp(nullptr);
        ShareService::Install(nullptr);
        Sprites::Install(nullptr);
    }
};

PlaySession::PlaySession(const Options& options, RenderDevice& device, std::filesystem::path dataDir,
                         std::optional<Script> script, std::shared_ptr<ShareService> share)
    : options_(options), device_(device), dataDir_(std::move(dataDir)), script_(std::move(script)),
      share_(std::move(share)) {}

PlaySession::~PlaySession() {
    runner_.reset();
    keyboard_.reset();
    input_.reset();
    world_.reset();
    scriptClock_.reset();
    scopes_.reset();
}

int PlaySession::Begin() {
    scopes_ = std::make_unique<Scopes>();
    ShareService::Install(share_);
    // unpaced, the game's clock follows the frames, not the wall: a frame is 1/60 s of game time
    if (script_ || options_.unpaced) scriptClock_ = std::make_unique<ScriptClockScope>();
    world_ = std::make_unique<World>();
    World& world = *world_;
    world.camera().SetCanvas(GameIdentity::kCanvas);
    world.SetStore(KeyValueStore::Open(dataDir_));
    Sprites::Install(std::make_shared<SdlSpriteLoader>(
        [&world](const std::string& message) { world.ReportFault(message); }));
    std::string error;
    if (!world.System<Renderer>().Attach(device_, options_.font, error)) return FailShown(options_, error);
    input_ = std::make_unique<SdlInput>(world);
    // M switches the sound as the menu's switch does, where the sill has one
    keyboard_ = std::make_unique<KeyboardPlay>(world, [&world] {
        if (MenuBoard* menu = world.FindFirst<MenuBoard>()) menu->Vol();
    });
    input_->SetKeyHandler([this](const SDL_KeyboardEvent& key) { keyboard_->Key(key); });
    if (script_) {
        ScriptHost host;
        host.screenshot = [this](const std::filesystem::path& file, std::string& why) {
            return device_.SavePng(file, why);
        };
        host.key = [this](const std::string& name) {
            SDL_Event press{};
            press.type = SDL_KEYDOWN;
            press.key.state = SDL_PRESSED;
            // F11 acts on the window the key came from
            if (SDL_Window* window = device_.window()) press.key.windowID = SDL_GetWindowID(window);
            const bool shifted = name.rfind("Shift+", 0) == 0;
            press.key.keysym.sym = SDL_GetKeyFromName(shifted ? name.substr(6).c_str() : name.c_str());
            press.key.keysym.scancode = SDL_GetScancodeFromKey(press.key.keysym.sym);
            press.key.keysym.mod = shifted ? KMOD_LSHIFT : KMOD_NONE;
            input_->Handle(press);
            SDL_Event release = press;
            release.type = SDL_KEYUP;
            release.key.state = SDL_RELEASED;
            input_->Handle(release);
        };
        host.quit = [this] {
            SDL_Event close{};
            close.type = SDL_QUIT;
            input_->Handle(close);
        };
        runner_ = std::make_unique<ScriptRunner>(std::move(*script_), std::move(host), scriptClock_->clock);
        script_.reset();
        runner_->Prepare();
    }
    RegisterScenes(world);
    const std::string first = options_.scene.empty() ? FirstSceneName() : options_.scene;
    if (!world.scenes().Load(first)) return Fail("no scene named \"" + first + "\"");
    if (!options_.headless) scopes_->WakeOnPost();
    return 0;
}

bool PlaySession::Frame(double dt) {
    World& world = *world_;
    if (!world.fault().empty()) return false;
    Renderer& renderer = world.System<Renderer>();
    renderer.SetSuspended(device_.hidden());
    if (runner_) {
        runner_->BeginFrame(world, dt);  // its quit closes the game as the window would
        // headless, a script's end is the run's end; in a window the player carries on
        if (options_.headless && options_.frames == 0 && runner_->finished()) return false;
    }
    if (!input_->Poll()) return false;
    if (runner_ && runner_->failed()) return false;
    if (input_->windowChanged()) renderer.Invalidate();
    keyboard_->Update();
    if (beforeStep_) beforeStep_();
    world.Step(dt);
    if (options_.headless && options_.unpaced && !runner_) scriptClock_->clock->Advance(dt);  // a runner moves it itself
    return true;
}

bool PlaySession::busy() const {
    return world_->System<Renderer>().drewLastFrame() || input_->anyEvent() || (runner_ && !runner_->finished());
}

int PlaySession::scriptState() const {
    if (!runner_) return 0;
    if (runner_->failed()) return 2;
    return runner_->finished() ? 1 : 0;
}

int PlaySession::Finish(int frames) {
    if (finished_) return 0;
    finished_ = true;
    World& world = *world_;
    if (!world.fault().empty()) return Stop(world.fault());
    // window closed (a script's quit too), told to stop or the last frame run: the game saves everything
    world.Quit();
    // the window still serves the clipboard; a keeper takes the shared text over now
    if (share_) share_->Leaving();
    int status = 0;
    if (runner_) {
        if (!runner_->done())
            runner_->Interrupt("the run ended after " + std::to_string(frames) + " frames, before this line was done");
        if (runner_->failed()) {
            Log::Error(runner_->failure());
            Stop(runner_->failure());
            status = runner_->status();
        }
    }
    std::string error;
    if (!options_.screenshot.empty() && !device_.SavePng(options_.screenshot, error)) return Fail(error);
    if (!options_.dumpScene.empty() && !SceneDump::Write(world, options_.dumpScene, error)) return Fail(error);
    return status;
}

}  // namespace madobe
