// One tween phase with 10,000 running tweens on 1,000 objects and 1,000 pending delayed
// calls, and the heap allocations such a frame makes (there should be none).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/object/World.hpp"
#include "platform/tween/TweenService.hpp"

// The replaced operators pair malloc with free; GCC cannot see that once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::size_t g_allocations = 0;  // single-threaded program: a plain counter will do
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

namespace madobe {
namespace {

constexpr int kObjects = 1000;
constexpr int kTweens = 10000;
constexpr int kCalls = 1000;
constexpr double kFrame = 1.0 / 60;
constexpr float kLong = 1e6f;  // seconds: nothing ends while the benchmark runs

struct Scene {
    Scene() {
        values.resize(kTweens);
        TweenService& tweens = TweenService::Get();
        for (int i = 0; i < kObjects; ++i) objects.push_back(world.CreateObject("o").id());
        for (int i = 0; i < kTweens; ++i) {
            Transform& t = world.Resolve(objects[i % kObjects])->transform();
            switch (i % 3) {
                case 0:
                    tweens.MoveLocal(t, {100, 200, 0}, kLong);
                    break;
                case 1:
                    tweens.Scale(t, {2, 2, 0}, kLong).SetEase(Ease::OutElastic);  // the button hover
                    break;
                default:
                    float* v = &values[i];
                    tweens.Float([v] { return *v; }, [v](float x) { *v = x; }, 1, kLong)
                        .SetEase(Ease::Linear);
                    break;
            }
        }
        for (int i = 0; i < kCalls; ++i)
            tweens.DelayedCall(
                kLong, [] {}, objects[i % kObjects]);
        world.Step(kFrame);  // every tween has started and read its start value
    }
    World world;
    std::vector<ObjectId> objects;
    std::vector<float> values;
};

template <class Frame>
double AllocationsPerFrame(Frame frame) {
    constexpr int kFrames = 200;
    const std::size_t before = g_allocations;
    for (int i = 0; i < kFrames; ++i) frame();
    return static_cast<double>(g_allocations - before) / kFrames;
}

// The tween phase alone, as the world calls it.
void BM_TweenPhase(benchmark::State& state) {
    Scene scene;
    TweenService& tweens = TweenService::Get();
    const auto frame = [&] {
        scene.world.clock().Advance(kFrame);
        tweens.OnPhase(FramePhase::Tween);
    };
    state.counters["allocs_per_frame"] = AllocationsPerFrame(frame);
    for (auto _ : state) frame();
    state.counters["running"] = static_cast<double>(tweens.activeCount());
}
BENCHMARK(BM_TweenPhase)->Unit(benchmark::kMicrosecond);

// A whole frame of a world that holds only the tweened objects, for comparison.
void BM_WorldStep(benchmark::State& state) {
    Scene scene;
    const auto frame = [&] { scene.world.Step(kFrame); };
    state.counters["allocs_per_frame"] = AllocationsPerFrame(frame);
    for (auto _ : state) frame();
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace madobe

BENCHMARK_MAIN();
