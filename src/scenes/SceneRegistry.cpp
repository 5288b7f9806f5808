#include "scenes/SceneRegistry.hpp"

#include "platform/object/World.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/ShowcaseScene.hpp"

namespace madobe {

void RegisterScenes(World& world) {
    world.RegisterScene(ShowcaseScene::kName, ShowcaseScene::Build);
    world.RegisterScene(GameScene::kName, GameScene::Build);
}

std::string FirstSceneName() { return GameScene::kName; }

}  // namespace madobe
