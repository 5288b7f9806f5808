// The heaviest frames of the real Game scene, headless, at a window size: a sill of ten full
// cacti, then watering, the coin shower of a big sale, a notice, all three at once, and the
// purchase of the dearest shop item (40,000 coins rising and then destroyed in one frame).
// Every watering starts from a normal water level, so none of them over-waters the sill.
// Prints one line per scenario: name, size, frames, mean, p99 and max in milliseconds, and for
// the purchase the frame that destroys its coins.
//
//   bench_game_frames [--size WxH] [--scenario NAME] [--repeat N] [--shot FILE]
//                                           (--shot: a picture 0.5 s into each scenario run)
//   bench_game_frames --write-save DIR      a returning player's save with the ten cacti
// MADOBE_BENCH_SLOW=MS lists the frames slower than that, with what they rasterised.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.hpp"
#include "core/GameNumbers.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "mainscreen/Watering.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/random/Random.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/SdlSpriteLoader.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/time/ManualUtcClock.hpp"
#include "platform/ui/Sprites.hpp"
#include "scenes/SceneRegistry.hpp"

namespace madobe {
namespace {

constexpr double kFrame = 1.0 / 60;

// ten grown cacti of different kinds at full size along the soil, watered today
void FillSave(KeyValueStore& store, DateTime now) {
    store.SetInt("SYOKAI", 1);
    store.SetInt("MONEY", 1000000);
    store.SetInt("WATER", 1);
    store.SetString("WATER_TIME", now.ToBinaryText());
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i);
        store.SetInt("KIND" + n, 6 + i % 4);
        store.SetInt("PICT" + n, (i * 3) % 20);
        store.SetFloat("X" + n, -360.0f + i * 80);
        store.SetFloat("Y" + n, 20.0f + (i % 3) * 25);
        store.SetFloat("SIZE_NOW" + n, 2.0f);
        store.SetString("TIME" + n, now.ToBinaryText());
    }
    store.Save();
}

struct Result {
    std::vector<double> ms;
    double destroyMs = -1;
    std::size_t mostGone = 0;
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t at = std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5));
    return v[at];
}

class Bench {
public:
    Bench(int w, int h) : clock_(std::make_shared<ManualUtcClock>(DateTime::FromCivil(2025, 3, 1, 9))) {
        Log::SetEchoToStderr(false);
        Clock::Install(clock_);
        Audio::Install(std::make_shared<SilentAudioBackend>());
        Random::Seed(7);
        std::string error;
        if (!device_.OpenHeadless(w, h, error)) Die(error);
        Sprites::Install(std::make_shared<SdlSpriteLoader>());
        world_ = std::make_unique<World>();
        world_->camera().SetCanvas({1080, 1920});
        FillSave(world_->store(), clock_->Now());
        if (!world_->System<Renderer>().Attach(device_, "", error)) Die(error);
        RegisterScenes(*world_);
        if (!world_->scenes().Load("Game")) Die("no Game scene");
        Settle(3.0);
    }
    ~Bench() {
        world_.reset();
        Sprites::Install(nullptr);
        Audio::Install(nullptr);
        Clock::Install(nullptr);
    }

    static void Die(const std::string& why) {
        std::fprintf(stderr, "bench_game_frames: %s\n", why.c_str());
        std::exit(1);
    }

