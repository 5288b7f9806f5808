#include "platform/render/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>

#include "platform/log/Log.hpp"
#include "platform/object/Assets.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/ScreenCapture.hpp"
#include "platform/object/World.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/render/SurfacePixels.hpp"
#include "platform/render/TextLayout.hpp"
#include "platform/thread/ParallelFor.hpp"
#include "platform/tween/TweenService.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

namespace {

SDL_Color ToSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

float ColumnLength(float a, float b) { return std::sqrt(a * a + b * b); }

// Whether every pixel is opaque, the rectangle that holds every pixel that is not fully
// transparent (blitting only that skips the empty margins of a sprite), and whether every
// pixel is the same (a plain colour looks the same however it is stretched).
bool Opaque(SDL_Surface* rgba, SDL_Rect& painted, bool& uniform) {
    bool opaque = true;
    uniform = true;
    const Uint32 first = rgba->w > 0 && rgba->h > 0 ? *static_cast<const Uint32*>(rgba->pixels) : 0;
    int minX = rgba->w, minY = rgba->h, maxX = -1, maxY = -1;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            const Uint32 a = row[x] >> 24;
            if (a != 0xff) opaque = false;
            if (row[x] != first) uniform = false;
            if (a != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    SDL_UnlockSurface(rgba);
    painted = maxX < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
    return opaque;
}

// Textures in the target's own pixel layout blit without a per-pixel conversion, which on the
// software renderer is the difference between a copy and a slow generic loop.
SDL_Surface* InTargetFormat(SDL_Surface* surface) {
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

constexpr SDL_Rect kWhole{0, 0, 1 << 20, 1 << 20};

// The whole pixels a quad from top-left a to bottom-right b covers. Within a pixel of the
// texture part's own size it takes exactly that size: the software renderer would otherwise
// truncate 99.7 to 99 and stretch the whole picture through its scaling path.
SDL_Rect WholePixels(SDL_FPoint a, SDL_FPoint b, const SDL_Rect& src) {
    const int x = static_cast<int>(std::lround(a.x));
    const int y = static_cast<int>(std::lround(a.y));
    int w = static_cast<int>(std::lround(b.x)) - x;
    int h = static_cast<int>(std::lround(b.y)) - y;
    if (src.w > 0 && std::abs((b.x - a.x) - static_cast<float>(src.w)) < 1) w = src.w;
    if (src.h > 0 && std::abs((b.y - a.y) - static_cast<float>(src.h)) < 1) h = src.h;
    return {x, y, w, h};
}
static_assert(sizeof(SDL_Vertex) == 20, "frames are compared byte for byte");

bool OpaqueTexture(SDL_Texture* texture) { return SDL_GetTextureUserData(texture) != nullptr; }

// Quads that stand upright with the texture the right way up are copied, not rasterised.
bool Aligned(const SDL_Vertex* vertices, std::size_t count) {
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

// Every picture gets a number once, shared by every renderer, so the texture cache is looked
// up by (number, size) without building a string per image per frame. Pictures from the same
// file share a number; pictures made in memory each get their own.
std::uint32_t PictureNumber(const Sprite& sprite) {
    if (sprite.drawId != 0) return sprite.drawId;
    static std::unordered_map<std::string, std::uint32_t> byPath;
    static std::uint32_t next = 1;
    if (sprite.path.empty()) {
        sprite.drawId = next++;
    } else {
        auto [it, added] = byPath.try_emplace(sprite.path, next);
        if (added) ++next;
        sprite.drawId = it->second;
    }
    return sprite.drawId;
}

constexpr int kSizeBits = 13;  // sizes are clamped to 4096
std::uint64_t TextureKey(std::uint32_t picture, int w, int h) {
    return (static_cast<std::uint64_t>(picture) << (2 * kSizeBits)) | (static_cast<std::uint64_t>(w) << kSizeBits) |
           static_cast<std::uint64_t>(h);
}

// The picture's pixels as a surface in the target's format: an SVG rasterised at the size, a
// stored picture copied, an image file decoded. Runs on worker threads.
SDL_Surface* MakeSurface(const Sprite& sprite, const std::string& file, int w, int h) {
    const bool svg = IsSvg(sprite.path);
    SDL_Surface* surface = nullptr;
    if (!sprite.path.empty() && (svg || sprite.pixels().empty())) {
        surface = LoadSurface(file, svg ? w : 0, svg ? h : 0);
    }
    if (!surface && !sprite.pixels().empty()) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, sprite.textureWidth, sprite.textureHeight, 32,
                                                 SDL_PIXELFORMAT_ABGR8888);
        if (surface) {
            SDL_LockSurface(surface);
            const auto& px = sprite.pixels();
            for (int y = 0; y < sprite.textureHeight; ++y) {
                std::copy_n(px.data() + static_cast<std::size_t>(y) * sprite.textureWidth * 4,
                            static_cast<std::size_t>(sprite.textureWidth) * 4,
                            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch);
            }
            SDL_UnlockSurface(surface);
        }
    }
    return surface ? InTargetFormat(surface) : nullptr;
}

}  // namespace

Renderer& Renderer::Get() { return World::Current().System<Renderer>(); }

Renderer::~Renderer() {
    for (auto& [key, t] : spriteTextures_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : labelTextures_) SDL_DestroyTexture(t.texture);
}

bool Renderer::Attach(RenderDevice& device, const std::string& fontPath, std::string& error) {
    device_ = &device;
    const std::string path = fontPath.empty() ? FontCache::DefaultPath() : fontPath;
    if (path.empty()) {
        error = "no installed font covers Japanese: install fonts-motoya-l-maruberi (or any Japanese font), "
                "or name one with --font FILE";
        return false;
    }
    return fonts_.Open(path, error);
}

void Renderer::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Render || !device_) return;
    drew_ = false;
    if (suspended_) return;  // requests for a picture wait until there is one
    Draw();
    std::string error;
    for (const auto& file : ScreenCapture::Get().TakeRequests()) {
        if (!device_->SavePng(file, error)) Log::Error(error);
    }
}

