#pragma once

#include <string>

namespace madobe {

class World;

// Every authored scene, by name.
void RegisterScenes(World& world);
// the scene the game opens in
std::string FirstSceneName();

}  // namespace madobe