    void Settle(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Step();
    }
    double Step() {
        clock_->Advance(kFrame);
        const auto t0 = std::chrono::steady_clock::now();
        world_->Step(kFrame);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    // starts the scenario, measures its frames, then lets everything end before the next one
    void Run(const std::function<void()>& start, double seconds, Result& out, const std::string& shot = {}) {
        // each watering of the run is a first one on a normal sill: watered again and again the
        // cacti would wither and every later scenario would draw a withered sill
        if (GameManager* gm = GameManager::Instance()) gm->state.water = Water::kNormal;
        start();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (i == 30 && !shot.empty()) {
                std::string error;
                if (!device_.SavePng(shot, error)) Die(error);
            }
            const std::size_t before = world_->objectCount();
            const Renderer& renderer = world_->System<Renderer>();
            const std::size_t pictures = renderer.texturesRasterised(), labels = renderer.labelsRasterised();
            const double ms = Step();
            out.ms.push_back(ms);
            if (std::getenv("MADOBE_BENCH_SLOW") && ms > std::atof(std::getenv("MADOBE_BENCH_SLOW")))
                std::fprintf(stderr, "  frame %d: %.2f ms, %zu pictures and %zu labels made\n", i, ms,
                             renderer.texturesRasterised() - pictures, renderer.labelsRasterised() - labels);
            // the frame in which the most objects went away (a shower's coins, all at once)
            const std::size_t gone = before > world_->objectCount() ? before - world_->objectCount() : 0;
            if (gone > out.mostGone) {
                out.mostGone = gone;
                out.destroyMs = ms;
            } else if (gone > 0 && gone == out.mostGone) {
                out.destroyMs = std::max(out.destroyMs, ms);  // the same shower again
            }
        }
        Settle(4.0);
    }

    GamePlay& play() { return *GamePlay::Instance(); }
    GameManager& gm() { return *GameManager::Instance(); }
    Watering& watering() { return *world_->FindFirst<Watering>(); }
    Message& message() { return *Message::Instance(); }
    void CloseNotice() {
        if (Message* m = Message::Instance()) m->Toziru();
        Settle(1.0);
    }

private:
    std::shared_ptr<ManualUtcClock> clock_;
    RenderDevice device_;
    std::unique_ptr<World> world_;
};

int Main(int argc, char** argv) {
    int w = 540, h = 960, repeat = 2;
    std::string only, shot;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2) Bench::Die("--size WxH");
        } else if (a == "--scenario" && i + 1 < argc) {
            only = argv[++i];
        } else if (a == "--shot" && i + 1 < argc) {
            shot = argv[++i];
        } else if (a == "--repeat" && i + 1 < argc) {
            repeat = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--write-save" && i + 1 < argc) {
            auto store = KeyValueStore::Open(argv[++i]);
            FillSave(*store, Clock::UtcNow());
            store->Close();
            return 0;
        } else {
            Bench::Die("unknown argument " + a);
        }
    }
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    {
        Bench bench(w, h);
        const std::string sale = "サボテンを売った";
        struct Scenario {
            const char* name;
            double seconds;
            std::function<void()> start;
        };
        const std::vector<Scenario> scenarios = {
            {"idle", 3.0, [] {}},
            {"watering", 5.5, [&] { bench.watering().Water(); }},
            {"sale", 2.5, [&] { bench.gm().wallet.Earn(112000); }},
            {"dialog", 2.0, [&] { bench.message().MessagePrint(sale, "112,000円で売れました！"); }},
            {"all", 5.5,
             [&] {
                 bench.watering().Water();
                 bench.gm().wallet.Earn(112000);
                 bench.message().MessagePrint(sale, "112,000円で売れました！");
             }},
            {"purchase", 2.5, [&] { bench.gm().wallet.Spend(400000); }},
        };
        for (const Scenario& s : scenarios) {
            if (!only.empty() && only != s.name) continue;
            Result r;
            for (int k = 0; k < repeat; ++k) {
                bench.Run(s.start, s.seconds, r, shot.empty() ? shot : s.name + ("-" + shot));
                bench.CloseNotice();
            }
            double sum = 0;
            for (double v : r.ms) sum += v;
            std::printf("%s %dx%d frames=%zu mean=%.3f p99=%.3f max=%.3f destroy=%.3f\n", s.name, w, h, r.ms.size(),
                        sum / std::max<std::size_t>(1, r.ms.size()), Percentile(r.ms, 0.99),
                        *std::max_element(r.ms.begin(), r.ms.end()), r.destroyMs);
            std::fflush(stdout);
        }
    }
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}

}  // namespace
}  // namespace madobe

int main(int argc, char** argv) { return madobe::Main(argc, argv); }
