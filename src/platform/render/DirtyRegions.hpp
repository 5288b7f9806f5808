#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace madobe {

// Which parts of the screen a frame changes. Every draw of the frame is told with the pixels
// it may touch and a hash of everything it draws; a tile of the coarse grid is changed when
// the hashes of the draws over it, in order, differ from the frame last shown. The changed
// tiles are merged into a few rectangles. A draw whose pixels depend on where it is cut (a
// scaled or turned picture) must never be cut by a rectangle's edge: the rectangles grow until
// each such draw is wholly inside the one it meets.
class DirtyRegions {
public:
    static constexpr int kTile = 32;
    static constexpr std::size_t kMostRects = 24;  // beyond this, one rectangle around them all

    void Begin(int width, int height);
    void Add(const SDL_Rect& bounds, std::uint64_t hash, bool cutSafe);
    // nothing on screen would change
    bool Unchanged() const;
    // the rectangles to draw again, inside `area`; empty when nothing changed
    const std::vector<SDL_Rect>& Rects(const SDL_Rect& area);
    // what was added since Begin is now on screen
    void Shown();
    // forget the frame on screen: the next one is drawn in full
    void Forget();

private:
    void Merge();
    bool Grow();

    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint64_t> tiles_;
    std::vector<std::uint64_t> shownTiles_;
    int shownWidth_ = -1;
    int shownHeight_ = -1;
    std::vector<SDL_Rect> uncuttable_;  // bounds of this frame's draws that must stay whole
    std::vector<SDL_Rect> rects_;
};

}  // namespace madobe
