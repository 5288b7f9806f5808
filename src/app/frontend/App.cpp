#include "app/frontend/App.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/frontend/InstanceLock.hpp"
#include "app/script/SceneDump.hpp"
#include "app/script/Script.hpp"
#include "app/script/ScriptRunner.hpp"
#include "app/frontend/WindowSettings.hpp"
#include "platform/ads/LocalAdService.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/MixerAudioBackend.hpp"
#include "platform/input/SdlInput.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Assets.hpp"
#include "platform/object/DataDirectory.hpp"
#include "platform/object/World.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/SdlClipboard.hpp"
#include "platform/render/SdlSpriteLoader.hpp"
#include "platform/share/DesktopShareService.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/ManualUtcClock.hpp"
#include "platform/ui/Sprites.hpp"
#include "scenes/AdvertCard.hpp"
#include "scenes/SceneRegistry.hpp"

namespace madobe {

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kFrame = 1.0 / 60;

// the message on stderr, for a fault already in the log
int Stop(const std::string& message) {
    std::fprintf(stderr, "madobe: %s\n", message.c_str());
    return 1;
}

// SIGTERM and SIGINT end the frame loop the way closing the window does, so the game saves.
volatile std::sig_atomic_t g_stopAsked = 0;

void AskToStop(int) { g_stopAsked = 1; }

struct StopSignals {
    StopSignals() {
        struct sigaction action {};
        action.sa_handler = AskToStop;
        sigemptyset(&action.sa_mask);
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    }
    ~StopSignals() {
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
    }
};

int Fail(const std::string& message) {
    Log::Error(message);
    return Stop(message);
}

// A script's clock for the length of a run: it starts at now and moves with frame time.
struct ScriptClockScope {
    std::shared_ptr<ManualUtcClock> clock = std::make_shared<ManualUtcClock>(Clock::UtcNow());
    ScriptClockScope() { Clock::Install(clock); }
    ~ScriptClockScope() { Clock::Install(nullptr); }
};

// The world from the first scene to the last frame; the store closes when it ends. A scene
// that cannot be built stops the run before its first frame, with the build's own message.
// A script, when given, plays at the start of every frame.
int Play(const Options& options, RenderDevice& device, const std::filesystem::path& dataDir,
         std::optional<Script> script) {
    struct LoaderScope {
        ~LoaderScope() {  // after the world they serve is gone
            ShareService::Install(nullptr);
            Sprites::Install(nullptr);
        }
    } loaderScope;
    // a share leaves the picture in the pictures folder and the text on the clipboard; a
    // headless run has no desktop, so the text is only recorded and no file manager starts
    if (options.headless) {
        ShareService::Install(std::make_shared<DesktopShareService>(
            std::make_shared<RecordedClipboard>(), DesktopShareService::FolderFinder{},
            [](const std::vector<std::string>& argv) {
                Log::Info("headless: no file manager is started for " + argv.back());
                return true;
            }));
    } else {
        ShareService::Install(std::make_shared<DesktopShareService>(std::make_shared<SdlClipboard>()));
    }
    std::optional<ScriptClockScope> scriptClock;  // outlives the world, whose last save reads it
    if (script) scriptClock.emplace();
    World world;
    world.SetStore(KeyValueStore::Open(dataDir));
    Sprites::Install(std::make_shared<SdlSpriteLoader>(
        [&world](const std::string& message) { world.ReportFault(message); }));
    std::string error;
    if (!world.System<Renderer>().Attach(device, options.font, error)) return Fail(error);
    SdlInput input(world);
    std::unique_ptr<ScriptRunner> runner;
    if (script) {
        ScriptHost host;
        host.screenshot = [&device](const std::filesystem::path& file, std::string& why) {
            return device.SavePng(file, why);
        };
        host.quit = [&input] {
            SDL_Event close{};
            close.type = SDL_QUIT;
            input.Handle(close);
        };
        runner = std::make_unique<ScriptRunner>(std::move(*script), std::move(host), scriptClock->clock);
        runner->Prepare();
    }
    RegisterScenes(world);
    const std::string first = options.scene.empty() ? FirstSceneName() : options.scene;
    if (!world.LoadScene(first)) return Fail("no scene named \"" + first + "\"");

    Uint64 frameStart = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    StopSignals signals;
    int frame = 0;
    for (; options.frames == 0 || frame < options.frames; ++frame) {
        if (!world.fault().empty()) return Stop(world.fault());
        if (g_stopAsked) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        // headless frames are exactly 1/60 s; a window measures its own, capped after a stall
        const double dt = options.headless ? kFrame : std::min(0.1, (now - frameStart) / ticksPerSecond);
        frameStart = now;
        if (runner) {
            runner->BeginFrame(world, dt);  // its quit closes the game as the window would
            // headless, a script's end is the run's end; in a window the player carries on
            if (options.headless && options.frames == 0 && runner->finished()) break;
        }
        if (!input.Poll()) break;
        if (runner && runner->failed()) break;
        world.Step(dt);
        // never faster than 60 frames a second: headless runs keep real pace, and a window
        // without vsync does not spin the CPU
        const double spent = (SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
        if (spent < kFrame) std::this_thread::sleep_for(std::chrono::duration<double>(kFrame - spent));
    }
    if (!world.fault().empty()) return Stop(world.fault());
    if (g_stopAsked) Log::Info("told to stop; saving");
    // window closed (a script's quit too), told to stop or the last frame run: the game saves everything
    world.Quit();
    int status = 0;
    if (runner) {
        if (!runner->done()) runner->Interrupt("the run ended after " + std::to_string(frame) + " frames, before this line was done");
        if (runner->failed()) {
            Log::Error(runner->failure());
            Stop(runner->failure());
            status = runner->status();
        }
    }
    if (!options.screenshot.empty() && !device.SavePng(options.screenshot, error)) return Fail(error);
    if (!options.dumpScene.empty() && !SceneDump::Write(world, options.dumpScene, error)) return Fail(error);
    return status;
}

// SDL's subsystems for the lifetime of a run
struct SdlSession {
    SdlSession() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_Init(0);
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
    }
    ~SdlSession() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
};

}  // namespace

