#pragma once

namespace madobe {

class ScenePreparation;
class World;

// The scene the game opens in ("Loading"): the morning wall with the title picture, the
// game's name, a slider that follows the readying of the sill, and waiting cacti hopping on
// the shelf meanwhile.
class LoadingScene {
public:
    static void Build(World& world);
};

}  // namespace madobe
