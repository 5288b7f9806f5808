#pragma once

namespace madobe {

class World;

// A small scene that shows the engine's pieces together: an SVG picture, a nine-sliced board,
// Japanese text with a size run, and a button that grows under the pointer and answers a
// click. The app opens it while the game's own scenes are being built; tests draw it.
class ShowcaseScene {
public:
    static constexpr const char* kName = "Showcase";
    static void Build(World& world);
};

}  // namespace madobe
