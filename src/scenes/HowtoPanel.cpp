#include "scenes/HowtoPanel.hpp"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameNumbers.hpp"
#include "platform/object/Ref.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CancelButton.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "platform/ui/Sprites.hpp"
#include "scenes/SceneKit.hpp"
#include "tutorial/HowTane.hpp"
#include "tutorial/Howto.hpp"

namespace madobe {

namespace {

const Color kPaper = Color::Hex("#fffaf0");
const Color kBark = Color::Hex("#8c6240");

constexpr Vec2 kBoard{0, -20};
constexpr Vec2 kBoardSize{980, 1560};
constexpr float kNavY = -690;

// the practice plant's place on the sowing page, in board units: the tray between the page
// buttons, the seed waiting on its left
constexpr Vec2 kTray{40, -545};  // the tray's centre
constexpr Vec2 kTraySize{380, 147};
constexpr float kTraySoilY = kTray.y + kTraySize.y / 2 - 40 * (kTraySize.x / 440);  // the soil's crown
constexpr Vec2 kSeedStart{-290, -560};

// the plant art's anchors (tools/art/cacti), at scale 1
constexpr Vec2 kSproutSize{120, 120};  // the sprout stands at (60, 112)
constexpr float kSproutBase = 120 - 112;
constexpr Vec2 kMarkerSize{160, 160};
constexpr float kMarkerHeight = 112 - 90;
// The cactus picture is drawn smaller than on the sill: it starts at scale 1 (about the size
// of the last sprout) and its full size of 3 still fits between the tray and the text.
constexpr Vec2 kCactusSize{64, 80};
constexpr float kCactusStart = 1.0f;
constexpr int kPracticeKind = 0;  // the quickest kind of the catalogue

std::string Numbered(const char* pattern, int i) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, i);
    return name;
}

Image& Pivoted(const std::string& name, Transform* parent, const std::string& sprite, Vec2 size, Vec2 pivot,
               Vec2 at) {
    Image& img = SceneKit::Picture(name, parent, sprite, at, size);
    SceneKit::Rect(img.gameObject()).pivot = pivot;
    return img;
}

void Bind(GameObject& obj, std::function<void(Howto&)> action) {
    obj.AddComponent<Button>().onClick.AddListener([action] {
        if (Howto* h = Howto::Instance()) action(*h);
    });
}

// The seed a new player drags onto the tray: it sprouts one stage a second there and turns into
// a cactus of the quickest kind.
void BuildPractice(Transform* page) {
    // beside the tray, clear of the cactus that will grow there
    Text& hint = SceneKit::Words("hint", page, "howto.hint", 34,
                                 {kSeedStart.x + 10, kSeedStart.y + 150}, {340, 110}, TextAlignment::MiddleCenter, kBark);
    hint.lineSpacing = 1.2f;
    hint.raycastTarget = false;

    Image& tray = SceneKit::Picture("tray", page, "sprites/howto/tray.svg", kTray, kTraySize);
    tray.raycastTarget = false;
    GameObject& soil = SceneKit::Node("soil_area", page, {kTray.x, kTraySoilY - 20}, {320, 60});
    soil.tag = "sand";
    soil.AddComponent<BoxCollider2D>().size = {320, 60};

    GameObject& plant = SceneKit::Node("howtane", page, kSeedStart, kCactusSize);
    SceneKit::Rect(plant).pivot = {0.5f, 0};
    Transform* pt = &plant.transform();
    std::vector<std::shared_ptr<Sprite>> sprawts;
    for (int i = 0; i < kSproutPictures; ++i) sprawts.push_back(Sprites::Load(Numbered("sprites/cacti/sprout%d.svg", i)));

    Image& marker = Pivoted("circle_line", pt, "sprites/cacti/circle_line.svg", kMarkerSize, {0.5f, 0.5f},
                            {0, kMarkerHeight});
    marker.raycastTarget = false;
    Image& sprout = Pivoted("sprawt", pt, "sprites/cacti/sprout0.svg", kSproutSize,
                            {0.5f, kSproutBase / kSproutSize.y}, {0, 0});
    Image& cactus = Pivoted("saboten", pt, Numbered("sprites/cacti/kind%02d.svg", kPracticeKind), kCactusSize,
                            {0.5f, 0}, {0, 0});
    cactus.transform().localScale = {kCactusStart, kCactusStart, 0};
    cactus.raycastTarget = false;
    cactus.gameObject().SetActive(false);
    Image& bloom = Pivoted("flower", &cactus.transform(), Numbered("sprites/cacti/flower%02d.svg", kPracticeKind),
                           {32, 32}, {0.5f, 0.5f}, {0, kCactusSize.y - 16});
    bloom.gameObject().SetActive(false);

    auto& area = plant.AddComponent<BoxCollider2D>();
    area.size = {kSproutSize.x * 0.6f, kSproutSize.y * 0.5f};
    area.offset = {0, kSproutSize.y * 0.25f};

    HowTane& tane = plant.AddComponent<HowTane>();
    tane.sprawt = sprout.gameObject();
    tane.saboten = cactus.gameObject();
    tane.flower = bloom.gameObject();
    tane.circle_line = marker.gameObject();
    tane.sprawts = std::move(sprawts);
    tane.soil = soil;
    tane.hint = hint.gameObject();
    tane.kind = Stage::kEmpty;  // just sown: six steps on the soil make the cactus
    tane.number = kPracticeKind;

    const Ref<HowTane> ref(tane);
    plant.AddComponent<EventTrigger>().Add(EventTriggerType::Drag, [ref](const PointerEventData& data) {
        if (HowTane* t = ref.Get()) t->OnTouch(data);
    });
}

}  // namespace

