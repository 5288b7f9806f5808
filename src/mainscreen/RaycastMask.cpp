#include "mainscreen/RaycastMask.hpp"

#include <cmath>
#include <string>

#include "platform/log/Log.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/RectUtility.hpp"

namespace madobe {

namespace {

// floor toward negative infinity; a degenerate rect (no width) must not reach the int cast
int FloorToInt(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::floor(std::fmax(-1e9f, std::fmin(v, 1e9f))));
}

// One axis of a nine-slice: the border near the origin (lo) and the far one (hi) map one to one,
// the middle stretches over the sprite's middle.
int SlicedAxis(float p, float spriteStart, float spriteSize, float rectSize, float lo, float hi) {
    if (p < lo) return FloorToInt(spriteStart + p);
    if (p > rectSize - hi) return FloorToInt(spriteStart + spriteSize - (rectSize - p));
    const float middle = rectSize - lo - hi;
    const float t = middle > 0 ? (p - lo) / middle : 0.0f;
    return FloorToInt(spriteStart + lo + t * (spriteSize - lo - hi));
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

    int x = 0;
    int y = 0;
    if (image->type == ImageType::Sliced) {
        const SpriteBorder& b = _sprite->border;
        x = SlicedAxis(p.x, s.x, s.width, m.x, b.left, b.right);
        y = SlicedAxis(p.y, s.y, s.height, m.y, b.bottom, b.top);
    } else {
        x = FloorToInt(s.x + s.width * p.x / m.x);
        y = FloorToInt(s.y + s.height * p.y / m.y);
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
    return _sprite->GetPixel(x, y).a > 0;
}

}  // namespace madobe
