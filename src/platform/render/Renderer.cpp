#include "platform/render/Renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/ScreenCapture.hpp"
#include "platform/object/World.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/render/TextLayout.hpp"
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

}  // namespace

Renderer& Renderer::Get() { return World::Current().System<Renderer>(); }

Renderer::~Renderer() = default;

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
    textures_.NextFrame();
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
    draws_.Clear();
    ahead_.clear();
    seenGraphic_ = false;
    backdrop_ = -1;
    tweens_ = world_.FindSystem<TweenService>();
    for (GameObject* root : world_.Roots()) Collect(*root, clip, Reach{});
    textures_.MakeAsked(r);
    draws_.Resolve(textures_);
    regions_.Begin(w, h);
    draws_.Survey(regions_);
    layer_.Track(draws_.hashes(), draws_.bounds(), w, h);
    const bool capture = ScreenCapture::Get().HasRequests();
    if (!redraw_ && !capture && regions_.Unchanged()) {
        drew_ = false;
        DrawAhead();
        textures_.Evict();
        return;
    }
    const bool full = redraw_ || capture || !dirtyRegions_ || !device_->retainsFrame();
    redraw_ = false;
    drew_ = true;
    partial_ = !full;

    // when the first picture is opaque and covers the whole canvas (the room's wall), filling
    // the canvas colour first would be work thrown away
    const bool covered = backdrop_ >= 0 && draws_[static_cast<std::size_t>(backdrop_)].texture &&
                         draws_[static_cast<std::size_t>(backdrop_)].texture->opaque;
    const bool layered = LayerReady(clip);
    const std::size_t servedBefore = partsOverLayer_;
    if (full) {
        DrawAll(clip, covered, layered);
    } else {
        for (const SDL_Rect& part : regions_.Rects(clip)) DrawPart(part, covered, layered);
    }
    if (partsOverLayer_ > servedBefore) ++framesOverLayer_;
    SDL_RenderSetClipRect(r, nullptr);
    // over the parts too, which may have drawn over it; it is opaque, so drawing it twice
    // changes nothing
    if (focusRing_) DrawFocusRing(r, origin, size);
    regions_.Shown();
    DrawAhead();
    textures_.Evict();
    device_->Present();
}

// The pictures of hidden subtrees marked to be drawn ahead, at the size their layout gives
// them with every scale below the marked object at 1 (a dialog waits shrunk to nothing for its
// pop). Met every frame, so they stay cached; a missing one is made only in a frame that drew
// nothing, one a frame, so no busy frame pays for it.
void Renderer::DrawAhead() {
    if (ahead_.empty()) return;
    const std::size_t budget = drew_ ? 0 : 1;
    for (const ObjectId id : ahead_) {
        GameObject* obj = world_.Resolve(id);
        if (!obj || !obj->transform().isRect()) continue;
        const Affine m = obj->transform().WorldMatrix();
        Ahead(*obj, std::max(ColumnLength(m.a, m.b), ColumnLength(m.c, m.d)) * world_.camera().scale());
    }
    textures_.KeepAsked(budget);
    textures_.MakeAsked(device_->renderer());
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
        textures_.Picture(image.sprite, ppt, false, 1, key);
    }
    const Transform& t = obj.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        if (Transform* child = t.GetChild(i)) Ahead(child->gameObject(), scale);
    }
}

// The canvas colour everywhere and the letterbox bars on the sides that have them.
void Renderer::DrawBackground(bool covered) {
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
}

// Every draw over the background, or the rest of them over the retained layer.
void Renderer::DrawAll(const SDL_Rect& clip, bool covered, bool layered) {
    SDL_Renderer* r = device_->renderer();
    int w = 0, h = 0;
    device_->OutputSize(w, h);
    if (layered && layer_.Serves(SDL_Rect{0, 0, w, h}, rest_)) {
        SDL_RenderSetClipRect(r, nullptr);
        layer_.Copy(r, nullptr);
        draws_.DrawSome(r, clip, rest_);
        ++partsOverLayer_;
        return;
    }
    DrawBackground(covered);
    draws_.DrawAll(r, clip);
}

