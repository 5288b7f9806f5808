#include "platform/render/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/log/Log.hpp"
#include "platform/object/Assets.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/ScreenCapture.hpp"
#include "platform/object/World.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/render/SurfacePixels.hpp"
#include "platform/render/TextLayout.hpp"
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

// Whether every pixel is opaque, and the rectangle that holds every pixel that is not fully
// transparent (blitting only that skips the empty margins of a sprite).
bool Opaque(SDL_Surface* rgba, SDL_Rect& painted) {
    bool opaque = true;
    int minX = rgba->w, minY = rgba->h, maxX = -1, maxY = -1;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            const Uint32 a = row[x] >> 24;
            if (a != 0xff) opaque = false;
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

bool OpaqueTexture(SDL_Texture* texture) { return SDL_GetTextureUserData(texture) != nullptr; }

std::uint64_t Key(ObjectId id) { return (static_cast<std::uint64_t>(id.index) << 32) | id.generation; }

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
    Draw();
    std::string error;
    for (const auto& file : ScreenCapture::Get().TakeRequests()) {
        if (!device_->SavePng(file, error)) Log::Error(error);
    }
}

void Renderer::OnObjectDestroyed(ObjectId id) { visible_.erase(Key(id)); }

void Renderer::Draw() {
    ++frame_;
    rasterisedThisFrame_ = 0;
    SDL_Renderer* r = device_->renderer();
    int w = 0, h = 0;
    device_->OutputSize(w, h);
    Camera& camera = Camera::Main();
    if (camera.windowWidth() != w || camera.windowHeight() != h) camera.SetWindowSize(w, h);

    const Vec2 origin = camera.viewportOrigin();
    const Vec2 size = camera.viewportSize();
    // the canvas colour everywhere, then the letterbox bars on the sides that have them
    const SDL_Color canvas = ToSdl(kCanvas);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);  // opaque fills skip the blender, which on
                                                        // the software renderer is several times slower
    SDL_SetRenderDrawColor(r, canvas.r, canvas.g, canvas.b, 255);
    if (!CoveredByBackdrop()) SDL_RenderClear(r);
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
    // nothing of the canvas spills onto the bars
    const SDL_Rect clip{static_cast<int>(std::floor(origin.x)), static_cast<int>(std::floor(origin.y)),
                        static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
    SDL_RenderSetClipRect(r, &clip);

    for (GameObject* root : world_.Roots()) DrawTree(*root, clip);
    SDL_RenderSetClipRect(r, nullptr);
    Evict();
    device_->Present();
}

// Whether the first picture drawn is opaque and covers the whole canvas (the room's wall), so
// clearing the screen first would be work thrown away.
bool Renderer::CoveredByBackdrop() {
    const Image* first = nullptr;
    GameObject* owner = nullptr;
    std::function<bool(GameObject&)> find = [&](GameObject& obj) {
        if (obj.destroyPending() || !obj.activeSelf()) return false;
        for (const auto& c : obj.components()) {
            if (!c->enabled() || c->destroyPending()) continue;
            if (const auto* image = dynamic_cast<const Image*>(c.get())) {
                first = image;
                owner = &obj;
                return true;
            }
            if (dynamic_cast<const Text*>(c.get())) return true;  // something else comes first
        }
        const Transform& t = obj.transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            if (Transform* child = t.GetChild(i); child && find(child->gameObject())) return true;
        }
        return false;
    };
    for (GameObject* root : world_.Roots()) {
        if (find(*root)) break;
    }
    if (!first || !first->sprite || first->type != ImageType::Simple || first->preserveAspect) return false;
    const Color c = first->drawnColor();
    if (c.a < 1.0f) return false;
    const auto* rt = dynamic_cast<const RectTransform*>(&owner->transform());
    if (!rt) return false;
    const Affine m = rt->WorldMatrix();
    if (m.b != 0 || m.c != 0) return false;
    const Vec2 lo = m.Apply(rt->rectMin());
    const Vec2 hi = m.Apply(rt->rectMin() + rt->size());
    const float halfW = Camera::kCanvasWidth / 2, halfH = Camera::kCanvasHeight / 2;
    if (std::min(lo.x, hi.x) > -halfW || std::max(lo.x, hi.x) < halfW || std::min(lo.y, hi.y) > -halfH ||
        std::max(lo.y, hi.y) < halfH)
        return false;
    const SpriteRect& sr = first->sprite->rect;
    const float ppt = sr.width > 0 ? std::abs(hi.x - lo.x) * Camera::Main().scale() / sr.width : 1;
    const Texture* tex = SpriteTexture(*first->sprite, ppt);
    return tex && tex->opaque;
}

