#include "scenes/ListRow.hpp"

#include "platform/ui/Sprites.hpp"
#include "scenes/SceneKit.hpp"

namespace madobe {

namespace {
const Color kInk = Color::Hex("#c8473a");  // the stamp's vermilion, a shade under its frame
const Color kDescription = Color::Hex("#6b5848");
}  // namespace

Image& ListRow::Card(GameObject& root, const Shape& shape) {
    SceneKit::Rect(root).sizeDelta = shape.size;
    Image& card = root.AddComponent<Image>();
    card.SetSprite(Sprites::Load("sprites/ui/row.svg"));
    card.sprite->border = {44, 40, 44, 48};
    card.type = ImageType::Sliced;
    Transform* t = &root.transform();
    SceneKit::Picture("well", t, "sprites/ui/well.svg", shape.wellAt, {shape.well, shape.well}).raycastTarget = false;
    Image& img = SceneKit::Picture("img", t, shape.sprite, shape.pictureAt, shape.picture);
    img.preserveAspect = true;
    img.raycastTarget = false;
    return img;
}

ListRow::Parts ListRow::Build(GameObject& root, const std::string& stampKey) {
    Parts parts;
    parts.img = &Card(root, {{kWidth, kHeight}, {-318, 6}, 176, {-318, 8}, {140, 140}, "sprites/items/item01.svg"});
    Transform* t = &root.transform();
    // the longest names (11 wide characters) and two lines of description fit these widths
    parts.names = &SceneKit::Label("names", t, "", 42, {88, 70}, {616, 60}, TextAlignment::MiddleLeft);
    // clear of the card's right frame, as the names are
    parts.text = &SceneKit::Label("text", t, "", 30, {78, 0}, {596, 76}, TextAlignment::UpperLeft, kDescription);
    Image& glyph = SceneKit::Picture("coin", t, "sprites/ui/glyph_coin.svg", {-200, -70}, {50, 50});
    glyph.raycastTarget = false;
    parts.glyph = &glyph;
    parts.count = &SceneKit::Label("count", t, "", 40, {-40, -70}, {260, 56}, TextAlignment::MiddleLeft);

    // a seal pressed on the card's lower right, a little askew, its word in the same ink
    Image& stamp = SceneKit::Picture("no", t, "sprites/ui/stamp.svg", {262, -62}, {260, 104});
    stamp.raycastTarget = false;
    stamp.transform().localRotation = 7;
    SceneKit::Words("word", &stamp.transform(), stampKey, 40, {0, 2}, {236, 70}, TextAlignment::MiddleCenter, kInk);
    stamp.gameObject().SetActive(false);
    parts.no = &stamp.gameObject();
    return parts;
}

}  // namespace madobe
