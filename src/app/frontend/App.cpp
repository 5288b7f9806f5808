#include "app/frontend/App.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/frontend/FramePacer.hpp"
#include "app/frontend/GameIdentity.hpp"
#include "app/frontend/InstanceLock.hpp"
#include "app/frontend/LogLocation.hpp"
#include "app/frontend/PlaySession.hpp"
#include "app/frontend/RaiseRequests.hpp"
#include "app/script/Script.hpp"
#include "app/frontend/WindowSettings.hpp"
#include "app/frontend/XConnectionGuard.hpp"
#include "core/Texts.hpp"
#include "platform/ads/LocalAdService.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/MixerAudioBackend.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Assets.hpp"
#include "platform/object/DataDirectory.hpp"
#include "platform/object/World.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/SdlClipboard.hpp"
#include "platform/share/ClipboardKeeper.hpp"
#include "platform/share/DesktopShareService.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/TweenService.hpp"
#include "scenes/AdvertCard.hpp"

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

// The frame loop of a window or a headless run, paced as FramePacer says.
int Play(const Options& options, RenderDevice& device, const std::filesystem::path& dataDir,
         std::optional<Script> script, RaiseRequests& raise, const std::shared_ptr<MixerAudioBackend>& mixer) {
    // a share leaves the picture in the pictures folder and the text on the clipboard; a
    // headless run has no desktop, so the text is only recorded and no file manager starts
    std::shared_ptr<ShareService> share;
    if (options.headless) {
        share = std::make_shared<DesktopShareService>(
            GameIdentity::kName, std::make_shared<RecordedClipboard>(), DesktopShareService::FolderFinder{},
            [](const std::vector<std::string>& argv) {
                Log::Info("headless: no file manager is started for " + argv.back());
                return true;
            });
    } else {
        share = std::make_shared<DesktopShareService>(GameIdentity::kName, std::make_shared<SdlClipboard>(), DesktopShareService::FolderFinder{},
                                                      DesktopShareService::Launcher{},
                                                      std::make_shared<ClipboardKeeper>());
    }
    PlaySession session(options, device, dataDir, std::move(script), std::move(share));
    if (const int status = session.Begin(); status != 0) return status;
    // a display that goes away takes the process with it: the quit save comes first
    const XConnectionGuard lostDisplay([&session] { session.world().Quit(); });
    session.BeforeStep([&raise, &device, &mixer] {
        // the music and sounds hold while the player is in another window, and go on on return
        if (mixer) mixer->SetPaused(device.away());
        if (raise.Take()) {
            Log::Info("a second copy was started: this window comes to the front instead");
            device.Raise();
        }
    });
    Uint64 frameStart = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    StopSignals signals;
    double planned = 0;  // the wait planned before this frame
    double played = 0;   // a window's real time so far, for --frames
    int frame = 0;
    for (; options.frames == 0 || frame < options.frames; ++frame) {
        if (g_stopAsked) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        // headless frames are exactly 1/60 s; a window measures its own
        const double dt = options.headless ? kFrame : FramePacer::Step((now - frameStart) / ticksPerSecond, planned);
        frameStart = now;
        if (!session.Frame(dt)) break;
        const double spent = (SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
        if (options.headless) {
            if (options.unpaced) continue;  // as fast as the frames go; the session moves the clock
            // real pace, and no wait after the last frame
            if (spent < kFrame && frame + 1 != options.frames)
                std::this_thread::sleep_for(std::chrono::duration<double>(kFrame - spent));
            continue;
        }
        played += dt;
        if (options.frames > 0 && played >= options.frames * kFrame) break;
        // 60 frames a second while anything moves (or a script plays); asleep until input or
        // the next timed event when nothing does
        World& world = session.world();
        const double next = std::min({TweenService::Get().NextWake(), world.NextTimedDestroy(), world.wakeWithin()});
        const bool busy = session.busy();
        const bool hidden = device.hidden();
        planned = FramePacer::Wait(busy, hidden, next, spent);
        if (busy || hidden || planned < kFrame) {
            if (planned > 0) std::this_thread::sleep_for(std::chrono::duration<double>(planned));
        } else {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(planned * 1000)));
        }
    }
    if (g_stopAsked && session.world().fault().empty()) Log::Info("told to stop; saving");
    return session.Finish(frame);
}

