/*
 * Keeps draws that have stopped changing in one screen-sized texture, so a frame can copy them
 * instead of drawing them again. Track picks the frame's settled draws, Ready builds or keeps the
 * texture from them, Serves checks by part whether the texture still matches the frame, and Copy
 * puts it on the target. Track must run before Ready, because Ready and Serves read the caller's
 * hash and bounds vectors through the pointers it stores, so those vectors must stay alive and
 * unchanged until both are done.
 */
#include "platform/render/RetainedLayer.hpp"

#include <algorithm>

namespace madobe {

RetainedLayer::~RetainedLayer() {
    if (texture_) SDL_DestroyTexture(texture_);
}

// Whether a settled draw may go into the layer (it is over no live tile); a draw that may not
// makes its tiles live.
bool RetainedLayer::Tiles(const SDL_Rect& bounds, bool settled) {
    const SDL_Rect screen{0, 0, columns_ * kTile, rows_ * kTile};
    SDL_Rect on;
    // A draw wholly off the screen covers no tile, so it neither blocks others nor is blocked.
    if (!SDL_IntersectRect(&bounds, &screen, &on)) return settled;
    // The last tile is inclusive: with 32-pixel tiles, x = 30 and w = 4 cover pixels 30 to 33, so
    // tiles 0 to 1.
    const int x0 = on.x / kTile, x1 = (on.x + on.w - 1) / kTile;
    const int y0 = on.y / kTile, y1 = (on.y + on.h - 1) / kTile;
    for (int y = y0; y <= y1 && settled; ++y) {
        const std::uint8_t* row = live_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_);
        for (int x = x0; x <= x1 && settled; ++x) settled = row[x] == 0;
    }
    if (settled) return true;
    for (int y = y0; y <= y1; ++y) {
        std::uint8_t* row = live_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_);
        std::fill(row + x0, row + x1 + 1, std::uint8_t{1});
    }
    return false;
}

void RetainedLayer::Track(const std::vector<std::uint64_t>& hashes, const std::vector<SDL_Rect>& bounds, int width,
                          int height) {
    hashes_ = &hashes;
    bounds_ = &bounds;
    nextAges_.clear();
    settled_.clear();
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        auto [it, added] = nextAges_.try_emplace(hashes[i], 0);
        if (!added) continue;  // the same look twice in a frame
        // Only looks from the previous frame carry an age, so one missed frame starts again at 0;
        // a look seen without a break reaches age 12 in its 13th frame.
        if (auto was = ages_.find(hashes[i]); was != ages_.end()) it->second = was->second + 1;
    }
    // A settled draw over a draw that is not in the layer must be drawn after it, so it stays
    // out of the layer too; tiles of the coarse grid say where such draws are.
    columns_ = (width + kTile - 1) / kTile;
    rows_ = (height + kTile - 1) / kTile;
    live_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    // Goes in draw order, since a tile made live may block only the draws that come after it.
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        const bool settled = nextAges_[hashes[i]] >= kSettledFrames;
        if (Tiles(bounds[i], settled)) settled_.push_back(static_cast<std::uint32_t>(i));
    }
    ages_.swap(nextAges_);
    if (sinceMade_ < kSettledFrames) ++sinceMade_;
}

bool RetainedLayer::Ready(SDL_Renderer* renderer, int width, int height, std::uint32_t format,
                          const std::function<void(const std::vector<std::uint32_t>& which)>& draw) {
    if (width != width_ || height != height_ || format != format_) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = nullptr;
        filled_ = false;
        width_ = width;
        height_ = height;
        format_ = format;
    }
    const std::vector<std::uint64_t>& hashes = *hashes_;
    bool same = settled_.size() == layerHashes_.size();
    for (std::size_t k = 0; same && k < settled_.size(); ++k) same = hashes[settled_[k]] == layerHashes_[k];
    // An older layer stays in use while too few draws have settled or it is under 12 frames old; a
    // first layer does not wait.
    if (same || settled_.size() < kFewestDraws || (filled_ && sinceMade_ < kSettledFrames)) return filled_;
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!texture_) return false;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    SDL_Texture* screen = SDL_GetRenderTarget(renderer);
    filled_ = false;
    if (SDL_SetRenderTarget(renderer, texture_) != 0) return false;
    draw(settled_);
    SDL_SetRenderTarget(renderer, screen);
    layerHashes_.clear();
    layerBounds_.clear();
    // Kept as copies, because the indices in settled_ hold only for this frame's vectors.
    for (const std::uint32_t i : settled_) {
        layerHashes_.push_back(hashes[i]);
        layerBounds_.push_back((*bounds_)[i]);
    }
    filled_ = true;
    sinceMade_ = 0;
    ++made_;
    return true;
}

bool RetainedLayer::Serves(const SDL_Rect& part, std::vector<std::uint32_t>& rest) const {
    rest.clear();
    if (!filled_) return false;
    const std::vector<std::uint64_t>& hashes = *hashes_;
    const std::vector<SDL_Rect>& bounds = *bounds_;
    std::size_t next = 0;  // the layer's next draw into the part
    auto advance = [&] {
        while (next < layerBounds_.size() && !SDL_HasIntersection(&layerBounds_[next], &part)) ++next;
    };
    advance();
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        if (!SDL_HasIntersection(&bounds[i], &part)) continue;
        if (next < layerBounds_.size()) {
            // If the layer has A, B in the part, a frame with A, B, C leaves C as the rest, while
            // A, C, B fails at C.
            if (hashes[i] != layerHashes_[next]) return false;
            ++next;
            advance();
        } else {
            rest.push_back(static_cast<std::uint32_t>(i));
        }
    }
    return next == layerBounds_.size();
}

void RetainedLayer::Copy(SDL_Renderer* renderer, const SDL_Rect* part) {
    if (!filled_ || !texture_) return;
    SDL_RenderCopy(renderer, texture_, part, part);
}

}  // namespace madobe
