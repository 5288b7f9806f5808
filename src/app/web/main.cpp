// The game in a browser. The page (web/madobe.js) mounts the save folder from IndexedDB, holds
// the sill's lock and passes the options; the browser drives the frames.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frontend/App.hpp"
#include "app/frontend/FramePacer.hpp"
#include "app/frontend/GameIdentity.hpp"
#include "app/frontend/Options.hpp"
#include "app/frontend/PlaySession.hpp"
#include "app/frontend/WindowSettings.hpp"
#include "app/script/SceneDump.hpp"
#include "app/script/Script.hpp"
#include "core/Texts.hpp"
#include "platform/ads/LocalAdService.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/MixerAudioBackend.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Assets.hpp"
#include "platform/object/DataDirectory.hpp"
#include "platform/object/World.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/share/WebShareService.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "scenes/AdvertCard.hpp"

namespace {

using namespace madobe;

constexpr const char* kSaveFolder = "/save";  // kept in IndexedDB by the page

// Everything a running game holds; the browser calls Tick between its own work.
struct WebGame {
    Options options;
    RenderDevice device;
    std::shared_ptr<MixerAudioBackend> mixer;
    std::unique_ptr<PlaySession> session;
    double last = 0;
    int frames = 0;
    bool over = false;
};

WebGame* g_game = nullptr;

EM_JS(void, madobe_saved, (), {
    if (Module["madobeSaved"]) Module["madobeSaved"]();
});

EM_JS(void, madobe_over, (int status), {
    if (Module["madobeOver"]) Module["madobeOver"](status);
});

void End(int status) {
    emscripten_cancel_main_loop();
    g_game->over = true;
    madobe_over(status);
}

void Tick() {
    WebGame& game = *g_game;
    const double now = emscripten_get_now() / 1000.0;
    // a tab that was hidden gets no frames; its time comes back as a capped step, and growth
    // follows the clock as it does on the desktop
    const double dt = game.last == 0 ? FramePacer::kFrame : FramePacer::Step(now - game.last, 0);
    game.last = now;
    ++game.frames;
    if (!game.session->Frame(dt)) End(game.session->Finish(game.frames));
}

}  // namespace

extern "C" {

// the page is being hidden or left: everything the game keeps at quit is committed now
EMSCRIPTEN_KEEPALIVE void madobe_persist() {
    if (g_game && g_game->session && !g_game->over) g_game->session->world().Persist();
}

// the scene as --dump-scene writes it, in FILE; 0 when it could not be written
EMSCRIPTEN_KEEPALIVE int madobe_dump_scene(const char* file) {
    if (!g_game || !g_game->session) return 0;
    std::string error;
    if (SceneDump::Write(g_game->session->world(), file, error)) return 1;
    std::fprintf(stderr, "madobe: %s\n", error.c_str());
    return 0;
}

// 0 while a script plays (or none was given), 1 when it finished, 2 when it failed
EMSCRIPTEN_KEEPALIVE int madobe_script_state() {
    if (!g_game || !g_game->session) return 0;
    return g_game->session->scriptState();
}

}  // extern "C"

int main(int argc, char** argv) {
    Assets::SetRoot("/assets");  // the site's data; the texts are read from there at once
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = Options::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "madobe: %s\n", error.c_str());
        return 2;
    }
    std::optional<Script> script;
    if (!options->script.empty()) {
        script = Script::Load(options->script, error);
        if (!script) {
            std::fprintf(stderr, "madobe: %s\n", error.c_str());
            madobe_over(2);
            return 2;
        }
    }
    // the save and every setting live in the folder the page keeps
    DataDirectory::Set(kSaveFolder);
    setenv("XDG_CONFIG_HOME", (std::string(kSaveFolder) + "/config").c_str(), 1);
    // the language: ?lang=, else the menu's choice, else the browser's (emscripten's LANG)
    App::ChooseLanguage(options->lang);
    if (!Texts::LoadError().empty()) {
        std::fprintf(stderr, "madobe: %s\n", Texts::LoadError().c_str());
        madobe_over(1);
        return 1;
    }
    Texts::SetKeeper([](Language language) {  // the menu's choice is kept at once
        WindowSettings kept = WindowSettings::Load(WindowSettings::DefaultFile()).value_or(WindowSettings{});
        kept.language = Texts::Code(language);
        kept.Save(WindowSettings::DefaultFile());
    });
    KeyValueStore::OnCommitted(madobe_saved);
    Log::SetVerbose(options->verbose);
    Log::OpenFile(std::string(kSaveFolder) + "/madobe.log");
    Log::Info("madobe " MADOBE_VERSION " starting in a browser");

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    g_game = new WebGame;  // lives as long as the page
    WebGame& game = *g_game;
    game.options = *options;
    if (!game.device.OpenWindow(Texts::Get("game.name"), 540, 960, error)) {
        Log::Error(error);
        std::fprintf(stderr, "madobe: %s\n", error.c_str());
        madobe_over(1);
        return 1;
    }
    game.mixer = std::make_shared<MixerAudioBackend>();
    if (game.mixer->Open(error)) {
        Audio::Install(game.mixer);
    } else {
        Log::Info(error + "; playing silently");
        game.mixer.reset();
    }
    LocalAdService::Settings adverts;
    adverts.mode = game.options.ads;
    Ads::Install(std::make_shared<LocalAdService>(adverts, AdvertCard::Cards()));
    game.session = std::make_unique<PlaySession>(game.options, game.device, DataDirectory::Path(), std::move(script),
                                                 std::make_shared<WebShareService>(GameIdentity::kName));
    if (const int status = game.session->Begin(); status != 0) {
        madobe_over(status);
        return status;
    }
    emscripten_set_main_loop(Tick, 0, false);
    return 0;
}
