#pragma once

namespace madobe {

class World;

// The main scene "Game": the window sill with its pot, soil and cat, the labels, the menu
// board, the side panels, the watering can, the coin and drop layers, the panels and the
// message dialog, wired to the controllers that run them.
class GameScene {
public:
    static constexpr const char* kName = "Game";
    static void Build(World& world);
};

}  // namespace madobe
