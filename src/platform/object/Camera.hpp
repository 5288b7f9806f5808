#pragma once

#include "platform/object/Vec.hpp"

namespace madobe {

// The main camera: maps window pixels (origin top-left, y down) to the canvas (1080 x 1920,
// origin at the centre, y up) with the canvas letterboxed into the window so its aspect stays.
class Camera {
public:
    static constexpr float kCanvasWidth = 1080;
    static constexpr float kCanvasHeight = 1920;

    void SetWindowSize(int width, int height);
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }

    // window pixels per canvas unit, and where the canvas lands in the window
    float scale() const { return scale_; }
    Vec2 viewportOrigin() const { return {offsetX_, offsetY_}; }
    Vec2 viewportSize() const { return {kCanvasWidth * scale_, kCanvasHeight * scale_}; }

    // depth is accepted for callers that pass one; the view is orthographic so it is ignored
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;

    static Camera& Main();

private:
    int windowWidth_ = 1080;
    int windowHeight_ = 1920;
    float scale_ = 1;
    float offsetX_ = 0;
    float offsetY_ = 0;
};

}  // namespace madobe
