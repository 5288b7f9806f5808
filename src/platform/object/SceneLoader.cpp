/*
 * Keeps scene builders by name and carries out loads. LoadAsync queues a load that repeated
 * Advance calls bring to its end, while Load does everything in one call and bypasses the queue.
 * Both paths end in Switch, which opens the scene in the world and then runs its builder.
 */
#include "platform/object/SceneLoader.hpp"

#include <algorithm>
#include <utility>

#include "platform/log/Log.hpp"
#include "platform/object/ScenePreparation.hpp"
#include "platform/object/World.hpp"

namespace madobe {

SceneLoader::SceneLoader(World& world) : world_(world) {}

SceneLoader::~SceneLoader() = default;

void SceneLoader::Register(std::string name, SceneBuilder builder, ScenePreparer prepare) {
    builders_[std::move(name)] = {std::move(builder), std::move(prepare)};
}

bool SceneLoader::Has(std::string_view name) const { return builders_.find(std::string(name)) != builders_.end(); }

std::shared_ptr<AsyncOperation> SceneLoader::LoadAsync(std::string name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Has(name)) {
        Log::Error("No scene named \"" + name + "\" is registered");
        // An unknown name comes back already finished and failed, so a caller waiting on isDone
        // does not hang.
        op->failed = true;
        op->isDone = true;
        return op;
    }
    std::shared_ptr<ScenePreparation> preparation;
    if (const ScenePreparer prepare = builders_[name].prepare) {
        preparation = std::make_shared<ScenePreparation>();
        // Runs now and fills in the task list; Advance works through the tasks later.
        prepare(*preparation);
    }
    loads_.push_back({std::move(name), op, std::move(preparation)});
    return op;
}

bool SceneLoader::Load(std::string_view name) {
    if (!Has(name)) {
        Log::Error("No scene named \"" + std::string(name) + "\" is registered");
        return false;
    }
    if (const ScenePreparer prepare = builders_[std::string(name)].prepare) {
        ScenePreparation preparation;
        prepare(preparation);
        preparation.Finish();
    }
    Switch(std::string(name));
    return true;
}

// A prepared scene's progress follows its preparation up to 0.9; a scene with nothing to
// prepare climbs there over a few frames. The builder runs at activation, once allowed.
void SceneLoader::Advance() {
    if (loads_.empty()) return;
    // Only the front load moves, so one held back by allowSceneActivation also holds those queued
    // behind it.
    PendingLoad& load = loads_.front();
    AsyncOperation& op = *load.op;
    if (load.preparation) {
        load.preparation->Advance();
        op.progress = 0.9f * load.preparation->progress();
        if (!load.preparation->done()) return;
        op.progress = 0.9f;
    } else if (op.progress < 0.9f) {
        // From 0 this gives 0.3, 0.6 and 0.9 on three calls; the fourth goes on towards
        // activation.
        op.progress = std::min(0.9f, op.progress + 0.3f);
        return;
    }
    if (!op.allowSceneActivation) return;
    // Name and operation are copied out because the erase destroys the entry, and the erase comes
    // before Switch so that a builder calling LoadAsync can grow loads_ without upsetting this
    // load.
    const std::string name = load.name;
    auto keep = load.op;
    loads_.erase(loads_.begin());
    Switch(name);
    keep->progress = 1.0f;
    keep->isDone = true;
}

void SceneLoader::Switch(const std::string& name) {
    world_.OpenScene(name);
    const SceneBuilder builder = builders_[name].build;  // a copy: the builder may register scenes
    World::BuildScope scope(world_);
    builder(world_);
}

}  // namespace madobe
