#pragma once

#include "platform/object/Vec.hpp"

namespace madobe {

// A world's camera: maps window pixels (origin top-left, y down) to the canvas the app hands
// in (origin at the centre, y up), with the canvas letterboxed into the window so its aspect
// stays. Until a window is set the window is the canvas itself, pixel for unit.
class Camera {
public:
    void SetCanvas(Vec2 size);
    Vec2 canvas() const { return canvas_; }
    void SetWindowSize(int width, int height);
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }

    // window pixels per canvas unit, and where the canvas lands in the window
    float scale() const { return scale_; }
    Vec2 viewportOrigin() const { return {offsetX_, offsetY_}; }
    Vec2 viewportSize() const { return {canvas_.x * scale_, canvas_.y * scale_}; }

    // depth is accepted for callers that pass one; the view is orthographic so it is ignored
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;

private:
    void Fit();

    Vec2 canvas_;
    bool windowSet_ = false;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    float scale_ = 1;
    float offsetX_ = 0;
    float offsetY_ = 0;
};

}  // namespace madobe
