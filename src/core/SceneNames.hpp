#pragma once

namespace madobe {

// The scenes the game loads by name.
struct SceneNames {
    static constexpr const char* kGame = "Game";          // the window sill
    static constexpr const char* kArubaito = "Arubaito";  // the cactus-digging job
    static constexpr const char* kLoading = "Loading";    // the first scene, while Game is prepared
};

}  // namespace madobe
