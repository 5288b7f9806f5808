#include "scenes/GameScene.hpp"

#include <string>
#include <vector>

#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "scenes/GameLayout.hpp"
#include "scenes/SceneKit.hpp"

namespace madobe {

namespace {

using namespace GameLayout;

const Color kCocoa = Color::Hex("#4a3b2f");
const Color kPaper = Color::Hex("#fffaf0");

struct Built {
    Transform* root = nullptr;
    GameObject* soil = nullptr;
    GameObject* sill = nullptr;
    GameObject* pot = nullptr;
    GameObject* cat = nullptr;
    GameObject* drops = nullptr;
    GameObject* can = nullptr;
    GameObject* countText = nullptr;
    GameObject* moneyText = nullptr;
    GameObject* waterText = nullptr;
    std::vector<GameObject*> tables;
    GameObject* menu = nullptr;
    std::vector<GameObject*> menuButtons;  // sow, water, pot, shop, howto, share, sound, menu
    GameObject* menuToggle = nullptr;
    GameObject* coins = nullptr;
};

Button& MakeButton(GameObject& obj) {
    Button& b = obj.AddComponent<Button>();
    return b;
}

// the room: wall, curtains, cat, soil, the sill's plant layer and the pot, in draw order
void BuildRoom(Built& b) {
    SceneKit::Picture("wall", b.root, "sprites/room/wall.svg", {0, 0}, {1080, 1920});
    SceneKit::Picture("curtain_left", b.root, "sprites/room/curtain_left.svg", {-389, 321});
    SceneKit::Picture("curtain_right", b.root, "sprites/room/curtain_right.svg", {389, 321});

    Image& cat = SceneKit::Picture("cat", b.root, "sprites/room/cat.svg", kCat);
    auto& catRect = SceneKit::Rect(cat.gameObject());
    catRect.pivot = {0.5f, 10.0f / 260};
    catRect.localScale = {kCatScale, kCatScale, 1};
    b.cat = &cat.gameObject();

    Image& soil = SceneKit::Picture("soil", b.root, "sprites/soils/soil0.svg", kSoil, kSoilSize);
    b.soil = &soil.gameObject();
    GameObject& area = SceneKit::Node("soil_area", b.root, kSoilArea, kSoilAreaSize);
    area.tag = "sand";
    auto& box = area.AddComponent<BoxCollider2D>();
    box.size = kSoilAreaSize;

    b.sill = &SceneKit::Node("sill", b.root, {0, 0}, {1080, 1920});

    Image& pot = SceneKit::Picture("pot", b.root, "sprites/pots/pot00.svg", kPot, kPotSize);
    SceneKit::Rect(pot.gameObject()).pivot = {0.5f, kPotPivotY};
    pot.raycastTarget = false;
    b.pot = &pot.gameObject();
}

void BuildWatering(Built& b) {
    b.drops = &SceneKit::Node("space", b.root, kDropSpace, {10, 10});
    Image& can = SceneKit::Picture("zyouro", b.root, "sprites/room/zyouro.svg", kCanStart);
    SceneKit::Rect(can.gameObject()).pivot = {206.0f / 300, 1 - 88.0f / 240};
    can.raycastTarget = false;
    can.gameObject().SetActive(false);
    b.can = &can.gameObject();
}

// one plate with its label, the unit markup at size 30 as the labels write it
GameObject& Plate(Built& b, const std::string& name, const std::string& sprite, float x) {
    Image& plate = SceneKit::Panel(name, b.root, sprite, {x, kPlateY}, {340, 110}, 0);
    plate.sprite->border = {110, 54, 56, 56};
    plate.raycastTarget = false;
    Text& label = SceneKit::Label(name + "_text", &plate.transform(), "", 46, {42, 2}, {240, 90});
    return label.gameObject();
}

void BuildPlates(Built& b) {
    b.moneyText = &Plate(b, "money_plate", "sprites/ui/coin_plate.svg", -355);
    b.countText = &Plate(b, "count_plate", "sprites/ui/count_plate.svg", 0);
    b.waterText = &Plate(b, "water_plate", "sprites/ui/water_plate.svg", 355);
}

// the side panels: a board with three lines and a pull tab that slides it in
void BuildTables(Built& b) {
    struct Content {
        const char* title;
        const char* line1;
        const char* line2;
    };
    const Content contents[] = {
        {"水やりの めやす", "１日ごとに 水は１つ へるよ", "あげすぎると 枯れてしまう…"},
        {"きょうの ようす", "ボーナスは 水やりの つぎの日", "バイトと 広告は １日１回"},
    };
    float y = 560;
    for (const Content& c : contents) {
        Image& panel = SceneKit::Panel("table", b.root, "sprites/ui/info_panel.svg", {kTableClosedX, y}, {800, 320}, 0);
        panel.sprite->border = {60, 60, 160, 60};
        Transform* t = &panel.transform();
        SceneKit::Label("title", t, c.title, 44, {-44, 97}, {620, 80});
        SceneKit::Label("line1", t, c.line1, 36, {-44, 9}, {620, 80});
        SceneKit::Label("line2", t, c.line2, 36, {-44, -81}, {620, 80});
        GameObject& tab = SceneKit::Node("tab", t, {317, 5}, {134, 150});
        tab.AddComponent<Image>().color = {1, 1, 1, 0};  // the tab is drawn on the board; this catches taps
        MakeButton(tab);
        b.tables.push_back(&panel.gameObject());
        y -= 360;
    }
}

void BuildMenu(Built& b) {
    Image& board = SceneKit::Picture("menuboad", b.root, "sprites/ui/menuboad.svg", {0, kMenuClosedY});
    board.raycastTarget = true;  // taps between the icons stop on the board
    // at 0.8 the board clears the screen at its closed y and shows whole at its open y
    board.transform().localScale = {0.8f, 0.8f, 1};
    b.menu = &board.gameObject();
    struct Icon {
        const char* name;
        const char* sprite;
        const char* label;
    };
    const Icon icons[] = {
        {"sow", "icon_sow", "たねまき"},   {"water", "icon_water", "水やり"},
        {"pot", "icon_pot", "はちえらび"}, {"shop", "icon_shop", "ショップ"},
        {"howto", "icon_howto", "あそびかた"}, {"share", "icon_share", "シェア"},
        {"sound", "icon_sound_on", "サウンド"}, {"close", "icon_menu", "とじる"},
    };
    const float xs[] = {-315, -105, 105, 315};
    const float ys[] = {134, -90};
    for (int i = 0; i < 8; ++i) {
        const Icon& icon = icons[i];
        Image& img = SceneKit::Picture(icon.name, &board.transform(), std::string("sprites/ui/") + icon.sprite + ".svg",
                                       {xs[i % 4], ys[i / 4]});
        SceneKit::Rect(img.gameObject()).pivot = {0.5f, 1 - 86.0f / 180};
        SceneKit::Label("label", &board.transform(), icon.label, 32, {xs[i % 4], ys[i / 4] - 110}, {200, 50});
        MakeButton(img.gameObject());
        b.menuButtons.push_back(&img.gameObject());
    }
    Image& toggle = SceneKit::Picture("menu", b.root, "sprites/ui/icon_menu.svg", kMenuToggle, {150, 150});
    SceneKit::Rect(toggle.gameObject()).pivot = {0.5f, 1 - 86.0f / 180};
    MakeButton(toggle.gameObject());
    b.menuToggle = &toggle.gameObject();
}

}  // namespace

void GameScene::Build(World& world) {
    Built b;
    GameObject& canvas = SceneKit::Node("Canvas", nullptr, {0, 0}, {1080, 1920});
    b.root = &canvas.transform();
    BuildRoom(b);
    BuildWatering(b);
    BuildPlates(b);
    BuildTables(b);
    BuildMenu(b);
    b.coins = &SceneKit::Node("coin_space", b.root, {0, 0}, {10, 10});
    (void)world;
    (void)kCocoa;
    (void)kPaper;
}

}  // namespace madobe
