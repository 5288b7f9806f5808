#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/object/AsyncOperation.hpp"

namespace madobe {

class World;
class ScenePreparation;

using SceneBuilder = std::function<void(World&)>;
// fills in the work that readies a scene before its builder runs
using ScenePreparer = std::function<void(ScenePreparation&)>;

// Knows the scenes by name and switches the world from one to the next: now, or after a
// preparation that runs while the open scenes still play. The world keeps the objects.
class SceneLoader {
public:
    explicit SceneLoader(World& world);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // A scene with a preparer is readied while the open scenes still run: its tasks decide the
    // load's progress up to 0.9, and the builder runs once they are done and activation is allowed.
    void Register(std::string name, SceneBuilder builder, ScenePreparer prepare = {});
    bool Has(std::string_view name) const;
    // replaces every open scene with the named one; the switch happens at the end of a frame
    std::shared_ptr<AsyncOperation> LoadAsync(std::string name);
    // builds the named scene now, replacing the open ones (start-up and tests)
    bool Load(std::string_view name);
    // a scene load asked for and not yet switched to
    bool pending() const { return !loads_.empty(); }

    // the world's frame, after the destroys: moves the first load on, and switches when it is ready
    void Advance();

private:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        std::shared_ptr<ScenePreparation> preparation;
    };
    struct SceneEntry {
        SceneBuilder build;
        ScenePreparer prepare;
    };
    void Switch(const std::string& name);

    World& world_;
    std::unordered_map<std::string, SceneEntry> builders_;
    std::vector<PendingLoad> loads_;
};

}  // namespace madobe