// A frame in three steps: walk the scenes into a list of draws, make the pictures that are
// new this frame (together, on the spare cores), then draw the list.
void Renderer::Draw() {
    ++frame_;
    SDL_Renderer* r = device_->renderer();
    int w = 0, h = 0;
    device_->OutputSize(w, h);
    Camera& camera = world_.camera();
    if (camera.windowWidth() != w || camera.windowHeight() != h) camera.SetWindowSize(w, h);

    const Vec2 origin = camera.viewportOrigin();
    const Vec2 size = camera.viewportSize();
    // nothing of the canvas spills onto the bars
    const SDL_Rect clip{static_cast<int>(std::floor(origin.x)), static_cast<int>(std::floor(origin.y)),
                        static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
    commands_.clear();
    vertices_.clear();
    jobs_.clear();
    ahead_.clear();
    seenGraphic_ = false;
    backdrop_ = -1;
    tweens_ = world_.FindSystem<TweenService>();
    for (GameObject* root : world_.Roots()) Collect(*root, clip, Reach{});
    MakeTextures();
    regions_.Begin(w, h);
    bounds_.resize(commands_.size());
    for (std::size_t i = 0; i < commands_.size(); ++i) Survey(commands_[i], bounds_[i]);
    const bool capture = ScreenCapture::Get().HasRequests();
    if (!redraw_ && !capture && regions_.Unchanged()) {
        drew_ = false;
        DrawAhead();
        Evict();
        return;
    }
    const bool full = redraw_ || capture || !dirtyRegions_ || !device_->retainsFrame();
    redraw_ = false;
    drew_ = true;
    partial_ = !full;

    // when the first picture is opaque and covers the whole canvas (the room's wall), filling
    // the canvas colour first would be work thrown away
    const bool covered = backdrop_ >= 0 && commands_[static_cast<std::size_t>(backdrop_)].texture &&
                         commands_[static_cast<std::size_t>(backdrop_)].texture->opaque;
    if (full) {
        DrawAll(clip, covered);
    } else {
        for (const SDL_Rect& part : regions_.Rects(clip)) DrawPart(part, covered);
    }
    SDL_RenderSetClipRect(r, nullptr);
    // over the parts too, which may have drawn over it; it is opaque, so drawing it twice
    // changes nothing
    if (focusRing_) DrawFocusRing(r, origin, size);
    regions_.Shown();
    DrawAhead();
    Evict();
    device_->Present();
}

// The pictures of hidden subtrees marked to be drawn ahead, at the size their layout gives
// them with every scale below the marked object at 1 (a dialog waits shrunk to nothing for its
// pop). Met every frame, so they stay cached; a missing one is made only in a frame that drew
// nothing, one a frame, so no busy frame pays for it.
void Renderer::DrawAhead() {
    if (ahead_.empty()) return;
    jobs_.clear();
    const std::size_t budget = drew_ ? 0 : 1;
    for (const ObjectId id : ahead_) {
        GameObject* obj = world_.Resolve(id);
        if (!obj || !obj->transform().isRect()) continue;
        const Affine m = obj->transform().WorldMatrix();
        Ahead(*obj, std::max(ColumnLength(m.a, m.b), ColumnLength(m.c, m.d)) * world_.camera().scale());
    }
    if (jobs_.size() > budget) jobs_.resize(budget);
    MakeTextures();
}

void Renderer::Ahead(GameObject& obj, float scale) {
    if (obj.destroyPending() || !obj.transform().isRect()) return;
    for (const auto& c : obj.components()) {
        if (c->destroyPending() || !c->enabled() || c->role() != ComponentRole::Image) continue;
        const auto& image = static_cast<const Image&>(*c);
        const Sprite* sprite = image.sprite.get();
        if (!sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0) continue;
        const Vec2 size = static_cast<const RectTransform&>(obj.transform()).size();
        float ppt = scale;
        if (image.type == ImageType::Simple) {
            Vec2 drawn = size;
            const float aspect = sprite->rect.width / sprite->rect.height;
            if (image.preserveAspect && drawn.x > 0 && drawn.y > 0) {
                drawn = drawn.x / drawn.y > aspect ? Vec2{drawn.y * aspect, drawn.y} : Vec2{drawn.x, drawn.x / aspect};
            }
            ppt = std::max(drawn.x * scale / sprite->rect.width, drawn.y * scale / sprite->rect.height);
        }
        if (ppt <= 0) continue;
        std::uint64_t key = 0;
        SpriteTexture(image.sprite, ppt, Reach{}, key);
    }
    const Transform& t = obj.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        if (Transform* child = t.GetChild(i)) Ahead(child->gameObject(), scale);
    }
}