int App::Run(const Options& options) {
    // a script that does not parse is refused before anything is touched on disk
    std::optional<Script> script;
    if (!options.script.empty()) {
        std::string error;
        script = Script::Load(options.script, error);
        if (!script) {
            Stop(error);
            return 2;
        }
    }
    if (!options.dataDir.empty()) DataDirectory::Set(options.dataDir);
    const std::filesystem::path dataDir = DataDirectory::Path();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    InstanceLock lock;
    std::string error;
    if (!lock.Acquire(dataDir, error)) return Fail(error);
    Log::SetVerbose(options.verbose);
    Log::OpenFile(dataDir / "madobe.log");
    Log::Info("madobe " MADOBE_VERSION " starting; data in " + dataDir.string() + "; assets in " +
              Assets::Root().string());

    SdlSession sdl;
    RenderDevice device;
    const std::filesystem::path settingsFile = WindowSettings::DefaultFile();
    const WindowSettings settings = WindowSettings::Load(settingsFile).value_or(WindowSettings{});
    const bool opened = options.headless ? device.OpenHeadless(kWidth, kHeight, error)
                                         : device.OpenWindow("まどべ", settings.width, settings.height, error);
    if (!opened) {
        Fail(error);
        Log::CloseFile();
        return 1;
    }
    if (!options.headless) {
        device.SetMinimumSize(kWidth / 2, kHeight / 2);
        if (!device.SetIcon(Assets::Path("icon/madobe.svg"), 128, error)) Log::Error(error);
        device.SetFullscreen(settings.fullscreen || options.fullscreen);
    }

    std::shared_ptr<MixerAudioBackend> mixer;
    if (!options.headless) {
        mixer = std::make_shared<MixerAudioBackend>();
        if (mixer->Open(error)) {
            Audio::Install(mixer);
        } else {
            Log::Info(error + "; playing silently");
            mixer.reset();
        }
    }
    LocalAdService::Settings adverts;
    adverts.mode = options.ads;
    Ads::Install(std::make_shared<LocalAdService>(adverts, AdvertCard::Cards()));
    const int status = Play(options, device, dataDir, std::move(script));
    if (!options.headless) {
        WindowSettings left = settings;
        left.fullscreen = device.fullscreen();
        // a fullscreen window reports the screen's size; keep the size it had before
        if (!left.fullscreen) device.WindowSize(left.width, left.height);
        left.Save(settingsFile);
    }
    Ads::Install(nullptr);
    Audio::Install(nullptr);
    mixer.reset();
    Log::Info("madobe stopped");
    Log::CloseFile();
    return status;
}

}  // namespace madobe
