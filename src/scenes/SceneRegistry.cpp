/*
 * Ties each scene's name to the function that builds it, and names the one to start with.
 */
#include "scenes/SceneRegistry.hpp"

#include "core/SceneNames.hpp"
#include "platform/object/World.hpp"
#include "scenes/ArubaitoScene.hpp"
#include "scenes/GamePreparation.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/LoadingScene.hpp"
#include "scenes/ShowcaseScene.hpp"

namespace madobe {

void RegisterScenes(World& world) {
    world.scenes().Register(ShowcaseScene::kName, ShowcaseScene::Build);
    // This scene alone hands over a third function, Prepare, beside its Build.
    world.scenes().Register(GameScene::kName, GameScene::Build, GamePreparation::Prepare);
    world.scenes().Register(SceneNames::kLoading, LoadingScene::Build);
    world.scenes().Register(ArubaitoScene::kName, ArubaitoScene::Build);
}

// Has to be a name registered above.
std::string FirstSceneName() { return SceneNames::kLoading; }

}  // namespace madobe