// One changed rectangle of the canvas, drawn again from the canvas colour (or the retained
// layer) up: only the draws that reach into it, each cut to it.
void Renderer::DrawPart(const SDL_Rect& part, bool covered, bool layered) {
    SDL_Renderer* r = device_->renderer();
    SDL_RenderSetClipRect(r, &part);
    if (layered && layer_.Serves(part, rest_)) {
        layer_.Copy(r, &part);
        draws_.DrawPart(r, part, rest_);
        ++partsOverLayer_;
        return;
    }
    if (!covered) {
        const SDL_Color canvas = ToSdl(kCanvas);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, canvas.r, canvas.g, canvas.b, 255);
        SDL_RenderFillRect(r, &part);
    }
    draws_.DrawPart(r, part);
}

// Whether this frame has a retained layer, made again first when the settled draws changed.
// The layer is drawn as the screen would be, always from a cleared canvas, as its texture
// starts with no pixels of its own.
bool Renderer::LayerReady(const SDL_Rect& clip) {
    if (!layers_ || !device_->retainsFrame()) return false;
    SDL_Renderer* r = device_->renderer();
    if (!SDL_RenderTargetSupported(r)) return false;
    int w = 0, h = 0;
    device_->OutputSize(w, h);
    return layer_.Ready(r, w, h, device_->pixelFormat(), [&](const std::vector<std::uint32_t>& which) {
        DrawBackground(false);
        draws_.DrawSome(r, clip, which);
    });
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
    backdrop_ = static_cast<int>(draws_.size());  // the command its draw is about to add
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
            const std::size_t drawn = draws_.size();
            CollectImage(image, obj, clip, reach);
            // no draw came of it (invisible, empty): the wall test fails as it would on its pixels
            if (before >= 0 && static_cast<std::size_t>(before) == drawn && draws_.size() == drawn) backdrop_ = -1;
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
    std::vector<SDL_Vertex>& vertices = draws_.vertices();
    DrawList::Command cmd;
    cmd.clip = clip;
    cmd.first = static_cast<std::uint32_t>(vertices.size());
    auto vertex = [&](Vec2 local, float u, float v) {
        const Vec2 p = screen(local);
        vertices.push_back(SDL_Vertex{{p.x, p.y}, vc, {u, v}});
    };
    auto add = [&] { draws_.Add(cmd); };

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
    cmd.texture = textures_.Picture(image.sprite, ppt, reach.animated, reach.factor, cmd.key);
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
        vertices.push_back(SDL_Vertex{{std::round(p.x), std::round(p.y)}, vc, {u, v}});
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
    CachedTexture* tex = textures_.Label(key);
    if (!tex) {
        std::vector<TextPiece> pieces;
        for (const TextRun& run : text.Runs()) pieces.push_back({run.text, static_cast<float>(run.size)});
        TextLayout::Result laid =
            TextLayout::Render(fonts_, pieces, scale, maxWidth, maxHeight, align, text.lineSpacing);
        if (!laid.surface) return;
        tex = textures_.AddLabel(device_->renderer(), key, laid.surface, laid.width, laid.height);
        if (!tex) return;
    }
    const float bw = tex->width / scale;
    const float bh = tex->height / scale;
    float x0 = lo.x;
    if (col == 1) x0 = lo.x + (size.x - bw) / 2;
    if (col == 2) x0 = lo.x + size.x - bw;
    float y1 = lo.y + size.y;  // top of the block
    if (row == 1) y1 = lo.y + (size.y + bh) / 2;
    if (row == 2) y1 = lo.y + bh;
    const SDL_Color vc = ToSdl(color);
    std::vector<SDL_Vertex>& vertices = draws_.vertices();
    DrawList::Command cmd;
    cmd.clip = clip;
    cmd.texture = tex;
    cmd.first = static_cast<std::uint32_t>(vertices.size());
    auto vertex = [&](Vec2 local, float u, float v) {
        const Vec2 p = screen(local);
        vertices.push_back(SDL_Vertex{{p.x, p.y}, vc, {u, v}});
    };
    vertex({x0, y1 - bh}, 0, 1);
    vertex({x0 + bw, y1 - bh}, 1, 1);
    vertex({x0 + bw, y1}, 1, 0);
    vertex({x0, y1}, 0, 0);
    draws_.Add(cmd);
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

}  // namespace madobe