GameObject& HowtoPanel::Build(Transform* root, const HowTo& how) {
    GameObject& panel = SceneKit::Node("howto", root, {0, 0}, {1080, 1920});
    Transform* pt = &panel.transform();
    SceneKit::Picture("shade", pt, "sprites/ui/shade.svg", {0, 0}, {1080, 1920}).raycastTarget = true;
    Image& board = SceneKit::Panel("board", pt, "sprites/ui/board.svg", kBoard, kBoardSize, 0);
    board.sprite->border = {60, 60, 60, 70};
    Transform* bt = &board.transform();
    Image& ribbon = SceneKit::Panel("header", bt, "sprites/ui/header.svg", {0, 770}, {640, 130}, 0);
    ribbon.sprite->border = {100, 50, 100, 50};
    SceneKit::Words("title", &ribbon.transform(), "title.howto", 52, {0, 10}, {440, 80}, TextAlignment::MiddleCenter,
                    kPaper);

    // one page object per page: its picture in a frame and its number; the sowing page also
    // holds the practice seed
    Howto& howto = panel.AddComponent<Howto>();
    for (int i = 0; i < kPages; ++i) {
        GameObject& page = SceneKit::Node("pic" + std::to_string(i), bt, {0, 0}, kBoardSize);
        Transform* t = &page.transform();
        Image& frame = SceneKit::Panel("frame", t, "sprites/ui/page_frame.svg", {0, 420}, {780, 506}, 0);
        frame.sprite->border = {60, 60, 60, 70};
        frame.raycastTarget = false;
        SceneKit::Picture("picture", &frame.transform(), Numbered("sprites/howto/howto%d.svg", i), {0, 4},
                          {688, 416})
            .raycastTarget = false;
        SceneKit::Label("number", t, std::to_string(i + 1) + " / " + std::to_string(kPages), 40, {0, kNavY},
                        {240, 70}, TextAlignment::MiddleCenter, kBark);
        if (i == 0) BuildPractice(t);
        page.SetActive(false);
        howto.Pic.emplace_back(page);
    }
    Text& tit = SceneKit::Label("tit", bt, "", 56, {0, 110}, {860, 84});
    Text& mess = SceneKit::Label("mess", bt, "", 40, {0, -180}, {900, 460}, TextAlignment::UpperCenter);
    mess.lineSpacing = 1.35f;

    // drawn after the pages, so a seed dropped on them never hides a button
    Image& back = SceneKit::Picture("back", bt, "sprites/ui/arrow_left.svg", {-330, kNavY}, {130, 130});
    Image& next = SceneKit::Picture("next", bt, "sprites/ui/arrow_right.svg", {330, kNavY}, {130, 130});
    Image& close = SceneKit::Picture("close", bt, "sprites/ui/close.svg", {440, 730});
    Bind(back.gameObject(), [](Howto& h) { h.Page(-1); });
    Bind(next.gameObject(), [](Howto& h) { h.Page(1); });
    Bind(close.gameObject(), [](Howto& h) { h.Toziru(); });
    close.gameObject().AddComponent<CancelButton>();

    howto.tittle = tit;
    howto.text = mess;
    howto.menu = panel;
    howto.how = std::make_shared<const HowTo>(how);
    panel.SetActive(false);
    return panel;
}

}  // namespace madobe
