// The longest catch-up of the sill: ten offshoots (size 0.1) left for days with the water at
// "あげすぎ" (0.005 a step), each owing all 381 steps to the cap of 2.0, restored at start-up
// from a real save file. Measured: the frame that makes every step, with the store's end-of-
// frame commit, and the whole start-up around it (store load, scene, restore, that frame).
//
// The *PerSave runs commit after every single save instead: the catch-up frame's 7,620 saves
// (a time and a size per step) are made by the same GameManager save calls in the same order,
// each followed by the store's Flush(), as a store without frame batching would do.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "cacti/Tane.hpp"
#include "cacti/TaneAction.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/GameManager.hpp"
#include "core/saboten.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/ManualUtcClock.hpp"
#include "platform/ui/Text.hpp"
#include "scenes/PlantTemplate.hpp"
#include "scenes/SignalWiring.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

constexpr int kPlants = 10;
constexpr int kSpeed = 60;
constexpr int kOwedSteps = 381;
constexpr double kFrame = 1.0 / 60;
constexpr const char* kScene = "Sill";

using Clocked = std::chrono::steady_clock;

double Since(Clocked::time_point start) {
    return std::chrono::duration<double>(Clocked::now() - start).count();
}

GameObject& Node(const std::string& name, Transform* parent, Vec2 at = {}, Vec2 size = {100, 100}) {
    GameObject& obj = World::Current().CreateUIObject(name, parent);
    auto& rect = static_cast<RectTransform&>(obj.transform());
    rect.localPosition = {at.x, at.y, 0};
    rect.sizeDelta = size;
    return obj;
}

