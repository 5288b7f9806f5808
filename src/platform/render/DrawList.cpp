/*
 * Records a frame's draws as commands over one shared vertex array, then replays all or some of
 * them through SDL. Vertices are pushed first and Add closes the command over them; Resolve fills
 * in textures, and Survey gives each command a hash and bounds and reports them to DirtyRegions.
 * The Draw methods follow list order, skip pictures that have no texture yet, and change the clip
 * only when it differs from the last. DrawQuads copies or fills upright quads and rasterises the
 * rest, and Survey uses the same rounding helpers to foresee which copies are unscaled.
 */
#include "platform/render/DrawList.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/DirtyRegions.hpp"
#include "platform/render/TextureCache.hpp"

namespace madobe {

namespace {

constexpr SDL_Rect kWhole{0, 0, 1 << 20, 1 << 20};

// The whole pixels a quad from top-left a to bottom-right b covers. Within a pixel of the
// texture part's own size it takes exactly that size: the software renderer would otherwise
// truncate 99.7 to 99 and stretch the whole picture through its scaling path.
SDL_Rect WholePixels(SDL_FPoint a, SDL_FPoint b, const SDL_Rect& src) {
    // Both edges are rounded, not the width, so quads that share an edge meet without a gap. From
    // 10.2 to 109.9 with a 100 pixel source, x is 10 and the width is 100.
    const int x = static_cast<int>(std::lround(a.x));
    const int y = static_cast<int>(std::lround(a.y));
    int w = static_cast<int>(std::lround(b.x)) - x;
    int h = static_cast<int>(std::lround(b.y)) - y;
    if (src.w > 0 && std::abs((b.x - a.x) - static_cast<float>(src.w)) < 1) w = src.w;
    if (src.h > 0 && std::abs((b.y - a.y) - static_cast<float>(src.h)) < 1) h = src.h;
    return {x, y, w, h};
}
static_assert(sizeof(SDL_Vertex) == 20, "frames are compared byte for byte");

// Any non-null user data marks the texture as opaque.
bool OpaqueTexture(SDL_Texture* texture) { return SDL_GetTextureUserData(texture) != nullptr; }

// Quads that stand upright with the texture the right way up are copied, not rasterised.
bool Aligned(const SDL_Vertex* vertices, std::size_t count) {
    // Corners run bottom left, bottom right, top right, top left, with y pointing down. The
    // comparisons are exact, so a slight turn or a mirrored texture fails; with no whole quad the
    // answer is true.
    for (std::size_t q = 0; q + 3 < count; q += 4) {
        const SDL_Vertex* v = &vertices[q];
        const bool upright = v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
                             v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x &&
                             v[1].position.x > v[0].position.x && v[0].position.y > v[3].position.y &&
                             v[1].tex_coord.x >= v[0].tex_coord.x && v[0].tex_coord.y >= v[3].tex_coord.y;
        if (!upright) return false;
    }
    return true;
}

// the texture part an upright quad copies
SDL_Rect SourceRect(const SDL_Vertex* v, int tw, int th) {
    // Corner 3 is the top left and corner 1 the bottom right: u from 0.25 to 0.75 on a texture 256
    // wide gives x 64 and width 128.
    const int sx = static_cast<int>(std::lround(v[3].tex_coord.x * tw));
    const int sy = static_cast<int>(std::lround(v[3].tex_coord.y * th));
    return {sx, sy, static_cast<int>(std::lround(v[1].tex_coord.x * tw)) - sx,
            static_cast<int>(std::lround(v[1].tex_coord.y * th)) - sy};
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 0xff51afd7ed558ccdull;
    return h ^ (h >> 29);
}

}  // namespace

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
}

void DrawList::Add(Command command) {
    // The caller sets `first` to the vertex count before pushing its quads, and the count follows
    // from what was added since: first 8 with 12 vertices now gives 4.
    command.count = static_cast<std::uint32_t>(vertices_.size()) - command.first;
    commands_.push_back(command);
}

// Belongs before Survey, whose hash includes the texture pointer: a picture that arrives late
// changes the hash, and so its tiles are drawn again. One still without a texture is tried again
// on the next call.
void DrawList::Resolve(TextureCache& cache) {
    for (Command& c : commands_) {
        if (c.texture || c.fill || c.key == 0) continue;
        c.texture = cache.Made(c.key);
    }
}

// `bounds_` and `hashes_` run parallel to `commands_` and hold good only until the list changes.
void DrawList::Survey(DirtyRegions& regions) {
    bounds_.resize(commands_.size());
    hashes_.resize(commands_.size());
    for (std::size_t i = 0; i < commands_.size(); ++i) hashes_[i] = Survey(commands_[i], bounds_[i], regions);
}

// `clip` is only the starting state; each command is drawn under its own clip.
void DrawList::DrawAll(SDL_Renderer* r, const SDL_Rect& clip) {
    SDL_Rect current = clip;
    SDL_RenderSetClipRect(r, &current);
    for (const Command& c : commands_) {
        if (!c.fill && !c.texture) continue;
        if (!SDL_RectEquals(&c.clip, &current)) {
            current = c.clip;
            SDL_RenderSetClipRect(r, &current);
        }
        Draw(r, c);
    }
}