// The canvas colour everywhere, the letterbox bars on the sides that have them, every draw.
void Renderer::DrawAll(const SDL_Rect& clip, bool covered) {
    SDL_Renderer* r = device_->renderer();
    int w = 0, h = 0;
    device_->OutputSize(w, h);
    const Camera& camera = world_.camera();
    const Vec2 origin = camera.viewportOrigin();
    const Vec2 size = camera.viewportSize();
    const SDL_Color canvas = ToSdl(kCanvas);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);  // opaque fills skip the blender, which on
                                                        // the software renderer is several times slower
    SDL_SetRenderDrawColor(r, canvas.r, canvas.g, canvas.b, 255);
    if (!covered) SDL_RenderClear(r);
    const SDL_Color bars = ToSdl(kLetterbox);
    SDL_SetRenderDrawColor(r, bars.r, bars.g, bars.b, 255);
    const float right = origin.x + size.x, bottom = origin.y + size.y;
    const SDL_FRect sides[] = {{0, 0, origin.x, static_cast<float>(h)},
                               {right, 0, static_cast<float>(w) - right, static_cast<float>(h)},
                               {0, 0, static_cast<float>(w), origin.y},
                               {0, bottom, static_cast<float>(w), static_cast<float>(h) - bottom}};
    for (const SDL_FRect& bar : sides) {
        if (bar.w >= 0.5f && bar.h >= 0.5f) SDL_RenderFillRectF(r, &bar);
    }
    SDL_Rect current = clip;
    SDL_RenderSetClipRect(r, &current);
    for (const Command& c : commands_) {
        if (!c.fill && !c.texture) continue;
        if (!SDL_RectEquals(&c.clip, &current)) {
            current = c.clip;
            SDL_RenderSetClipRect(r, &current);
        }
        DrawQuads(c.fill ? nullptr : c.texture->texture, vertices_.data() + c.first, c.count,
                  c.fill ? kWhole : c.texture->painted);
    }
}

// One changed rectangle of the canvas, drawn again from the canvas colour up: only the draws
// that reach into it, each cut to it.
void Renderer::DrawPart(const SDL_Rect& part, bool covered) {
    SDL_Renderer* r = device_->renderer();
    SDL_RenderSetClipRect(r, &part);
    if (!covered) {
        const SDL_Color canvas = ToSdl(kCanvas);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, canvas.r, canvas.g, canvas.b, 255);
        SDL_RenderFillRect(r, &part);
    }
    SDL_Rect current = part;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        if (!c.fill && !c.texture) continue;
        if (!SDL_HasIntersection(&bounds_[i], &part)) continue;
        SDL_Rect cut;
        if (!SDL_IntersectRect(&c.clip, &part, &cut)) continue;
        if (!SDL_RectEquals(&cut, &current)) {
            current = cut;
            SDL_RenderSetClipRect(r, &current);
        }
        DrawQuads(c.fill ? nullptr : c.texture->texture, vertices_.data() + c.first, c.count,
                  c.fill ? kWhole : c.texture->painted);
    }
}

