#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Vec.hpp"

namespace madobe {

class Camera;
class RectTransform;

// Something drawn in a UI rect: the base of Image and Text. The renderer draws it in
// color * tint; color belongs to the game and the tweens, tint to the button transitions.
class Graphic : public Component {
public:
    Color color = Color::White();
    Color tint = Color::White();
    // false: drawn but invisible to pointer hit tests
    bool raycastTarget = true;

    Color drawnColor() const;
    // the object's RectTransform; nullptr on an object made without one
    RectTransform* rectTransform() const;

    // Whether the screen point lands on this graphic: inside its rect, through the world
    // matrix, and accepted by every enabled HitTestFilter on the same object. Does not look at
    // activity or raycastTarget; the event system filters those.
    virtual bool Raycast(Vec2 screenPoint, const Camera& eventCamera);
};

}  // namespace madobe