// Draws just the commands listed, in the order of `which`, so the indices must be in list order
// for overlapping draws to stack properly.
void DrawList::DrawSome(SDL_Renderer* r, const SDL_Rect& clip, const std::vector<std::uint32_t>& which) {
    SDL_Rect current = clip;
    SDL_RenderSetClipRect(r, &current);
    for (const std::uint32_t i : which) {
        const Command& c = commands_[i];
        if (!c.fill && !c.texture) continue;
        if (!SDL_RectEquals(&c.clip, &current)) {
            current = c.clip;
            SDL_RenderSetClipRect(r, &current);
        }
        Draw(r, c);
    }
}

void DrawList::DrawPart(SDL_Renderer* r, const SDL_Rect& part) {
    // Takes the renderer's clip to be `part` already, unlike DrawAll, which sets it: a first
    // command whose cut equals `part` makes no clip call.
    SDL_Rect current = part;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        if (!c.fill && !c.texture) continue;
        // Uses the bounds from Survey, which must have run on this same list.
        if (!SDL_HasIntersection(&bounds_[i], &part)) continue;
        SDL_Rect cut;
        if (!SDL_IntersectRect(&c.clip, &part, &cut)) continue;
        if (!SDL_RectEquals(&cut, &current)) {
            current = cut;
            SDL_RenderSetClipRect(r, &current);
        }
        Draw(r, c);
    }
}

void DrawList::DrawPart(SDL_Renderer* r, const SDL_Rect& part, const std::vector<std::uint32_t>& which) {
    // Here too the renderer's clip must already be `part`. Bounds are not tested, as the caller
    // has chosen the commands.
    SDL_Rect current = part;
    for (const std::uint32_t i : which) {
        const Command& c = commands_[i];
        if (!c.fill && !c.texture) continue;
        SDL_Rect cut;
        if (!SDL_IntersectRect(&c.clip, &part, &cut)) continue;
        if (!SDL_RectEquals(&cut, &current)) {
            current = cut;
            SDL_RenderSetClipRect(r, &current);
        }
        Draw(r, c);
    }
}

void DrawList::Draw(SDL_Renderer* r, const Command& c) {
    // The texture is dereferenced here, so callers first skip commands that have neither fill nor
    // texture. For fills the painted area is a placeholder that DrawQuads does not read.
    DrawQuads(r, c.fill ? nullptr : c.texture->texture, vertices_.data() + c.first, c.count,
              c.fill ? kWhole : c.texture->painted);
}


// The pixels a draw may touch (a little wider than its quads, for the rounding to whole
// pixels), a hash of all it draws, and whether cutting it anywhere leaves the rest of its
// pixels as they were: plain fills and pictures copied at their own size are; scaled and
// turned ones are not.
std::uint64_t DrawList::Survey(const Command& c, SDL_Rect& bounds, DirtyRegions& regions) {
    bounds = {0, 0, 0, 0};
    // An empty command touches no pixels and is not reported to the regions at all.
    if (c.count == 0) return 0;
    const SDL_Vertex* v = vertices_.data() + c.first;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (std::uint32_t i = 1; i < c.count; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    // Written as a negated comparison because NaN fails every `<`; such a draw is taken to reach
    // its whole clip instead of being converted to int.
    if (!(x1 - x0 < 1e7f && y1 - y0 < 1e7f)) {  // NaN or far beyond any screen
        bounds = c.clip;
    } else {
        // Two spare pixels on each side: x from 10.3 to 20.6 reaches from 8 to 23, a width of 15.
        const int left = static_cast<int>(std::floor(x0)) - 2, top = static_cast<int>(std::floor(y0)) - 2;
        const SDL_Rect reach{left, top, static_cast<int>(std::ceil(x1)) + 2 - left,
                             static_cast<int>(std::ceil(y1)) + 2 - top};
        if (!SDL_IntersectRect(&reach, &c.clip, &bounds)) bounds = {0, 0, 0, 0};
    }
    std::uint64_t h = Mix(reinterpret_cast<std::uintptr_t>(c.texture), c.key);
    h = Mix(h, (static_cast<std::uint64_t>(c.fill) << 32) | c.count);
    // Going through uint32 keeps a negative coordinate from extending its sign into the other half
    // of the word.
    h = Mix(h, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.clip.x)) << 32) |
                   static_cast<std::uint32_t>(c.clip.y));
    h = Mix(h, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.clip.w)) << 32) |
                   static_cast<std::uint32_t>(c.clip.h));
    for (std::uint32_t i = 0; i < c.count; ++i) {
        std::uint32_t words[5];
        // Compares the raw bits of position, colour and texture coordinates, so any difference
        // counts as a change, even 0 against -0, which costs no more than a needless redraw.
        std::memcpy(words, &v[i], sizeof words);
        h = Mix(h, (static_cast<std::uint64_t>(words[0]) << 32) | words[1]);
        h = Mix(h, (static_cast<std::uint64_t>(words[2]) << 32) | words[3]);
        h = Mix(h, words[4]);
    }
    bool cutSafe = c.fill;
    if (c.texture && Aligned(v, c.count)) {
        // A uniform texture may be cut at any scale. Otherwise every quad must copy at its own
        // size: 99.7 wide over a 100 pixel source passes through the snapping in WholePixels, 150
        // wide does not. These are the calls DrawQuads makes, so the two must change together.
        cutSafe = true;
        if (!c.texture->uniform) {
            for (std::uint32_t q = 0; q + 3 < c.count && cutSafe; q += 4) {
                const SDL_Rect src = SourceRect(v + q, c.texture->width, c.texture->height);
                const SDL_Rect dst = WholePixels(v[q + 3].position, v[q + 1].position, src);
                cutSafe = dst.w == src.w && dst.h == src.h;
            }
        }
    }
    regions.Add(bounds, h, cutSafe);
    return h;
}