// The pixels a draw may touch (a little wider than its quads, for the rounding to whole
// pixels), a hash of all it draws, and whether cutting it anywhere leaves the rest of its
// pixels as they were: plain fills and pictures copied at their own size are; scaled and
// turned ones are not.
void Renderer::Survey(const Command& c, SDL_Rect& bounds) {
    bounds = {0, 0, 0, 0};
    if (c.count == 0) return;
    const SDL_Vertex* v = vertices_.data() + c.first;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (std::uint32_t i = 1; i < c.count; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    if (!(x1 - x0 < 1e7f && y1 - y0 < 1e7f)) {  // NaN or far beyond any screen
        bounds = c.clip;
    } else {
        const int left = static_cast<int>(std::floor(x0)) - 2, top = static_cast<int>(std::floor(y0)) - 2;
        const SDL_Rect reach{left, top, static_cast<int>(std::ceil(x1)) + 2 - left,
                             static_cast<int>(std::ceil(y1)) + 2 - top};
        if (!SDL_IntersectRect(&reach, &c.clip, &bounds)) bounds = {0, 0, 0, 0};
    }
    std::uint64_t h = Mix(reinterpret_cast<std::uintptr_t>(c.texture), c.key);
    h = Mix(h, (static_cast<std::uint64_t>(c.fill) << 32) | c.count);
    h = Mix(h, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.clip.x)) << 32) |
                   static_cast<std::uint32_t>(c.clip.y));
    h = Mix(h, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.clip.w)) << 32) |
                   static_cast<std::uint32_t>(c.clip.h));
    for (std::uint32_t i = 0; i < c.count; ++i) {
        std::uint32_t words[5];
        std::memcpy(words, &v[i], sizeof words);
        h = Mix(h, (static_cast<std::uint64_t>(words[0]) << 32) | words[1]);
        h = Mix(h, (static_cast<std::uint64_t>(words[2]) << 32) | words[3]);
        h = Mix(h, words[4]);
    }
    bool cutSafe = c.fill;
    if (c.texture && Aligned(v, c.count)) {
        cutSafe = true;
        if (!c.texture->uniform) {
            for (std::uint32_t q = 0; q + 3 < c.count && cutSafe; q += 4) {
                const SDL_Rect src = SourceRect(v + q, c.texture->width, c.texture->height);
                const SDL_Rect dst = WholePixels(v[q + 3].position, v[q + 1].position, src);
                cutSafe = dst.w == src.w && dst.h == src.h;
            }
        }
    }
    regions_.Add(bounds, h, cutSafe);
}

void Renderer::SetFocusRing(std::optional<FocusRing> ring) {
    if (ring == focusRing_) return;
    focusRing_ = ring;
    redraw_ = true;
}

// a dark outline inside a light one, so the ring shows on the pale panels and the dark soil
void Renderer::DrawFocusRing(SDL_Renderer* r, Vec2 origin, Vec2 size) const {
    const float scale = size.x / world_.camera().canvas().x;
    const float line = std::max(2.0f, 6 * scale);
    const float gap = 6 * scale;
    const FocusRing& f = *focusRing_;
    const SDL_FRect outer{origin.x + (f.x - gap) * scale - line, origin.y + (f.y - gap) * scale - line,
                          (f.w + 2 * gap) * scale + 2 * line, (f.h + 2 * gap) * scale + 2 * line};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    const auto frame = [r](const SDL_FRect& o, float width, SDL_Color c) {
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        const SDL_FRect sides[] = {{o.x, o.y, o.w, width},
                                   {o.x, o.y + o.h - width, o.w, width},
                                   {o.x, o.y + width, width, o.h - 2 * width},
                                   {o.x + o.w - width, o.y + width, width, o.h - 2 * width}};
        SDL_RenderFillRectsF(r, sides, 4);
    };
    frame(outer, line, SDL_Color{255, 250, 238, 255});
    const SDL_FRect inner{outer.x + line, outer.y + line, outer.w - 2 * line, outer.h - 2 * line};
    frame(inner, line, SDL_Color{196, 92, 38, 255});
}

void Renderer::SetSuspended(bool suspended) {
    if (suspended_ == suspended) return;
    suspended_ = suspended;
    redraw_ = true;
}

// Whether the first Image or Text met is an opaque-looking picture over the whole canvas; the
// texture's own pixels decide once it is made.
void Renderer::NoteFirstGraphic(const Image* image, GameObject& owner) {
    if (seenGraphic_) return;
    seenGraphic_ = true;
    if (!image || !image->sprite || image->type != ImageType::Simple || image->preserveAspect) return;
    if (image->drawnColor().a < 1.0f || !owner.transform().isRect()) return;
    const auto& rt = static_cast<const RectTransform&>(owner.transform());
    const Affine m = rt.WorldMatrix();
    if (m.b != 0 || m.c != 0) return;
    const Vec2 lo = m.Apply(rt.rectMin());
    const Vec2 hi = m.Apply(rt.rectMin() + rt.size());
    const float halfW = world_.camera().canvas().x / 2, halfH = world_.camera().canvas().y / 2;
    if (std::min(lo.x, hi.x) > -halfW || std::max(lo.x, hi.x) < halfW || std::min(lo.y, hi.y) > -halfH ||
        std::max(lo.y, hi.y) < halfH)
        return;
    backdrop_ = static_cast<int>(commands_.size());  // the command its draw is about to add
}