// A picture many times the window (a scale gone wild in an edited save) would cost the software
// renderer a surface of its whole drawn size every frame: it is not drawn at all, and said once.
bool Renderer::TooLarge(const GameObject& obj, Vec2 a, Vec2 b, Vec2 c) {
    const Camera& camera = Camera::Main();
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
void Renderer::DrawTree(GameObject& obj, const SDL_Rect& clip) {
    if (obj.destroyPending() || !obj.activeSelf()) return;
    for (const auto& c : obj.components()) {
        if (!c->enabled() || c->destroyPending()) continue;
        if (const auto* image = dynamic_cast<const Image*>(c.get())) {
            DrawImage(*image, obj);
        } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
            DrawText(*text, obj);
        }
    }
    SDL_Rect inner = clip;
    const RectMask* mask = obj.GetComponent<RectMask>();
    const auto* rt = dynamic_cast<const RectTransform*>(&obj.transform());
    if (mask && mask->enabled() && rt) {
        const Affine m = rt->WorldMatrix();
        const Camera& camera = Camera::Main();
        const Vec2 a = camera.WorldToScreenPoint(m.Apply(rt->rectMin()));
        const Vec2 b = camera.WorldToScreenPoint(m.Apply(rt->rectMin() + rt->size()));
        const SDL_Rect box{static_cast<int>(std::floor(std::min(a.x, b.x))), static_cast<int>(std::floor(std::min(a.y, b.y))),
                           static_cast<int>(std::ceil(std::abs(b.x - a.x))), static_cast<int>(std::ceil(std::abs(b.y - a.y)))};
        if (!SDL_IntersectRect(&clip, &box, &inner)) return;
        SDL_RenderSetClipRect(device_->renderer(), &inner);
    }
    const Transform& t = obj.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        if (Transform* child = t.GetChild(i)) DrawTree(child->gameObject(), inner);
    }
    if (mask && mask->enabled() && rt) SDL_RenderSetClipRect(device_->renderer(), &clip);
}

