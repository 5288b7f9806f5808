/*
 * Builds the cactus panel as a tree of pictures, labels and buttons under one board, then hands
 * the parts that change to a TaneAction controller. Taps go the other way: each button looks the
 * controller up when pressed and calls one method on it. The board is switched off last, once
 * everything is wired.
 */
#include "scenes/ActionPanel.hpp"

#include <functional>

#include "cacti/TaneAction.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CancelButton.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "scenes/SceneKit.hpp"

namespace madobe {

namespace {

const Color kPaper = Color::Hex("#fffaf0");

}  // namespace

void ActionPanel::Build(Transform* root) {
    // The controller's node is a sibling of the board, not its child, so hiding the board does not
    // switch the controller off.
    GameObject& holder = SceneKit::Node("TaneAction", root, {0, 0}, {10, 10});
    TaneAction& action = holder.AddComponent<TaneAction>();
    Image& board = SceneKit::Panel("action", root, "sprites/ui/board.svg", {0, -600}, {1040, 600}, 0);
    // The order is left, bottom, right, top, so the 70 belongs to the top edge.
    board.sprite->border = {60, 60, 60, 70};
    Transform* t = &board.transform();
    Image& ribbon = SceneKit::Panel("header", t, "sprites/ui/header.svg", {0, 290}, {620, 130}, 0);
    ribbon.sprite->border = {100, 50, 100, 50};
    // as wide as the ribbon between its folds: the longest rare name stays on one line
    Text& names = SceneKit::Label("names", &ribbon.transform(), "", 46, {0, 10}, {540, 80}, TextAlignment::MiddleCenter, kPaper);
    Text& namesJa = SceneKit::Label("names_ja", t, "", 28, {0, 208}, {460, 40});
    SceneKit::Picture("well", t, "sprites/ui/well.svg", {-300, -20}, {300, 300}).raycastTarget = false;
    Image& img = SceneKit::Picture("img", t, "sprites/cacti/kind00.svg", {-300, -16}, {200, 240});
    img.preserveAspect = true;
    img.raycastTarget = false;
    // The arrows stand 172 to each side of x -300, the centre of the well and the cactus picture.
    Image& forward = SceneKit::Picture("forward", t, "sprites/ui/arrow_left.svg", {-472, -20});
    Image& next = SceneKit::Picture("next", t, "sprites/ui/arrow_right.svg", {-128, -20});
    SceneKit::Picture("size_glyph", t, "sprites/ui/glyph_cactus.svg", {20, 120}, {64, 64}).raycastTarget = false;
    Text& miri = SceneKit::Label("miri", t, "", 42, {250, 120}, {400, 70}, TextAlignment::MiddleLeft);
    SceneKit::Picture("price_glyph", t, "sprites/ui/glyph_coin.svg", {20, 30}, {64, 64}).raycastTarget = false;
    Text& sells = SceneKit::Label("sells", t, "", 42, {250, 30}, {400, 70}, TextAlignment::MiddleLeft);
    // Makes a sliced button with its label as a child, and returns the object that bind later
    // gives a Button.
    auto wide = [&](const char* name, const char* key, Vec2 at) -> GameObject& {
        Image& img2 = SceneKit::Panel(name, t, "sprites/ui/button_coral.svg", at, {400, 130}, 0);
        img2.sprite->border = {50, 46, 50, 56};
        SceneKit::Words("label", &img2.transform(), key, 44, {0, 6}, {360, 90}, TextAlignment::MiddleCenter, kPaper);
        return img2.gameObject();
    };
    // Both buttons share one spot, so only one should be active at a time; the flower one starts
    // switched off below.
    GameObject& uru = wide("uru", "action.sell", {210, -150});
    GameObject& sakusaku = wide("sakusaku", "action.flower", {210, -150});
    Image& close = SceneKit::Picture("close", t, "sprites/ui/close.svg", {470, 250});
    action.menu = board.gameObject();
    action.next = next.gameObject();
    action.forward = forward.gameObject();
    action.sakusaku = sakusaku;
    action.uru = uru;
    action.img = img;
    action.sabo = SceneKit::Kinds("");
    action.reaSabo = SceneKit::Kinds("_rare");
    action.names = names;
    action.namesJa = namesJa;
    action.miri = miri;
    action.sells = sells;
    // The listener keeps its own copy of f and no reference to the local action, so it outlives
    // Build; with no controller a tap does nothing.
    auto bind = [](GameObject& obj, std::function<void(TaneAction&)> f) {
        obj.AddComponent<Button>().onClick.AddListener([f] {
            if (TaneAction* a = TaneAction::Instance()) f(*a);
        });
    };
    bind(next.gameObject(), [](TaneAction& a) { a.Next(1); });
    // The object called forward is the left arrow and steps back by one.
    bind(forward.gameObject(), [](TaneAction& a) { a.Next(-1); });
    bind(uru, [](TaneAction& a) { a.Sell(); });
    bind(sakusaku, [](TaneAction& a) { a.SakusakuFlower(); });
    bind(close.gameObject(), [](TaneAction& a) { a.Toziru(); });
    close.gameObject().AddComponent<CancelButton>();
    // uru stays active in itself, so showing the board as built shows the sell button.
    sakusaku.SetActive(false);
    board.gameObject().SetActive(false);
}

}  // namespace madobe