// A picture many times the window (a scale gone wild in an edited save) would cost the software
// renderer a surface of its whole drawn size every frame: it is not drawn at all, and said once.
bool Renderer::TooLarge(const GameObject& obj, Vec2 a, Vec2 b, Vec2 c) {
    const Camera& camera = world_.camera();
    const float limitW = kMaxWindows * static_cast<float>(std::max(1, camera.windowWidth()));
    const float limitH = kMaxWindows * static_cast<float>(std::max(1, camera.windowHeight()));
    const float w = std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x});
    const float h = std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y});
    if (w <= limitW && h <= limitH) return false;  // also false for NaN, caught below
    if (tooLarge_.insert(obj.id().index).second) {
        Log::Error("Not drawing \"" + obj.name + "\": " + std::to_string(std::lround(std::min(w, 1e9f))) + " x " +
                   std::to_string(std::lround(std::min(h, 1e9f))) + " px is more than " +
                   std::to_string(static_cast<int>(kMaxWindows)) + " times the window");
    }
    return true;
}

// Depth first in sibling order; a RectMask narrows the clip for everything below it.
void Renderer::Collect(GameObject& obj, const SDL_Rect& clip, Reach reach) {
    if (obj.destroyPending()) return;
    reach.ahead = reach.ahead || obj.drawAhead;
    if (!obj.activeSelf()) {
        // hidden: its pictures are made ahead (a dialog's answer buttons, hidden inside it, too)
        if (reach.ahead) ahead_.push_back(obj.id());
        return;
    }
    if (tweens_) {
        const Vec2 to = tweens_->ScaleReach(obj.id());
        if (to.x >= 0) {
            const Vec3 now = obj.transform().localScale;
            auto grow = [](float target, float current) {
                return std::abs(current) > 1e-4f ? target / std::abs(current) : 1.0f;
            };
            reach.factor *= std::clamp(std::max(grow(to.x, now.x), grow(to.y, now.y)), 1.0f, 1e4f);
            reach.animated = true;
        }
    }
    bool masked = false;
    for (const auto& c : obj.components()) {
        if (c->destroyPending()) continue;
        const ComponentRole role = c->role();
        if (role == ComponentRole::RectMask && !masked) {
            masked = c->enabled();
            continue;
        }
        if (!c->enabled()) continue;
        if (role == ComponentRole::Image) {
            const auto& image = static_cast<const Image&>(*c);
            NoteFirstGraphic(&image, obj);
            const int before = backdrop_;
            const std::size_t drawn = commands_.size();
            CollectImage(image, obj, clip, reach);
            // no draw came of it (invisible, empty): the wall test fails as it would on its pixels
            if (before >= 0 && static_cast<std::size_t>(before) == drawn && commands_.size() == drawn) backdrop_ = -1;
        } else if (role == ComponentRole::Text) {
            NoteFirstGraphic(nullptr, obj);
            CollectText(static_cast<const Text&>(*c), obj, clip, reach);
        }
    }
    SDL_Rect inner = clip;
    if (masked && obj.transform().isRect()) {
        const auto& rt = static_cast<const RectTransform&>(obj.transform());
        const Affine m = rt.WorldMatrix();
        const Camera& camera = world_.camera();
        const Vec2 a = camera.WorldToScreenPoint(m.Apply(rt.rectMin()));
        const Vec2 b = camera.WorldToScreenPoint(m.Apply(rt.rectMin() + rt.size()));
        const SDL_Rect box{static_cast<int>(std::floor(std::min(a.x, b.x))), static_cast<int>(std::floor(std::min(a.y, b.y))),
                           static_cast<int>(std::ceil(std::abs(b.x - a.x))), static_cast<int>(std::ceil(std::abs(b.y - a.y)))};
        if (!SDL_IntersectRect(&clip, &box, &inner)) return;
    }
    const Transform& t = obj.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        if (Transform* child = t.GetChild(i)) Collect(child->gameObject(), inner, reach);
    }
}

// Makes the textures this frame asked for: the pixels on every core, the textures on this one.
void Renderer::MakeTextures() {
    if (jobs_.empty()) return;
    ParallelFor(
        jobs_.size(),
        [this](std::size_t i) {
            Job& job = jobs_[i];
            job.surface = MakeSurface(*job.sprite, job.file, job.width, job.height);
            if (job.surface) job.opaque = Opaque(job.surface, job.painted, job.uniform);
        },
        [] { SDL_TLSCleanup(); });  // SDL keeps its error text per thread
    for (Job& job : jobs_) {
        if (!job.surface) continue;
        Texture t;
        t.texture = SDL_CreateTextureFromSurface(device_->renderer(), job.surface);
        t.width = job.surface->w;
        t.height = job.surface->h;
        t.lastUsed = frame_;
        t.painted = job.painted;
        SDL_FreeSurface(job.surface);
        job.surface = nullptr;
        if (!t.texture) continue;
        // an opaque picture (the wall) is copied, not blended
        SDL_SetTextureBlendMode(t.texture, job.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        static int opaqueMark = 1;
        if (job.opaque) SDL_SetTextureUserData(t.texture, &opaqueMark);
        t.opaque = job.opaque;
        t.uniform = job.uniform;
        ++texturesRasterised_;
        spriteTextures_[job.key] = t;
    }
    jobs_.clear();
    for (Command& c : commands_) {
        if (c.texture || c.fill || c.key == 0) continue;
        if (auto it = spriteTextures_.find(c.key); it != spriteTextures_.end()) c.texture = &it->second;
    }
}

void Renderer::DrawQuads(SDL_Texture* texture, const SDL_Vertex* vertices, std::size_t count, const SDL_Rect& painted) {
    SDL_Renderer* r = device_->renderer();
    if (texture && count > 0) {
        // an opaque picture being faded out needs blending after all
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetTextureBlendMode(texture, &mode);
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
                if (dst.w == src.w && dst.h == src.h) {
                    shown = {dst.x + part.x - src.x, dst.y + part.y - src.y, part.w, part.h};
                } else {
                    const double fx = static_cast<double>(dst.w) / src.w, fy = static_cast<double>(dst.h) / src.h;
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
                const SDL_Rect dst = WholePixels(v[3].position, v[1].position, SDL_Rect{0, 0, 0, 0});
                if (dst.w > 0 && dst.h > 0) SDL_RenderFillRect(r, &dst);
            }
        }
        return;
    }
    indices_.clear();
    for (int q = 0; q < static_cast<int>(count) / 4; ++q) {
        const int b = q * 4;
        for (int i : {b, b + 1, b + 2, b, b + 2, b + 3}) indices_.push_back(i);
    }
    SDL_RenderGeometry(r, texture, vertices, static_cast<int>(count), indices_.data(),
                       static_cast<int>(indices_.size()));
}