Ref<Text> Label(const std::string& name, Transform* parent) {
    return Ref<Text>(Node(name, parent).AddComponent<Text>());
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

// the sill with every controller the plants call, and the real plant template
void BuildSill(const std::shared_ptr<const saboten>& kinds) {
    Transform* canvas = &Node("Canvas", nullptr, {0, 0}, {1080, 1920}).transform();
    GameObject& soil = Node("soil_area", canvas, {0, 50}, {800, 300});
    soil.tag = "sand";
    soil.AddComponent<BoxCollider2D>().size = {800, 300};
    GameObject& sill = Node("sill", canvas, {0, 0}, {1080, 1920});

    GameObject& manager = Node("GameManager", canvas);
    manager.AddComponent<AudioSource>();
    GameManager& gm = manager.AddComponent<GameManager>();
    gm.SabotenData = kinds;
    SignalWiring::Wire(gm);

    GameObject& main = Node("GamePlay", canvas);
    main.AddComponent<AudioSource>();
    GamePlay& play = main.AddComponent<GamePlay>();
    for (int i = 0; i <= 10; ++i) {
        char path[32];
        std::snprintf(path, sizeof path, "sounds/se%02d.wav", i);
        play.se.push_back(Audio::Load(path));
    }
    play.CountText = Label("CountText", canvas);
    play.MoneyText = Label("MoneyText", canvas);
    play.WaterText = Label("WaterText", canvas);

    Message& message = Node("Message", canvas).AddComponent<Message>();
    GameObject& all = Node("all", canvas);
    message.all = Ref<GameObject>(all);
    message.boad = Ref<GameObject>(Node("boad", &all.transform()));
    message.tittole = Label("tittole", &all.transform());
    message.text = Label("text", &all.transform());

    Tanemaki& tanemaki = Node("Tanemaki", canvas).AddComponent<Tanemaki>();
    GameObject& panel = Node("tanemaki", canvas);
    tanemaki.tanemaki = Ref<GameObject>(panel);
    tanemaki.space = Ref<GameObject>(Node("space", &panel.transform()));
    tanemaki.tane = PlantTemplate::Make();
    tanemaki.SabotenPlice = Ref<GameObject>(sill);
    panel.SetActive(false);

    TaneAction& action = Node("TaneAction", canvas).AddComponent<TaneAction>();
    GameObject& menu = Node("menu", canvas);
    action.menu = Ref<GameObject>(menu);
    menu.SetActive(false);
}

void WriteSave(const std::filesystem::path& dir, DateTime now) {
    std::error_code ec;
    for (const char* name : {"save.sqlite3", "save.sqlite3-wal", "save.sqlite3-shm"})
        std::filesystem::remove(dir / name, ec);
    auto store = KeyValueStore::Open(dir);
    store->SetInt("SYOKAI", 1);
    store->SetInt("WATER", 3);
    const DateTime away{now.ticks - (kOwedSteps + 20LL) * kSpeed * DateTime::TicksPerSecond};
    for (int slot = 0; slot < kPlants; ++slot) {
        const std::string i = std::to_string(slot);
        store->SetInt("PICT" + i, slot);
        store->SetInt("KIND" + i, 6);
        store->SetFloat("SIZE_NOW" + i, 0.1f);
        store->SetFloat("X" + i, -300.0f + 60 * static_cast<float>(slot));
        store->SetFloat("Y" + i, 50);
        store->SetString("TIME" + i, away.ToBinaryText());
    }
    store->Close();
}

// One start-up of the sill on the save in dir, split where the benchmarks time it.
class StartUp {
public:
    explicit StartUp(const std::filesystem::path& dir) : dir_(dir) {}

    void OpenAndLoad(const std::shared_ptr<const saboten>& kinds) {
        world_ = std::make_unique<World>();
        world_->SetStore(KeyValueStore::Open(dir_));
        world_->RegisterScene(kScene, [kinds](World&) { BuildSill(kinds); });
        world_->LoadScene(kScene);
    }

    // the frames of the restore delay, up to the one that catches up
    void Restore() {
        for (int frame = 0; frame < 60 && (frame == 0 || Restoring()); ++frame) world_->Step(kFrame);
    }

    void CatchUpFrame() { world_->Step(kFrame); }

    // the catch-up's saves, one commit each, then the frame (which finds nothing owed)
    void CatchUpFramePerSave() {
        GameManager& gm = *GameManager::Instance();
        KeyValueStore& store = world_->store();
        const DateTime now = Clock::UtcNow();
        for (const Ref<GameObject>& plant : Tanemaki::Instance()->PlantList) {
            Tane& tane = *plant->GetComponent<Tane>();
            Transform& image = *tane.sabo_rect;
            std::int64_t owed = now.ticks - tane.lastDateTime.ticks;
            const std::int64_t step = static_cast<std::int64_t>(tane.RESPAWN_TIME) * DateTime::TicksPerSecond;
            while (owed >= step && image.localScale.x < 2.0f) {
                gm.TimeSave(tane.number, now);
                store.Flush();
                float size = image.localScale.x + 0.005f;
                if (size >= 2.0f) size = 2.0f;
                image.localScale = {size, size, 0};
                gm.SizeSave(tane.number, size);
                store.Flush();
                owed -= step;
            }
            tane.lastDateTime = now;
        }
        world_->Step(kFrame);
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

    void Close() { world_.reset(); }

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

    std::filesystem::path dir_;
    std::unique_ptr<World> world_;
};

class Quiet {
public:
    Quiet() : clock_(std::make_shared<ManualUtcClock>(DateTime::FromCivil(2024, 5, 1, 12))) {
        Log::SetEchoToStderr(false);
        Log::SetVerbose(false);
        Audio::Install(std::make_shared<SilentAudioBackend>());
        Clock::Install(clock_);
    }
    ~Quiet() {
        Clock::Install(nullptr);
        Log::SetEchoToStderr(true);
    }
    DateTime now() const { return clock_->Now(); }

private:
    std::shared_ptr<ManualUtcClock> clock_;
};

enum class Part { Frame, StartUp };

void Run(benchmark::State& state, Part part, bool perSave) {
    const Quiet quiet;
    const TempDir dir;
    const auto kinds = Catalogue();
    for (auto _ : state) {
        WriteSave(dir.path(), quiet.now());
        StartUp run(dir.path());
        const auto begin = Clocked::now();
        run.OpenAndLoad(kinds);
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
        run.Close();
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
