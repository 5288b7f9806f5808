#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/GameObject.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/Vec.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

// Small builders the authored scenes share: an object with a rect at a place, an image, a
// label. Positions are canvas units relative to the parent's pivot.
class SceneKit {
public:
    static GameObject& Node(const std::string& name, Transform* parent, Vec2 position, Vec2 size);
    // an image of the sprite file at its view box size (size 0) or the given size
    static Image& Picture(const std::string& name, Transform* parent, const std::string& sprite,
                          Vec2 position, Vec2 size = {0, 0});
    // a nine-sliced image of the sprite file with the same border on every side
    static Image& Panel(const std::string& name, Transform* parent, const std::string& sprite, Vec2 position,
                        Vec2 size, float border);
    static Image& Fill(const std::string& name, Transform* parent, Color color, Vec2 position, Vec2 size);
    static Text& Label(const std::string& name, Transform* parent, const std::string& text, int fontSize,
                       Vec2 position, Vec2 size, TextAlignment alignment = TextAlignment::MiddleCenter,
                       Color color = Color::Hex("#4a3b2f"));
    // a label showing `key` of the text tables, relabelled when the player switches language
    static Text& Words(const std::string& name, Transform* parent, const std::string& key, int fontSize,
                       Vec2 position, Vec2 size, TextAlignment alignment = TextAlignment::MiddleCenter,
                       Color color = Color::Hex("#4a3b2f"));
    static RectTransform& Rect(GameObject& obj);
    // the button on obj does only this from now on (a shell's close taken over by its panel)
    static void Rebind(GameObject& obj, std::function<void()> onClick);
    // the twenty cactus kinds' pictures, "" for the ordinary ones and "_rare" for the rare
    static std::vector<std::shared_ptr<Sprite>> Kinds(const char* suffix);
};

}  // namespace madobe
