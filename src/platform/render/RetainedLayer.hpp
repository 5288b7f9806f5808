#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace madobe {

// The settled draws of a frame (the room, the pot, the resting cacti, the menu, the shade behind
// a standing dialog) drawn once, in their order, into a texture of the whole screen, and copied
// from there instead of drawn again. A draw has settled when it has looked the same for a few
// frames and lies over no draw that is not in the layer (it is drawn after those). The layer serves a part of the screen when the draws that reach into the part now
// begin with exactly the layer's draws that reach into it: its pixels there are then what those
// draws would give, and only the rest are drawn over them. It is drawn with the very operations
// the screen would see, into a texture of the screen's own pixel format, so a copy from it is
// exactly what drawing those draws again gives.
class RetainedLayer {
public:
    RetainedLayer() = default;
    ~RetainedLayer();
    RetainedLayer(const RetainedLayer&) = delete;
    RetainedLayer& operator=(const RetainedLayer&) = delete;

    // frames a draw must look the same before it goes into the layer, and between two layers
    static constexpr std::uint32_t kSettledFrames = 12;
    // fewer settled draws than this are not worth a layer
    static constexpr std::size_t kFewestDraws = 2;

    // this frame's draws: the hash of each of all it draws, and the pixels it may touch
    void Track(const std::vector<std::uint64_t>& hashes, const std::vector<SDL_Rect>& bounds, int width, int height);
    // Whether there is a layer for this frame. One is made when the settled draws differ from
    // the layer's: `draw` then draws the background and the given draws onto the current target.
    bool Ready(SDL_Renderer* renderer, int width, int height, std::uint32_t format,
               const std::function<void(const std::vector<std::uint32_t>& which)>& draw);
    // Whether the layer serves the part; if so `rest` is the draws to draw over it there.
    bool Serves(const SDL_Rect& part, std::vector<std::uint32_t>& rest) const;
    // copies the layer's pixels of the part (all of them for null) onto the current target
    void Copy(SDL_Renderer* renderer, const SDL_Rect* part);
    // layers made since the start, for tests
    std::size_t made() const { return made_; }

private:
    static constexpr int kTile = 32;
    bool Tiles(const SDL_Rect& bounds, bool settled);

    const std::vector<std::uint64_t>* hashes_ = nullptr;  // this frame's
    const std::vector<SDL_Rect>* bounds_ = nullptr;
    std::unordered_map<std::uint64_t, std::uint32_t> ages_;  // frames each look has been seen
    std::unordered_map<std::uint64_t, std::uint32_t> nextAges_;
    std::vector<std::uint32_t> settled_;  // this frame's draws for a layer, in order
    std::vector<std::uint8_t> live_;      // by tile: under a draw that is not in the layer
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint64_t> layerHashes_;  // the layer's draws, in order
    std::vector<SDL_Rect> layerBounds_;
    SDL_Texture* texture_ = nullptr;
    bool filled_ = false;
    int width_ = 0;
    int height_ = 0;
    std::uint32_t format_ = 0;
    std::uint32_t sinceMade_ = 0;
    std::size_t made_ = 0;
};

}  // namespace madobe
