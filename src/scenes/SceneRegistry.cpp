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
    world.RegisterScene(ShowcaseScene::kName, ShowcaseScene::Build);
    world.RegisterScene(GameScene::kName, GameScene::Build, GamePreparation::Prepare);
    world.RegisterScene(SceneNames::kLoading, LoadingScene::Build);
    world.RegisterScene(ArubaitoScene::kName, ArubaitoScene::Build);
}

std::string FirstSceneName() { return SceneNames::kLoading; }

}  // namespace madobe
