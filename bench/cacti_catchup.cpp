// The longest catch-up of the sill: ten offshoots (size 0.1) left for days with the water at
// "あげすぎ" (0.005 a step), each owing all 381 steps to the cap of 2.0, restored by the real
// "Game" scene from a real save file. Measured: the frame that makes every step, with the store's end-of-
// frame commit, and the whole start-up around it (store load, scene, restore, that frame).
//
// The *PerSave runs commit after every single save instead: the catch-up frame's 7,620 saves
// (a time and a size per step) are made by the same GameManager save calls in the same order,
// each followed by the store's Flush(), as a store without frame batching would do.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "cacti/Tane.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/GameManager.hpp"
#include "core/saboten.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "support/GameWorld.hpp"

namespace madobe {
namespace {

constexpr int kPlants = 10;
constexpr int kSpeed = 60;
constexpr int kOwedSteps = 381;

using Clocked = std::chrono::steady_clock;

double Since(Clocked::time_point start) {
    return std::chrono::duration<double>(Clocked::now() - start).count();
}

std::shared_ptr<const saboten> Catalogue() {
    auto kinds = std::make_shared<saboten>();
    kinds->sheets.emplace_back();
    for (int k = 0; k < 20; ++k) {
        saboten::Param p;
        p.id = k;
        p.name = "kind" + std::to_string(k);
        p.sell_money = 100;
        p.buy_money = 10;
        p.kobuki = 1000;  // no flowers, so no offshoots: every run does the same work
        p.speed = kSpeed;
        kinds->sheets[0].list.push_back(p);
    }
    return kinds;
}

// The real "Game" scene on a save of ten offshoots, split where the benchmarks time it.
class StartUp {
public:
    explicit StartUp(const std::shared_ptr<const saboten>& kinds) : kinds_(kinds) {
        KeyValueStore& store = game_.store();
        store.SetInt("SYOKAI", 1);
        store.SetInt("WATER", 3);
        const DateTime away{game_.Now().ticks - (kOwedSteps + 20LL) * kSpeed * DateTime::TicksPerSecond};
        for (int slot = 0; slot < kPlants; ++slot) {
            const std::string i = std::to_string(slot);
            store.SetInt("PICT" + i, slot);
            store.SetInt("KIND" + i, 6);
            store.SetFloat("SIZE_NOW" + i, 0.1f);
            store.SetFloat("X" + i, -300.0f + 60 * static_cast<float>(slot));
            store.SetFloat("Y" + i, 50);
            store.SetString("TIME" + i, away.ToBinaryText());
        }
        game_.world.reset();  // the save is committed and closed, as the last run left it
    }

    // the store opened, the scene built with the test catalogue in place, nothing run yet
    bool OpenAndLoad() {
        game_.Reopen();
        if (!game_.BuildGame()) return false;
        game_.gm().SabotenData = kinds_;
        return true;
    }

    // the frames of the restore delay, up to the one that catches up
    void Restore() {
        for (int frame = 0; frame < 60 && (frame == 0 || Restoring()); ++frame) game_.Step();
    }

    void CatchUpFrame() { game_.Step(); }

    // the catch-up's saves, one commit each, then the frame (which finds nothing owed)
    void CatchUpFramePerSave() {
        GameManager& gm = game_.gm();
        KeyValueStore& store = game_.store();
        const DateTime now = Clock::UtcNow();
        for (const Ref<GameObject>& plant : game_.sow().PlantList) {
            Tane& tane = *plant->GetComponent<Tane>();
            Transform& image = *tane.sabo_rect;
            std::int64_t owed = now.ticks - tane.lastDateTime.ticks;
            const std::int64_t step = static_cast<std::int64_t>(tane.RESPAWN_TIME) * DateTime::TicksPerSecond;
            while (owed >= step && image.localScale.x < 2.0f) {
                gm.saves.TimeSave(tane.number, now);
                store.Flush();
                float size = image.localScale.x + 0.005f;
                if (size >= 2.0f) size = 2.0f;
                image.localScale = {size, size, 0};
                gm.saves.SizeSave(tane.number, size);
                store.Flush();
                owed -= step;
            }
            tane.lastDateTime = now;
        }
        game_.Step();
    }

    bool AllCaughtUp() const {
        const Tanemaki* tanemaki = Tanemaki::Instance();
        if (!tanemaki || tanemaki->PlantList.size() != kPlants) return false;
        for (const Ref<GameObject>& plant : tanemaki->PlantList) {
            const Tane* tane = plant->GetComponent<Tane>();
            if (!tane || tane->sabo_rect->localScale.x != 2.0f) return false;
        }
        return true;
    }

private:
    bool Restoring() const {
        const Tanemaki* tanemaki = Tanemaki::Instance();
        if (!tanemaki) return false;
        for (const Ref<GameObject>& plant : tanemaki->PlantList) {
            const Tane* tane = plant->GetComponent<Tane>();
            if (tane && tane->saisakusei) return true;
        }
        return false;
    }

    GameWorld game_;
    std::shared_ptr<const saboten> kinds_;
};

enum class Part { Frame, StartUp };

void Run(benchmark::State& state, Part part, bool perSave) {
    const auto kinds = Catalogue();
    for (auto _ : state) {
        StartUp run(kinds);
        const auto begin = Clocked::now();
        if (!run.OpenAndLoad()) {
            state.SkipWithError("the Game scene did not build");
            break;
        }
        run.Restore();
        const auto frame = Clocked::now();
        if (perSave) {
            run.CatchUpFramePerSave();
        } else {
            run.CatchUpFrame();
        }
        state.SetIterationTime(Since(part == Part::Frame ? frame : begin));
        if (!run.AllCaughtUp()) {
            state.SkipWithError("the catch-up frame did not bring every cactus to 2.0");
            break;
        }
    }
    state.counters["saves"] = 2.0 * kPlants * kOwedSteps;
}

void BM_CatchUpFrame(benchmark::State& state) { Run(state, Part::Frame, false); }
void BM_StartUp(benchmark::State& state) { Run(state, Part::StartUp, false); }
void BM_CatchUpFramePerSave(benchmark::State& state) { Run(state, Part::Frame, true); }
void BM_StartUpPerSave(benchmark::State& state) { Run(state, Part::StartUp, true); }

BENCHMARK(BM_CatchUpFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_CatchUpFramePerSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartUpPerSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace madobe

BENCHMARK_MAIN();
