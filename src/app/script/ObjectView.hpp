#pragma once

#include <optional>
#include <string>
#include <vector>

namespace madobe {

class Camera;
class GameObject;

// A rect on the canvas in a script's coordinates: across and down from its top-left corner.
struct CanvasRect {
    float x = 0, y = 0, w = 0, h = 0;
    float centreX() const { return x + w / 2; }
    float centreY() const { return y + h / 2; }
    bool Contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

// What a script sees of an object: where it is drawn, what it says, what it is made of.
class ObjectView {
public:
    // the rect its own picture or label covers, cut to the masks above it; nullopt when it
    // draws nothing (no picture or label, or all of it masked away or collapsed)
    static std::optional<CanvasRect> DrawnRect(const GameObject& object);
    // where a tap on it should land, best first: its own drawn rect, else the span of the
    // tap-taking pictures under it, then each of those, top-most first
    static std::vector<CanvasRect> TapRects(const GameObject& object);
    // it or something under it has a picture or label, drawn or not (masked away, collapsed)
    static bool HasGraphic(const GameObject& object);
    // its label's text as shown, size markup removed; empty without a label
    static std::string ShownText(const GameObject& object);
    // the kinds of its components after the transform ("Image,Button")
    static std::string Kinds(const GameObject& object);
    // a canvas point as window pixels for the pointer, through the world's camera
    static void ToScreen(const Camera& camera, float x, float y, float& sx, float& sy);
};

}  // namespace madobe