void Renderer::DrawQuads(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const SDL_Rect& painted) {
    SDL_Renderer* r = device_->renderer();
    if (texture && !vertices.empty()) {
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
    bool aligned = true;
    for (std::size_t q = 0; q + 3 < vertices.size() && aligned; q += 4) {
        const SDL_Vertex* v = &vertices[q];
        aligned = v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
                  v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x &&
                  v[1].position.x > v[0].position.x && v[0].position.y > v[3].position.y &&
                  v[1].tex_coord.x >= v[0].tex_coord.x && v[0].tex_coord.y >= v[3].tex_coord.y;
    }
    if (aligned && !vertices.empty()) {
        const SDL_Color c = vertices[0].color;
        if (texture) {
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            for (std::size_t q = 0; q + 3 < vertices.size(); q += 4) {
                const SDL_Vertex* v = &vertices[q];
                const SDL_FRect dst{v[3].position.x, v[3].position.y, v[1].position.x - v[3].position.x,
                                    v[1].position.y - v[3].position.y};
                const int sx = static_cast<int>(std::lround(v[3].tex_coord.x * tw));
                const int sy = static_cast<int>(std::lround(v[3].tex_coord.y * th));
                const SDL_Rect src{sx, sy, static_cast<int>(std::lround(v[1].tex_coord.x * tw)) - sx,
                                   static_cast<int>(std::lround(v[1].tex_coord.y * th)) - sy};
                if (src.w <= 0 || src.h <= 0) continue;
                // only the painted part of the texture: the rest is transparent anyway
                SDL_Rect part;
                if (!SDL_IntersectRect(&src, &painted, &part)) continue;
                const float fx = dst.w / src.w, fy = dst.h / src.h;
                const SDL_FRect shown{dst.x + (part.x - src.x) * fx, dst.y + (part.y - src.y) * fy, part.w * fx,
                                      part.h * fy};
                SDL_RenderCopyF(r, texture, &part, &shown);
            }
        } else {
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
            SDL_SetRenderDrawBlendMode(r, c.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            for (std::size_t q = 0; q + 3 < vertices.size(); q += 4) {
                const SDL_Vertex* v = &vertices[q];
                const SDL_FRect dst{v[3].position.x, v[3].position.y, v[1].position.x - v[3].position.x,
                                    v[1].position.y - v[3].position.y};
                SDL_RenderFillRectF(r, &dst);
            }
        }
        return;
    }
    indices_.clear();
    for (int q = 0; q < static_cast<int>(vertices.size()) / 4; ++q) {
        const int b = q * 4;
        for (int i : {b, b + 1, b + 2, b, b + 2, b + 3}) indices_.push_back(i);
    }
    SDL_RenderGeometry(r, texture, vertices.data(), static_cast<int>(vertices.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

// SVG sprites are rasterised at exactly the size they are drawn, so a still picture is a plain
// blit. A size not seen before costs a rasterisation; beyond a few per frame (a scale tween)
// the nearest size already made stands in, scaled, until the budget allows the exact one.
Renderer::Texture* Renderer::SpriteTexture(const Sprite& sprite, float pixelsPerTexel) {
    const bool svg = IsSvg(sprite.path);
    std::string base = sprite.path.empty() ? "mem:" + std::to_string(reinterpret_cast<std::uintptr_t>(&sprite))
                                           : sprite.path;
    int tw = sprite.textureWidth;
    int th = sprite.textureHeight;
    if (svg) {
        const float k = std::clamp(pixelsPerTexel, 1.0f / 64, 4.0f);
        tw = std::clamp(static_cast<int>(std::ceil(sprite.textureWidth * k - 0.01f)), 1, 4096);
        th = std::clamp(static_cast<int>(std::ceil(sprite.textureHeight * k - 0.01f)), 1, 4096);
    }
    const std::string key = base + "@" + std::to_string(tw) + "x" + std::to_string(th);
    if (auto it = spriteTextures_.find(key); it != spriteTextures_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    if (svg && rasterisedThisFrame_ >= kRasterisePerFrame) {
        Texture* nearest = nullptr;
        for (auto it = spriteTextures_.lower_bound(base + "@"); it != spriteTextures_.end(); ++it) {
            if (it->first.compare(0, base.size() + 1, base + "@") != 0) break;
            if (!nearest || std::abs(it->second.width - tw) < std::abs(nearest->width - tw)) nearest = &it->second;
        }
        if (nearest) {
            nearest->lastUsed = frame_;
            return nearest;
        }
    }
    SDL_Surface* surface = nullptr;
    if (!sprite.path.empty() && (svg || !sprite.readable())) {
        surface = LoadSurface(Assets::Path(sprite.path).string(), svg ? tw : 0, svg ? th : 0);
    }
    if (!surface && sprite.readable()) {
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
    if (!surface) return nullptr;
    surface = InTargetFormat(surface);
    if (!surface) return nullptr;
    Texture t;
    t.texture = SDL_CreateTextureFromSurface(device_->renderer(), surface);
    t.width = surface->w;
    t.height = surface->h;
    t.lastUsed = frame_;
    const bool opaque = Opaque(surface, t.painted);
    SDL_FreeSurface(surface);
    if (!t.texture) return nullptr;
    // an opaque picture (the wall) is copied, not blended
    SDL_SetTextureBlendMode(t.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    static int opaqueMark = 1;
    if (opaque) SDL_SetTextureUserData(t.texture, &opaqueMark);
    t.opaque = opaque;
    ++texturesRasterised_;
    ++rasterisedThisFrame_;
    return &(spriteTextures_[key] = t);
}

void Renderer::DrawImage(const Image& image, GameObject& obj) {
    const auto* rt = dynamic_cast<const RectTransform*>(&obj.transform());
    if (!rt) return;
    const Color color = image.drawnColor();
    const Camera& camera = Camera::Main();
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
    vertices_.clear();
    auto vertex = [&](Vec2 local, float u, float v) {
        const Vec2 p = screen(local);
        vertices_.push_back(SDL_Vertex{{p.x, p.y}, vc, {u, v}});
    };

    if (!sprite) {
        for (Vec2 p : {lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}}) vertex(p, 0, 0);
        DrawQuads(nullptr, vertices_, kWhole);
        return;
    }
    const float sx = ColumnLength(m.a, m.b) * camera.scale();
    const float sy = ColumnLength(m.c, m.d) * camera.scale();
    const SpriteRect& sr = sprite->rect;
    float ppt = std::max(sx, sy);  // window pixels per texture pixel when sliced
    if (image.type == ImageType::Simple && sr.width > 0 && sr.height > 0) {
        ppt = std::max(size.x * sx / sr.width, size.y * sy / sr.height);
    }
    Texture* tex = SpriteTexture(*sprite, ppt);
    if (!tex || sprite->textureWidth <= 0 || sprite->textureHeight <= 0) return;
    const float tw = static_cast<float>(sprite->textureWidth);
    const float th = static_cast<float>(sprite->textureHeight);
    const float u0 = sr.x / tw, u1 = (sr.x + sr.width) / tw;
    const float vTop = 1 - (sr.y + sr.height) / th, vBottom = 1 - sr.y / th;

    if (image.type == ImageType::Simple) {
        vertex(lo, u0, vBottom);
        vertex({hi.x, lo.y}, u1, vBottom);
        vertex(hi, u1, vTop);
        vertex({lo.x, hi.y}, u0, vTop);
        DrawQuads(tex->texture, vertices_, tex->painted);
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
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            vertex({xs[i], ys[j]}, us[i], vs[j]);
            vertex({xs[i + 1], ys[j]}, us[i + 1], vs[j]);
            vertex({xs[i + 1], ys[j + 1]}, us[i + 1], vs[j + 1]);
            vertex({xs[i], ys[j + 1]}, us[i], vs[j + 1]);
        }
    }
    DrawQuads(tex->texture, vertices_, tex->painted);
}

void Renderer::DrawText(const Text& text, GameObject& obj) {
    const auto* rt = dynamic_cast<const RectTransform*>(&obj.transform());
    if (!rt || text.text.empty()) return;
    const Color color = text.drawnColor();
    const Camera& camera = Camera::Main();
    const Affine m = rt->WorldMatrix();
    const Vec2 lo = rt->rectMin();
    const Vec2 size = rt->size();
    const float scale = std::max(0.01f, ColumnLength(m.c, m.d) * camera.scale());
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
    vertices_.clear();
    auto vertex = [&](Vec2 local, float u, float v) {
        const Vec2 p = screen(local);
        vertices_.push_back(SDL_Vertex{{p.x, p.y}, vc, {u, v}});
    };
    vertex({x0, y1 - bh}, 0, 1);
    vertex({x0 + bw, y1 - bh}, 1, 1);
    vertex({x0 + bw, y1}, 1, 0);
    vertex({x0, y1}, 0, 0);
    DrawQuads(tex->texture, vertices_, tex->painted);
}

void Renderer::TrackVisibility(GameObject& obj, Vec2 a, Vec2 b) {
    const Camera& camera = Camera::Main();
    const float minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
    const float minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
    const bool onScreen =
        maxX >= 0 && maxY >= 0 && minX <= camera.windowWidth() && minY <= camera.windowHeight();
    auto [it, inserted] = visible_.try_emplace(Key(obj.id()), onScreen);
    if (inserted) return;
    const bool was = it->second;
    it->second = onScreen;
    if (was && !onScreen) {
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
