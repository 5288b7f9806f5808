/*
 * Sizes an image's rect from its sprite's pixel dimensions.
 */
#include "platform/ui/Image.hpp"

#include "platform/object/RectTransform.hpp"

namespace madobe {

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!sprite || !rect) return;
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 1;
    // Once the anchors meet, sizeDelta is the full size: 200 pixels at ppu 2 give 100.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = {sprite->rect.width / ppu, sprite->rect.height / ppu};
}

}  // namespace madobe
