// The cost of a long catch-up: ten cacti making 381 growth steps at once, each step writing the
// slot's size and time keys and asking for a save. One commit at the end of the frame against
// one commit per Save().
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.hpp"
#include "platform/time/DateTime.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

constexpr int Cacti = 10;
constexpr int Steps = 381;  // 2 keys x 10 cacti x 381 steps = 7,620 Set+Save pairs

class CatchUp {
public:
    CatchUp() {
        for (int slot = 0; slot < Cacti; ++slot) {
            sizeKeys_.push_back("SIZE_NOW" + std::to_string(slot));
            timeKeys_.push_back("TIME" + std::to_string(slot));
        }
        DateTime moment = DateTime::FromCivil(2024, 1, 1);
        for (int step = 0; step < Steps; ++step, moment.ticks += 3600 * DateTime::TicksPerSecond) {
            stamps_.push_back(moment.ToBinaryText());
        }
    }

    void Play(KeyValueStore& store, bool commitEachSave, int round) const {
        for (int step = 0; step < Steps; ++step) {
            for (int slot = 0; slot < Cacti; ++slot) {
                store.SetFloat(sizeKeys_[slot], 0.3f + 0.001f * static_cast<float>(step + round));
                store.Save();
                if (commitEachSave) store.Flush();
                store.SetString(timeKeys_[slot], stamps_[step]);
                store.Save();
                if (commitEachSave) store.Flush();
            }
        }
    }

private:
    std::vector<std::string> sizeKeys_, timeKeys_, stamps_;
};

void Run(benchmark::State& state, bool commitEachSave) {
    TempDir dir;
    auto store = KeyValueStore::Open(dir.path());
    const CatchUp catchUp;
    int round = 0;
    for (auto _ : state) {
        catchUp.Play(*store, commitEachSave, round++);
        store->Flush();  // the end of the frame
    }
    state.SetItemsProcessed(state.iterations() * 2 * Cacti * Steps);
}

void BM_CatchUpOneCommitPerFrame(benchmark::State& state) { Run(state, false); }
void BM_CatchUpOneCommitPerSave(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_CatchUpOneCommitPerFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatchUpOneCommitPerSave)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace madobe

BENCHMARK_MAIN();
