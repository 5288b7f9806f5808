#include "scenes/SceneRegistry.hpp"

#include "platform/object/World.hpp"
#include "scenes/ArubaitoScene.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/ShowcaseScene.hpp"

namespace madobe {

void RegisterScenes(World& world) {
    world.RegisterScene(ShowcaseScene::kName, ShowcaseScene::Build);
    world.RegisterScene(GameScene::kName, GameScene::Build);
    world.RegisterScene(ArubaitoScene::kName, ArubaitoScene::Build);
}

std::string FirstSceneName() { return GameScene::kName; }

}  // namespace madobe
