/*
 * Keeps a canvas and a window size and turns points between the two. Both setters end in Fit,
 * which derives the scale and centring offsets that the conversions read, so the conversions undo
 * each other in x and y.
 */
#include "platform/object/Camera.hpp"

#include <algorithm>
#include <cmath>

namespace madobe {

void Camera::SetCanvas(Vec2 size) {
    canvas_ = size;
    if (!windowSet_) {
        windowWidth_ = static_cast<int>(std::lround(size.x));
        windowHeight_ = static_cast<int>(std::lround(size.y));
    }
    Fit();
}

void Camera::SetWindowSize(int width, int height) {
    windowSet_ = true;
    windowWidth_ = std::max(1, width);
    windowHeight_ = std::max(1, height);
    Fit();
}

void Camera::Fit() {
    if (canvas_.x <= 0 || canvas_.y <= 0 || windowWidth_ <= 0 || windowHeight_ <= 0) {
        // A scale of 1 keeps the divisions in ScreenToWorldPoint defined.
        scale_ = 1;
        offsetX_ = offsetY_ = 0;
        return;
    }
    // The smaller ratio lets the whole canvas show: 800x600 in a 1000x600 window gives min(1.25,
    // 1) = 1, so offsetX_ is 100 and offsetY_ 0.
    scale_ = std::min(windowWidth_ / canvas_.x, windowHeight_ / canvas_.y);
    offsetX_ = (windowWidth_ - canvas_.x * scale_) / 2;
    offsetY_ = (windowHeight_ - canvas_.y * scale_) / 2;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const float cx = (screen.x - offsetX_) / scale_;
    const float cy = (screen.y - offsetY_) / scale_;
    return {cx - canvas_.x / 2, canvas_.y / 2 - cy, screen.z};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return {(world.x + canvas_.x / 2) * scale_ + offsetX_, (canvas_.y / 2 - world.y) * scale_ + offsetY_};
}

}  // namespace madobe
