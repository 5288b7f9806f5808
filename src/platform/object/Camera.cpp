#include "platform/object/Camera.hpp"

#include <algorithm>

namespace madobe {

void Camera::SetWindowSize(int width, int height) {
    windowWidth_ = std::max(1, width);
    windowHeight_ = std::max(1, height);
    scale_ = std::min(windowWidth_ / kCanvasWidth, windowHeight_ / kCanvasHeight);
    offsetX_ = (windowWidth_ - kCanvasWidth * scale_) / 2;
    offsetY_ = (windowHeight_ - kCanvasHeight * scale_) / 2;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const float cx = (screen.x - offsetX_) / scale_;
    const float cy = (screen.y - offsetY_) / scale_;
    return {cx - kCanvasWidth / 2, kCanvasHeight / 2 - cy, screen.z};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return {(world.x + kCanvasWidth / 2) * scale_ + offsetX_,
            (kCanvasHeight / 2 - world.y) * scale_ + offsetY_};
}

Camera& Camera::Main() {
    // one camera per process, like the window it maps
    static Camera camera;
    return camera;
}

}  // namespace madobe