void DrawList::DrawQuads(SDL_Renderer* r, SDL_Texture* texture, const SDL_Vertex* vertices, std::size_t count,
                         const SDL_Rect& painted) {
    if (texture && count > 0) {
        // an opaque picture being faded out needs blending after all
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetTextureBlendMode(texture, &mode);
        // Blend mode stays with the texture between draws, so a fade switches it to blending and
        // the next draw at full alpha switches it back. Only textures marked opaque go back, as
        // transparent pixels would otherwise overwrite what is behind them.
        const bool fading = vertices[0].color.a < 255;
        if (fading && mode == SDL_BLENDMODE_NONE) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (!fading && mode == SDL_BLENDMODE_BLEND && OpaqueTexture(texture)) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        }
    }
    // Axis-aligned quads go through RenderCopy: on the software renderer that is a scaled blit,
    // many times faster than rasterising two triangles per quad.
    const bool aligned = Aligned(vertices, count);
    if (aligned && count > 0) {
        // Copies and fills take the first vertex's colour for all quads, so upright quads in one
        // call must share a colour. The rasterised path uses each vertex's own.
        const SDL_Color c = vertices[0].color;
        if (texture) {
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            for (std::size_t q = 0; q + 3 < count; q += 4) {
                const SDL_Vertex* v = &vertices[q];
                const SDL_Rect src = SourceRect(v, tw, th);
                if (src.w <= 0 || src.h <= 0) continue;
                const SDL_Rect dst = WholePixels(v[3].position, v[1].position, src);
                if (dst.w <= 0 || dst.h <= 0) continue;
                // only the painted part of the texture: the rest is transparent anyway
                SDL_Rect part;
                if (!SDL_IntersectRect(&src, &painted, &part)) continue;
                SDL_Rect shown;
                // At equal size the painted part is only shifted, with no rounding, which is what
                // lets Survey allow such a copy to be cut.
                if (dst.w == src.w && dst.h == src.h) {
                    shown = {dst.x + part.x - src.x, dst.y + part.y - src.y, part.w, part.h};
                } else {
                    const double fx = static_cast<double>(dst.w) / src.w, fy = static_cast<double>(dst.h) / src.h;
                    // Edges are scaled and rounded, not widths, so a part reaching the source's
                    // edge lands on the target's edge. With a source at 0 of width 100, a target
                    // at 20 of width 150 and paint from 10 to 50, the copy runs from 35 to 95.
                    const int x0 = dst.x + static_cast<int>(std::lround((part.x - src.x) * fx));
                    const int y0 = dst.y + static_cast<int>(std::lround((part.y - src.y) * fy));
                    const int x1 = dst.x + static_cast<int>(std::lround((part.x + part.w - src.x) * fx));
                    const int y1 = dst.y + static_cast<int>(std::lround((part.y + part.h - src.y) * fy));
                    shown = {x0, y0, x1 - x0, y1 - y0};
                    if (shown.w <= 0 || shown.h <= 0) continue;
                }
                SDL_RenderCopy(r, texture, &part, &shown);
            }
        } else {
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
            SDL_SetRenderDrawBlendMode(r, c.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            for (std::size_t q = 0; q + 3 < count; q += 4) {
                const SDL_Vertex* v = &vertices[q];
                // The empty source turns off the snapping to a texture's size, leaving just the
                // rounded edges.
                const SDL_Rect dst = WholePixels(v[3].position, v[1].position, SDL_Rect{0, 0, 0, 0});
                if (dst.w > 0 && dst.h > 0) SDL_RenderFillRect(r, &dst);
            }
        }
        return;
    }
    indices_.clear();
    for (int q = 0; q < static_cast<int>(count) / 4; ++q) {
        // Two triangles per quad sharing the diagonal from corner 0 to corner 2: the second quad
        // gives 4, 5, 6 and 4, 6, 7.
        const int b = q * 4;
        for (int i : {b, b + 1, b + 2, b, b + 2, b + 3}) indices_.push_back(i);
    }
    SDL_RenderGeometry(r, texture, vertices, static_cast<int>(count), indices_.data(),
                       static_cast<int>(indices_.size()));
}

}  // namespace madobe
