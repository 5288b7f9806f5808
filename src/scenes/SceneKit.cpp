/*
 * Makes the UI objects that scenes are put together from. Node creates the object and places its
 * rect; Picture, Fill and Label each add one component to a Node, while Panel builds on Picture
 * and Words on Label. New objects go into the current World, so one has to be in place before
 * these are called.
 */
#include "scenes/SceneKit.hpp"

#include "core/TextKey.hpp"

#include <cstdio>

#include "core/GameNumbers.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Sprites.hpp"

namespace madobe {

// The cast is unchecked: obj must be a UI object, such as Node makes, whose transform really is a
// RectTransform.
RectTransform& SceneKit::Rect(GameObject& obj) { return static_cast<RectTransform&>(obj.transform()); }

void SceneKit::Rebind(GameObject& obj, std::function<void()> onClick) {
    Button* button = obj.GetComponent<Button>();
    // A plain picture without a button can be given too; clearing the listeners first keeps a
    // click from also running an earlier action.
    if (!button) button = &obj.AddComponent<Button>();
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(onClick));
}

GameObject& SceneKit::Node(const std::string& name, Transform* parent, Vec2 position, Vec2 size) {
    GameObject& obj = World::Current().CreateUIObject(name, parent);
    RectTransform& rt = Rect(obj);
    rt.localPosition = {position.x, position.y, 0};
    rt.sizeDelta = size;
    return obj;
}

Image& SceneKit::Picture(const std::string& name, Transform* parent, const std::string& sprite, Vec2 position,
                         Vec2 size) {
    GameObject& obj = Node(name, parent, position, size);
    Image& image = obj.AddComponent<Image>();
    image.SetSprite(Sprites::Load(sprite));
    // One side at zero or below is enough to drop the given size: {72, 0} gives the sprite's own
    // size, not a width of 72.
    if (size.x <= 0 || size.y <= 0) image.SetNativeSize();
    return image;
}

Image& SceneKit::Panel(const std::string& name, Transform* parent, const std::string& sprite, Vec2 position,
                       Vec2 size, float border) {
    Image& image = Picture(name, parent, sprite, position, size);
    // A caller that needs uneven borders passes 0 and sets sprite->border itself afterwards.
    if (image.sprite) image.sprite->border = {border, border, border, border};
    image.type = ImageType::Sliced;
    return image;
}

Image& SceneKit::Fill(const std::string& name, Transform* parent, Color color, Vec2 position, Vec2 size) {
    GameObject& obj = Node(name, parent, position, size);
    Image& image = obj.AddComponent<Image>();
    image.color = color;
    return image;
}

Text& SceneKit::Label(const std::string& name, Transform* parent, const std::string& text, int fontSize,
                      Vec2 position, Vec2 size, TextAlignment alignment, Color color) {
    GameObject& obj = Node(name, parent, position, size);
    Text& label = obj.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

Text& SceneKit::Words(const std::string& name, Transform* parent, const std::string& key, int fontSize,
                      Vec2 position, Vec2 size, TextAlignment alignment, Color color) {
    Text& label = Label(name, parent, "", fontSize, position, size, alignment, color);
    label.gameObject().AddComponent<TextKey>().Bind(key);
    return label;
}

// Entry i is kind i; kind 3 with "_rare" gives sprites/cacti/kind03_rare.svg. The path is 24
// characters plus the suffix, so a suffix of up to 39 fits the buffer.
std::vector<std::shared_ptr<Sprite>> SceneKit::Kinds(const char* suffix) {
    std::vector<std::shared_ptr<Sprite>> out;
    for (int i = 0; i < kKinds; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "sprites/cacti/kind%02d%s.svg", i, suffix);
        out.push_back(Sprites::Load(path));
    }
    return out;
}

}  // namespace madobe
