#include "mainscreen/RaycastMask.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/Log.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/RectUtility.hpp"

namespace madobe {

namespace {

// a degenerate rect (no width) must not reach the int cast of the pixel read
float Finite(float v) {
    if (!std::isfinite(v)) return 0;
    return std::fmax(-1e9f, std::fmin(v, 1e9f));
}

// One axis of a nine-slice: the border near the origin (lo) and the far one (hi) map one to one,
// the middle stretches over the sprite's middle.
float SlicedAxis(float p, float spriteStart, float spriteSize, float rectSize, float lo, float hi) {
    if (p < lo) return Finite(spriteStart + p);
    if (p > rectSize - hi) return Finite(spriteStart + spriteSize - (rectSize - p));
    const float middle = rectSize - lo - hi;
    const float t = middle > 0 ? (p - lo) / middle : 0.0f;
    return Finite(spriteStart + lo + t * (spriteSize - lo - hi));
}

float ColumnLength(float a, float b) { return std::sqrt(a * a + b * b); }

// The size in window pixels the whole texture is drawn at, as the renderer makes it, so a
// drawn picture is read at the size seen.
void DrawnSize(const Image& image, const RectTransform& rect, const Camera& camera, int& w, int& h) {
    const Sprite& sprite = *image.sprite;
    const Affine m = rect.WorldMatrix();
    const float sx = ColumnLength(m.a, m.b) * camera.scale();
    const float sy = ColumnLength(m.c, m.d) * camera.scale();
    const Vec2 size = rect.size();
    float k = std::max(sx, sy);
    if (image.type == ImageType::Simple && sprite.rect.width > 0 && sprite.rect.height > 0)
        k = std::max(size.x * sx / sprite.rect.width, size.y * sy / sprite.rect.height);
    k = std::clamp(std::isfinite(k) ? k : 1.0f, 1.0f / 64, 4.0f);
    w = std::clamp(static_cast<int>(std::ceil(sprite.textureWidth * k - 0.01f)), 1, 4096);
    h = std::clamp(static_cast<int>(std::ceil(sprite.textureHeight * k - 0.01f)), 1, 4096);
}

}  // namespace

void RaycastMask::Start() { _image = Ref<Image>(gameObject().GetComponent<Image>()); }

bool RaycastMask::IsRaycastLocationValid(Vec2 screenPoint, const Camera& eventCamera) {
    if (!_image) _image = Ref<Image>(gameObject().GetComponent<Image>());
    Image* image = _image.Get();
    _sprite = image ? image->sprite : nullptr;
    const RectTransform* rect = image ? image->rectTransform() : nullptr;
    // nothing to mask by: the plain rect answers as usual
    if (!_sprite || !rect) return true;

    Vec2 local;
    ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera, local);
    const Vec2 m = rect->size();
    const Vec2 p{local.x + rect->pivot.x * m.x, local.y + rect->pivot.y * m.y};
    const SpriteRect& s = _sprite->rect;

    float x = 0;
    float y = 0;
    if (image->type == ImageType::Sliced) {
        const SpriteBorder& b = _sprite->border;
        x = SlicedAxis(p.x, s.x, s.width, m.x, b.left, b.right);
        y = SlicedAxis(p.y, s.y, s.height, m.y, b.bottom, b.top);
    } else {
        x = Finite(s.x + s.width * p.x / m.x);
        y = Finite(s.y + s.height * p.y / m.y);
    }

    if (!_sprite->readable()) {
        Log::Error(
            "Mask texture not readable, set your sprite to Texture Type 'Advanced' and check 'Read/Write "
            "Enabled'");
        World::Current().Destroy(*this);
        Log::Error("Sprite \"" + _sprite->path + "\" (" + std::to_string(_sprite->textureWidth) + "x" +
                   std::to_string(_sprite->textureHeight) +
                   ") keeps no pixels on the CPU; GetPixel cannot read it");
        return false;
    }
    int w = 0, h = 0;
    DrawnSize(*image, *rect, eventCamera, w, h);
    return _sprite->GetPixelAt(x, y, w, h).a > 0;
}

}  // namespace madobe
