// The frame that destroys 40,000 siblings at once (a big coin shower ending), destroyed now or
// on a timer that runs out in the same frame: only that frame is timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/object/World.hpp"

namespace madobe {
namespace {

void DestroyFrame(benchmark::State& state, bool timed) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        World world;
        GameObject& space = world.CreateUIObject("coin_space");
        std::vector<GameObject*> coins;
        coins.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) coins.push_back(&world.CreateUIObject("coin", &space.transform()));
        for (GameObject* c : coins) {
            if (timed) {
                world.Destroy(*c, 0.5f);
            } else {
                world.Destroy(*c);
            }
        }
        if (timed) world.Step(0.4);
        const auto t0 = std::chrono::steady_clock::now();
        world.Step(0.2);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (space.transform().childCount() != 0) state.SkipWithError("coins left over");
    }
}

void BM_DestroyNow(benchmark::State& state) { DestroyFrame(state, false); }
void BM_DestroyTimed(benchmark::State& state) { DestroyFrame(state, true); }
BENCHMARK(BM_DestroyNow)->Arg(40000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DestroyTimed)->Arg(40000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace madobe

BENCHMARK_MAIN();