// SVG sprites are rasterised at exactly the size they are drawn, so a still picture is a plain
// blit. Under a scale tween the picture is made once at the largest size the tween gives it
// (or a larger one already made stands in) and scaled. A size not seen before costs a
// rasterisation; beyond a few per frame the nearest size already made stands in, scaled,
// until the budget allows the exact one.
// Null with the key of the texture being made this frame, or null and key 0 for nothing.
Renderer::Texture* Renderer::SpriteTexture(const std::shared_ptr<Sprite>& spritePtr, float pixelsPerTexel,
                                           Reach reach, std::uint64_t& key) {
    const Sprite& sprite = *spritePtr;
    const bool svg = IsSvg(sprite.path);
    auto sized = [&](float ppt, int& w, int& h) {
        const float k = std::clamp(ppt, 1.0f / 64, 4.0f);
        w = std::clamp(static_cast<int>(std::ceil(sprite.textureWidth * k - 0.01f)), 1, 4096);
        h = std::clamp(static_cast<int>(std::ceil(sprite.textureHeight * k - 0.01f)), 1, 4096);
    };
    int tw = sprite.textureWidth;
    int th = sprite.textureHeight;
    if (svg) sized(pixelsPerTexel, tw, th);
    tw = std::clamp(tw, 0, 4096);
    th = std::clamp(th, 0, 4096);
    const std::uint32_t picture = PictureNumber(sprite);
    key = TextureKey(picture, tw, th);
    const auto first = spriteTextures_.lower_bound(TextureKey(picture, 0, 0));
    const auto end = spriteTextures_.lower_bound(TextureKey(picture + 1, 0, 0));
    if (svg && reach.animated) {
        Texture* fits = nullptr;
        for (auto it = first; it != end; ++it) {
            const Texture& t = it->second;
            if (t.width >= tw && t.height >= th && (!fits || t.width < fits->width)) {
                fits = &it->second;
                key = it->first;
            }
        }
        if (fits) {
            fits->lastUsed = frame_;
            return fits;
        }
        sized(pixelsPerTexel * reach.factor, tw, th);
        key = TextureKey(picture, tw, th);
    }
    if (auto it = spriteTextures_.find(key); it != spriteTextures_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    for (const Job& job : jobs_) {
        if (job.key == key) return nullptr;  // already asked for this frame
    }
    if (svg && static_cast<int>(jobs_.size()) >= kRasterisePerFrame) {
        Texture* nearest = nullptr;
        std::uint64_t nearestKey = 0;
        for (auto it = first; it != end; ++it) {
            if (!nearest || std::abs(it->second.width - tw) < std::abs(nearest->width - tw)) {
                nearest = &it->second;
                nearestKey = it->first;
            }
        }
        if (nearest) {
            nearest->lastUsed = frame_;
            key = nearestKey;
            return nearest;
        }
    }
    if (sprite.path.empty() && sprite.pixels().empty()) {
        key = 0;
        return nullptr;
    }
    Job job;
    job.key = key;
    job.sprite = spritePtr;
    if (!sprite.path.empty()) job.file = Assets::Path(sprite.path).string();
    job.width = tw;
    job.height = th;
    jobs_.push_back(std::move(job));
    return nullptr;
}

void Renderer::CollectImage(const Image& image, GameObject& obj, const SDL_Rect& clip, Reach reach) {
    if (!obj.transform().isRect()) return;
    const auto* rt = static_cast<const RectTransform*>(&obj.transform());
    const Color color = image.drawnColor();
    const Camera& camera = world_.camera();
    const Affine m = rt->WorldMatrix();
    Vec2 lo = rt->rectMin();
    Vec2 size = rt->size();
    const Sprite* sprite = image.sprite.get();

    if (sprite && image.preserveAspect && image.type == ImageType::Simple && sprite->rect.width > 0 &&
        sprite->rect.height > 0 && size.x > 0 && size.y > 0) {
        const float aspect = sprite->rect.width / sprite->rect.height;
        if (size.x / size.y > aspect) {
            const float wNew = size.y * aspect;
            lo.x += (size.x - wNew) / 2;
            size.x = wNew;
        } else {
            const float hNew = size.x / aspect;
            lo.y += (size.y - hNew) / 2;
            size.y = hNew;
        }
    }
    const Vec2 hi = lo + size;
    auto screen = [&](Vec2 local) { return camera.WorldToScreenPoint(m.Apply(local)); };
    TrackVisibility(obj, screen(lo), screen(hi));
    if (color.a <= 0.0f || size.x == 0 || size.y == 0) return;
    if (TooLarge(obj, screen(lo), screen(hi), screen({hi.x, lo.y}))) return;
    const SDL_Color vc = ToSdl(color);
    Command cmd;
    cmd.clip = clip;
    cmd.first = static_cast<std::uint32_t>(vertices_.size());
    auto vertex = [&](Vec2 local, float u, float v) {
        const Vec2 p = screen(local);
        vertices_.push_back(SDL_Vertex{{p.x, p.y}, vc, {u, v}});
    };
    auto add = [&] {
        cmd.count = static_cast<std::uint32_t>(vertices_.size()) - cmd.first;
        commands_.push_back(cmd);
    };

    if (!sprite) {
        for (Vec2 p : {lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}}) vertex(p, 0, 0);
        cmd.fill = true;
        add();
        return;
    }
    const float sx = ColumnLength(m.a, m.b) * camera.scale();
    const float sy = ColumnLength(m.c, m.d) * camera.scale();
    if (sx <= 0 || sy <= 0) return;  // scaled to nothing: no picture to make
    const SpriteRect& sr = sprite->rect;
    float ppt = std::max(sx, sy);  // window pixels per texture pixel when sliced
    if (image.type == ImageType::Simple && sr.width > 0 && sr.height > 0) {
        ppt = std::max(size.x * sx / sr.width, size.y * sy / sr.height);
    }
    cmd.texture = SpriteTexture(image.sprite, ppt, reach, cmd.key);
    if ((!cmd.texture && cmd.key == 0) || sprite->textureWidth <= 0 || sprite->textureHeight <= 0) return;
    const float tw = static_cast<float>(sprite->textureWidth);
    const float th = static_cast<float>(sprite->textureHeight);
    const float u0 = sr.x / tw, u1 = (sr.x + sr.width) / tw;
    const float vTop = 1 - (sr.y + sr.height) / th, vBottom = 1 - sr.y / th;

    if (image.type == ImageType::Simple) {
        vertex(lo, u0, vBottom);
        vertex({hi.x, lo.y}, u1, vBottom);
        vertex(hi, u1, vTop);
        vertex({lo.x, hi.y}, u0, vTop);
        add();
        return;
    }
    // nine-slice: borders one canvas unit per texture pixel, shrunk together when the rect is
    // smaller than the two borders
    const SpriteBorder& b = sprite->border;
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 1;
    float l = b.left / ppu, rgt = b.right / ppu, bot = b.bottom / ppu, top = b.top / ppu;
    if (l + rgt > size.x && l + rgt > 0) {
        const float f = size.x / (l + rgt);
        l *= f;
        rgt *= f;
    }
    if (bot + top > size.y && bot + top > 0) {
        const float f = size.y / (bot + top);
        bot *= f;
        top *= f;
    }
    const float xs[4] = {lo.x, lo.x + l, hi.x - rgt, hi.x};
    const float ys[4] = {lo.y, lo.y + bot, hi.y - top, hi.y};
    const float us[4] = {u0, u0 + b.left / tw, u1 - b.right / tw, u1};
    const float vs[4] = {vBottom, vBottom - b.bottom / th, vTop + b.top / th, vTop};
    // the slices meet on whole window pixels: while a panel pops in at a fractional scale, an
    // edge between two of them would otherwise show as a thin seam
    auto snapped = [&](Vec2 local, float u, float v) {
        const Vec2 p = screen(local);
        vertices_.push_back(SDL_Vertex{{std::round(p.x), std::round(p.y)}, vc, {u, v}});
    };
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            snapped({xs[i], ys[j]}, us[i], vs[j]);
            snapped({xs[i + 1], ys[j]}, us[i + 1], vs[j]);
            snapped({xs[i + 1], ys[j + 1]}, us[i + 1], vs[j + 1]);
            snapped({xs[i], ys[j + 1]}, us[i], vs[j + 1]);
        }
    }
    add();
}

