/*
 * Finds the parts of the screen to draw again by hashing a frame's draws into a grid of tiles and
 * comparing it with the grid last shown. A frame calls Begin, then Add for each draw in drawing
 * order, then Unchanged or Rects, and Shown once it has been presented. Rects joins changed tiles
 * into rectangles, then lets Grow and Merge alternate until no two overlap and none cuts through a
 * draw that has to stay whole.
 */
#include "platform/render/DirtyRegions.hpp"

#include <algorithm>

namespace madobe {

namespace {

// Each step depends on the hash so far, so the same draws in another order give a tile another
// value, as they should when they cover each other.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 0xff51afd7ed558ccdull;
    return h ^ (h >> 32);
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

void DirtyRegions::Begin(int width, int height) {
    width_ = width;
    height_ = height;
    // Rounds up so that a partial tile at the edge is covered: a width of 100 needs 4 columns.
    columns_ = (width + kTile - 1) / kTile;
    rows_ = (height + kTile - 1) / kTile;
    // Every tile starts from the same value, so one that no draw touches in either frame compares
    // equal.
    tiles_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0x6d61646f6265ull);
    uncuttable_.clear();
}

void DirtyRegions::Add(const SDL_Rect& bounds, std::uint64_t hash, bool cutSafe) {
    const SDL_Rect screen{0, 0, width_, height_};
    SDL_Rect on;
    if (!SDL_IntersectRect(&bounds, &screen, &on)) return;
    // The last tile comes from the last pixel covered, not the one after it: x 30 with width 4
    // ends at pixel 33 and touches tiles 0 and 1, while x 0 with width 32 touches tile 0 alone.
    const int x0 = on.x / kTile, x1 = (on.x + on.w - 1) / kTile;
    const int y0 = on.y / kTile, y1 = (on.y + on.h - 1) / kTile;
    for (int y = y0; y <= y1; ++y) {
        std::uint64_t* row = tiles_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_);
        for (int x = x0; x <= x1; ++x) row[x] = Mix(row[x], hash);
    }
    if (!cutSafe) uncuttable_.push_back(on);
}

bool DirtyRegions::Unchanged() const {
    return width_ == shownWidth_ && height_ == shownHeight_ && tiles_ == shownTiles_;
}

const std::vector<SDL_Rect>& DirtyRegions::Rects(const SDL_Rect& area) {
    rects_.clear();
    // With another size, or after Forget, the two grids cannot be compared tile by tile, so the
    // whole area is drawn.
    if (width_ != shownWidth_ || height_ != shownHeight_ || tiles_.size() != shownTiles_.size()) {
        rects_.push_back(area);
        return rects_;
    }
    // runs of changed tiles along each row; a run exactly below an open rectangle extends it
    std::vector<SDL_Rect> open;
    std::vector<SDL_Rect> next;
    for (int y = 0; y < rows_; ++y) {
        next.clear();
        const std::size_t base = static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_);
        for (int x = 0; x < columns_;) {
            if (tiles_[base + x] == shownTiles_[base + x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < columns_ && tiles_[base + x] != shownTiles_[base + x]) ++x;
            const SDL_Rect run{start * kTile, y * kTile, (x - start) * kTile, kTile};
            auto same = std::find_if(open.begin(), open.end(), [&](const SDL_Rect& r) {
                return r.x == run.x && r.w == run.w && r.y + r.h == run.y;
            });
            // Changed tiles 2 and 3 in rows 0 and 1 give {64, 0, 64, 32}, then a run at y 32 with
            // the same x and width, which grows it to {64, 0, 64, 64}. Taking the match out of
            // `open` leaves there only rectangles that have ended.
            if (same != open.end()) {
                SDL_Rect grown = *same;
                grown.h += kTile;
                next.push_back(grown);
                open.erase(same);
            } else {
                next.push_back(run);
            }
        }
        rects_.insert(rects_.end(), open.begin(), open.end());  // ended above this row
        open.swap(next);
    }
    rects_.insert(rects_.end(), open.begin(), open.end());
    for (SDL_Rect& r : rects_) SDL_IntersectRect(&r, &area, &r);
    rects_.erase(std::remove_if(rects_.begin(), rects_.end(), [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }),
                 rects_.end());
    while (Grow()) Merge();
    // Many small passes give way to a single one over their common bounds.
    if (rects_.size() > kMostRects) {
        SDL_Rect all = rects_.front();
        for (const SDL_Rect& r : rects_) all = Union(all, r);
        rects_.assign(1, all);
    }
    return rects_;
}

// Overlapping rectangles become one, so no pixel is drawn twice and no uncuttable draw is cut
// by the second one's edge.
void DirtyRegions::Merge() {
    // The search starts over after each union, because the larger rectangle may now reach one
    // already passed.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects_.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                if (SDL_HasIntersection(&rects_[i], &rects_[j])) {
                    rects_[i] = Union(rects_[i], rects_[j]);
                    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
}

// A rectangle that meets an uncuttable draw without holding all of it takes the whole draw in.
bool DirtyRegions::Grow() {
    // Returns true while there is anything left for Merge as well. Rectangles only get larger or
    // fewer, so the loop in Rects comes to an end.
    bool grew = false;
    for (const SDL_Rect& draw : uncuttable_) {
        for (SDL_Rect& r : rects_) {
            if (SDL_HasIntersection(&r, &draw) && !Contains(r, draw)) {
                r = Union(r, draw);
                grew = true;
            }
        }
    }
    if (!grew) {
        // rectangles that only touched may overlap now that one grew: checked by Merge
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                if (SDL_HasIntersection(&rects_[i], &rects_[j])) return true;
            }
        }
    }
    return grew;
}

void DirtyRegions::Shown() {
    // A copy, because Begin resets `tiles_` for the next frame.
    shownTiles_ = tiles_;
    shownWidth_ = width_;
    shownHeight_ = height_;
}

void DirtyRegions::Forget() {
    // No real screen has this size, so Unchanged is false and Rects returns the full area until
    // Shown is called again.
    shownWidth_ = -1;
    shownHeight_ = -1;
}

}  // namespace madobe