// SDL's subsystems for the lifetime of a run
struct SdlSession {
    SdlSession() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // a game left open for hours on a sill must not keep the screen awake
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // the name the sound mixer and the desktop show for the game's stream and window
        SDL_SetHint(SDL_HINT_APP_NAME, "まどべ");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "まどべ");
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

// A player who starts the game from the launcher while it runs wants to see it: the running
// window is asked to come to the front, or, when it cannot be asked, a small box says the game
// is already open. A headless or scripted run is refused as before: it had work of its own.
int AlreadyOpen(const Options& options, const std::filesystem::path& dataDir, const InstanceLock& lock,
                const std::string& error) {
    if (options.headless || !options.script.empty() || !lock.heldElsewhere()) return Fail(error);
    if (RaiseRequests::Ask(dataDir)) return 0;
    Fail(error);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, Texts::Get("game.name").c_str(),
                             Texts::Get("app.already_open").c_str(), nullptr);
    return 1;
}

}  // namespace

void App::ChooseLanguage(const std::string& option) {
    if (const auto asked = Texts::Parse(option)) {
        Texts::Use(*asked);
        return;
    }
    const auto settings = WindowSettings::Load(WindowSettings::DefaultFile());
    const auto chosen = settings ? Texts::Parse(settings->language) : std::nullopt;
    Texts::Use(chosen ? *chosen : Texts::FromEnvironment());
}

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
    // without its data the game has nothing to show; say where it looked, before touching the save
    if (const std::optional<std::string> missing = Assets::Missing()) return Stop(*missing);
    DataDirectory::Set(GameIdentity::DataFolder(options.dataDir));
    const std::filesystem::path dataDir = DataDirectory::Path();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    InstanceLock lock;
    std::string error;
    if (!lock.Acquire(dataDir, error)) return AlreadyOpen(options, dataDir, lock, error);
    Log::SetVerbose(options.verbose);
    Log::OpenFile(LogLocation::Prepare(dataDir, !options.dataDir.empty()));
    Log::Info("madobe " MADOBE_VERSION " starting; data in " + dataDir.string() + "; assets in " +
              Assets::Root().string());

    SdlSession sdl;
    RenderDevice device;
    const std::filesystem::path settingsFile = WindowSettings::DefaultFile();
    WindowSettings settings = WindowSettings::Load(settingsFile).value_or(WindowSettings{});
    if (!Texts::LoadError().empty()) return Fail(Texts::LoadError());
    // the menu's choice is kept at once, so a crash or a kill does not lose it
    Texts::SetKeeper([&settings, settingsFile](Language language) {
        settings.language = Texts::Code(language);
        WindowSettings kept = WindowSettings::Load(settingsFile).value_or(settings);
        kept.language = settings.language;
        kept.Save(settingsFile);
    });
    struct KeeperScope {
        ~KeeperScope() { Texts::SetKeeper(nullptr); }
    } keeperScope;
    if (int usableWidth = 0, usableHeight = 0; !options.headless && RenderDevice::UsableBounds(usableWidth, usableHeight)) {
        settings.FitTo(usableWidth, usableHeight);
    }
    const bool opened = options.headless ? device.OpenHeadless(kWidth, kHeight, error)
                                         : device.OpenWindow(Texts::Get("game.name"), settings.width, settings.height, error);
    if (!opened) {
        Fail(error);
        Log::CloseFile();
        return 1;
    }
    // the window's title follows the language, too
    Texts::Hook title;
    if (!options.headless) {
        title.Listen([&device] { SDL_SetWindowTitle(device.window(), Texts::Get("game.name").c_str()); });
        device.SetMinimumSize(kWidth / 4, kHeight / 4);  // the smallest the settings keep, for small screens
        if (!device.SetIcon(Assets::Path("icon/madobe.svg"), 128, error)) Log::Error(error);
        device.SetFullscreen(settings.fullscreen || options.fullscreen);
    }

    RaiseRequests raise;  // before the SDL session ends: its listener wakes SDL's event queue
    if (!options.headless) {
        raise.Listen(dataDir, [] {
            SDL_Event wake{};
            wake.type = SDL_USEREVENT;
            SDL_PushEvent(&wake);
        });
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
    const int status = Play(options, device, dataDir, std::move(script), raise, mixer);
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
