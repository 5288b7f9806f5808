// One headless frame at 540 x 960 with 300 sprites and 20 unchanging labels: the whole
// World::Step, drawn in full, once the textures and labels are cached.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <string>

#include "platform/object/World.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/SdlSpriteLoader.hpp"
#include "platform/ui/Sprites.hpp"
#include "scenes/SceneKit.hpp"

namespace madobe {
namespace {

// Builds a wall, a grid of cacti and a column of labels in a fresh world, warms it up, then times
// steps that each follow an Invalidate; the setup stays outside the timed loop.
void BM_HeadlessFrame(benchmark::State& state) {
    SDL_Init(0);
    TTF_Init();
    RenderDevice device;
    std::string error;
    if (!device.OpenHeadless(540, 960, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Sprites::Install(std::make_shared<SdlSpriteLoader>());
    {
        // The inner block destroys the world before the sprite loader is removed and SDL_ttf shuts
        // down below.
        World world;
        world.camera().SetCanvas({1080, 1920});
        if (!world.System<Renderer>().Attach(device, "", error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        GameObject& canvas = SceneKit::Node("Canvas", nullptr, {0, 0}, {1080, 1920});
        SceneKit::Picture("wall", &canvas.transform(), "sprites/room/wall.svg", {0, 0}, {1080, 1920});
        // With the wall these make 300 sprites: 15 columns from x -480 to 472, and 20 rows from y
        // -860 to 850.
        for (int i = 0; i < 299; ++i) {
            char sprite[64];
            // Twenty kinds, each plain and rare, give 40 different files; i = 21 gives
            // kind01_rare.
            std::snprintf(sprite, sizeof sprite, "sprites/cacti/kind%02d%s.svg", i % 20, i % 7 == 0 ? "_rare" : "");
            Image& img = SceneKit::Picture("cactus", &canvas.transform(), sprite,
                                           {static_cast<float>(-480 + (i % 15) * 68), static_cast<float>(-860 + (i / 15) * 90)});
            // Scales cycle through 0.5, 0.6 and 0.7, so one file is drawn at several sizes.
            img.transform().localScale = {0.5f + (i % 3) * 0.1f, 0.5f + (i % 3) * 0.1f, 1};
        }
        // Every label has its own text, 0 to 2109, so no two are alike.
        for (int i = 0; i < 20; ++i) {
            SceneKit::Label("label", &canvas.transform(), "サボテン <size=30>" + std::to_string(i * 111) + " 円</size>", 40,
                            {0, static_cast<float>(880 - i * 90)}, {600, 80});
        }
        for (int i = 0; i < 5; ++i) world.Step(1.0 / 60);  // rasterise and cache once
        Renderer& renderer = world.System<Renderer>();
        for (auto _ : state) {
            renderer.Invalidate();  // drawn in full although nothing moves
            world.Step(1.0 / 60);
        }
        // A running total that includes the warm-up steps, not a count per frame.
        state.counters["rasterised"] = static_cast<double>(world.System<Renderer>().texturesRasterised());
    }
    Sprites::Install(nullptr);
    TTF_Quit();
    SDL_Quit();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace madobe

BENCHMARK_MAIN();
