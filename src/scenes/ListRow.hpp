#pragma once

#include <string>

#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/object/Vec.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

// The card of one row of a list: a picture in its well, the name, the description under it,
// the price with its coin; on the shop's and the pot panel's, a stamp that is hidden until the
// row cannot be had (owned, in use, or used up today).
class ListRow {
public:
    static constexpr float kWidth = 820;
    static constexpr float kHeight = 236;

    struct Parts {
        Image* img = nullptr;
        Text* names = nullptr;
        Text* count = nullptr;
        Text* text = nullptr;
        Image* glyph = nullptr;  // beside the price
        GameObject* no = nullptr;
    };

    // the card's frame, and the picture in its well: where they stand on a card of a list
    struct Shape {
        Vec2 size;
        Vec2 wellAt;
        float well;
        Vec2 pictureAt;
        Vec2 picture;
        const char* sprite;  // the picture the template starts with
    };
    // fills root (a UI object) with the card's frame, the well and the picture, which it returns;
    // every list's rows start so
    static Image& Card(GameObject& root, const Shape& shape);

    // fills root with the shop's and the pot panel's card; the stamp carries the given word
    static Parts Build(GameObject& root, const std::string& stampKey);

    // the row's component (ShopNode, PottedNode) on root, holding the card's parts, with the
    // row's button bound to its Select
    template <class Node>
    static Node& Wire(GameObject& root, const Parts& parts) {
        Node& node = root.AddComponent<Node>();
        node.img = *parts.img;
        node.names = *parts.names;
        node.count = *parts.count;
        node.text = *parts.text;
        node.no = *parts.no;
        const Ref<Node> ref(node);
        root.AddComponent<Button>().onClick.AddListener([ref] {
            if (Node* n = ref.Get()) n->Select();
        });
        return node;
    }
};

}  // namespace madobe