void Renderer::CollectText(const Text& text, GameObject& obj, const SDL_Rect& clip, Reach reach) {
    if (!obj.transform().isRect() || text.text.empty()) return;
    const auto* rt = static_cast<const RectTransform*>(&obj.transform());
    const Color color = text.drawnColor();
    const Camera& camera = world_.camera();
    const Affine m = rt->WorldMatrix();
    const Vec2 lo = rt->rectMin();
    const Vec2 size = rt->size();
    // laid out at the size it will reach, so a label popping in is made once
    const float scale = std::max(0.01f, ColumnLength(m.c, m.d) * camera.scale() * reach.factor);
    auto screen = [&](Vec2 local) { return camera.WorldToScreenPoint(m.Apply(local)); };
    TrackVisibility(obj, screen(lo), screen(lo + size));
    if (color.a <= 0.0f) return;

    const int col = static_cast<int>(text.alignment) % 3;
    const int row = static_cast<int>(text.alignment) / 3;
    const TextHAlign align = col == 0 ? TextHAlign::Left : col == 1 ? TextHAlign::Center : TextHAlign::Right;
    const bool wrap = text.horizontalOverflow == HorizontalOverflow::Wrap;
    const bool truncate = text.verticalOverflow == VerticalOverflow::Truncate;
    const float maxWidth = wrap ? size.x * scale : 0;
    const float maxHeight = truncate ? size.y * scale : 0;
    const std::string key =
        text.text + '\x1f' + std::to_string(text.fontSize) + '/' + std::to_string(text.richText) + '/' +
        std::to_string(col) + '/' + std::to_string(std::lround(maxWidth)) + '/' +
        std::to_string(std::lround(maxHeight)) + '/' + std::to_string(std::lround(scale * 100)) + '/' +
        std::to_string(std::lround(text.lineSpacing * 100));
    Texture* tex = nullptr;
    if (auto it = labelTextures_.find(key); it != labelTextures_.end()) {
        tex = &it->second;
    } else {
        std::vector<TextPiece> pieces;
        for (const TextRun& run : text.Runs()) pieces.push_back({run.text, static_cast<float>(run.size)});
        TextLayout::Result laid =
            TextLayout::Render(fonts_, pieces, scale, maxWidth, maxHeight, align, text.lineSpacing);
        if (!laid.surface) return;
        Texture t;
        t.texture = SDL_CreateTextureFromSurface(device_->renderer(), laid.surface);
        t.width = laid.width;
        t.height = laid.height;
        SDL_FreeSurface(laid.surface);
        if (!t.texture) return;
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        ++labelsRasterised_;
        tex = &(labelTextures_[key] = t);
    }
    tex->lastUsed = frame_;
    const float bw = tex->width / scale;
    const float bh = tex->height / scale;
    float x0 = lo.x;
    if (col == 1) x0 = lo.x + (size.x - bw) / 2;
    if (col == 2) x0 = lo.x + size.x - bw;
    float y1 = lo.y + size.y;  // top of the block
    if (row == 1) y1 = lo.y + (size.y + bh) / 2;
    if (row == 2) y1 = lo.y + bh;
    const SDL_Color vc = ToSdl(color);
    Command cmd;
    cmd.clip = clip;
    cmd.texture = tex;
    cmd.first = static_cast<std::uint32_t>(vertices_.size());
    auto vertex = [&](Vec2 local, float u, float v) {
        const Vec2 p = screen(local);
        vertices_.push_back(SDL_Vertex{{p.x, p.y}, vc, {u, v}});
    };
    vertex({x0, y1 - bh}, 0, 1);
    vertex({x0 + bw, y1 - bh}, 1, 1);
    vertex({x0 + bw, y1}, 1, 0);
    vertex({x0, y1}, 0, 0);
    cmd.count = 4;
    commands_.push_back(cmd);
}

void Renderer::TrackVisibility(GameObject& obj, Vec2 a, Vec2 b) {
    const Camera& camera = world_.camera();
    const float minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
    const float minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
    const bool onScreen =
        maxX >= 0 && maxY >= 0 && minX <= camera.windowWidth() && minY <= camera.windowHeight();
    const std::uint8_t was = obj.drawnOnScreen;
    obj.drawnOnScreen = onScreen ? 1 : 2;
    if (was == 1 && !onScreen) {
        const ObjectId id = obj.id();
        for (std::size_t i = 0; i < obj.components().size(); ++i) {
            Component* c = obj.components()[i].get();
            if (c->isActiveAndEnabled()) World::SendBecameInvisible(*c);
            if (!world_.Resolve(id)) return;
        }
    }
}

// Textures not drawn for a few seconds go, so the caches follow what is on screen.
void Renderer::Evict() {
    if (frame_ % 60 != 0) return;
    auto sweep = [&](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (frame_ - it->second.lastUsed > 300) {
                SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(spriteTextures_);
    sweep(labelTextures_);
}

}  // namespace madobe
