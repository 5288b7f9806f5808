/*
 * Builds the share panel: a photo card, message lines and two buttons on a board, with a
 * ShareSheet on the panel's root holding references to the parts it works with. The
 * ShareController sits on a holder beside the panel, not inside it, so hiding the panel leaves it
 * active, and it reaches the panel through its sheet. The picture and the texts start empty.
 */
#include "scenes/SharePanel.hpp"

#include "platform/object/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CancelButton.hpp"
#include "scenes/SceneKit.hpp"
#include "share/ShareController.hpp"
#include "share/ShareSheet.hpp"

namespace madobe {

namespace {

const Color kPaper = Color::Hex("#fffaf0");
const Color kBark = Color::Hex("#8c6240");

// the photo card's art (tools/art/room/ui.py) is 400 x 780 with the picture's window at
// (28, 44) 344 x 612 and the date's margin at y 708; drawn here at 1.16
constexpr float kCardScale = 1.16f;
constexpr Vec2 kCard{0, 215};
constexpr Vec2 kCardSize{400 * kCardScale, 780 * kCardScale};
// The art counts y down from its top, the canvas up from the card's centre: the window's middle is
// at 44 + 306 = 350, which is 40 above the card's middle at 390, so y is 46.4.
constexpr Vec2 kWindow{0, (390 - (44 + 306)) * kCardScale};
constexpr Vec2 kWindowSize{344 * kCardScale, 612 * kCardScale};
// 708 lies below the card's middle, so this is negative: -318 * 1.16 = -368.88.
constexpr float kMarginY = (390 - 708) * kCardScale;

// The listener keeps a Ref, so a click after the sheet is gone does nothing. Unlike
// SceneKit::Rebind, this adds a Button without looking for one, so obj should come without.
void Bind(GameObject& obj, ShareSheet& owner, void (ShareSheet::*action)()) {
    const Ref<ShareSheet> sheet(owner);
    obj.AddComponent<Button>().onClick.AddListener([sheet, action] {
        if (ShareSheet* s = sheet.Get()) (s->*action)();
    });
}

}  // namespace

GameObject& SharePanel::Build(Transform* root) {
    GameObject& holder = SceneKit::Node("ShareController", root, {0, 0}, {10, 10});
    ShareController& controller = holder.AddComponent<ShareController>();

    GameObject& panel = SceneKit::Node("share", root, {0, 0}, {1080, 1920});
    ShareSheet& sheet = panel.AddComponent<ShareSheet>();
    Transform* pt = &panel.transform();
    // Takes the touches that miss the board, so they do not reach what lies behind the panel.
    SceneKit::Picture("shade", pt, "sprites/ui/shade.svg", {0, 0}, {1080, 1920}).raycastTarget = true;
    Image& board = SceneKit::Panel("board", pt, "sprites/ui/board.svg", {0, -20}, {980, 1560}, 0);
    board.sprite->border = {60, 60, 60, 70};
    Transform* bt = &board.transform();
    Image& ribbon = SceneKit::Panel("header", bt, "sprites/ui/header.svg", {0, 770}, {640, 130}, 0);
    ribbon.sprite->border = {100, 50, 100, 50};
    SceneKit::Words("title", &ribbon.transform(), "title.share", 52, {0, 10}, {440, 80}, TextAlignment::MiddleCenter, kPaper);

    Image& card = SceneKit::Picture("card", bt, "sprites/ui/photo_card.svg", kCard, kCardSize);
    card.raycastTarget = false;
    GameObject& shot = SceneKit::Node("picture", &card.transform(), kWindow, kWindowSize);
    Image& picture = shot.AddComponent<Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    Text& date = SceneKit::Label("date", &card.transform(), "", 34, {0, kMarginY}, {400, 60},
                                 TextAlignment::MiddleCenter, kBark);

    // The top of this text, -345 + 85 = -260, stays clear of the card's bottom edge at 215 - 452.4
    // = -237.4.
    Text& message = SceneKit::Label("message", bt, "", 32, {0, -345}, {860, 170});
    message.lineSpacing = 1.15f;
    SceneKit::Picture("folder", bt, "sprites/ui/glyph_folder.svg", {-400, -490}, {72, 72}).raycastTarget = false;
    Text& saved = SceneKit::Label("saved", bt, "", 28, {50, -490}, {800, 126}, TextAlignment::MiddleLeft);
    SceneKit::Picture("clipboard", bt, "sprites/ui/glyph_clipboard.svg", {-400, -590}, {72, 72}).raycastTarget = false;
    Text& copied = SceneKit::Label("copied", bt, "", 30, {50, -590}, {800, 60}, TextAlignment::MiddleLeft);

    Image& open = SceneKit::Panel("open_folder", bt, "sprites/ui/button.svg", {0, -690}, {440, 120}, 0);
    open.sprite->border = {50, 46, 50, 56};
    SceneKit::Words("label", &open.transform(), "share.open_folder", 40, {0, 6}, {400, 90}, TextAlignment::MiddleCenter,
                    kPaper);
    // No size is given, so the button takes the sprite's own size.
    Image& close = SceneKit::Picture("close", bt, "sprites/ui/close.svg", {440, 730});
    Bind(open.gameObject(), sheet, &ShareSheet::OpenFolder);
    Bind(close.gameObject(), sheet, &ShareSheet::Toziru);
    close.gameObject().AddComponent<CancelButton>();

    sheet.board = Ref<Transform>(board.transform());
    sheet.picture = picture;
    sheet.openFolder = open;
    sheet.date = date;
    sheet.message = message;
    sheet.saved = saved;
    sheet.copied = copied;
    controller.sheet = sheet;
    panel.SetActive(false);
    return panel;
}

}  // namespace madobe
