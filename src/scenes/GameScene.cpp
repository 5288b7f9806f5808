#include "scenes/GameScene.hpp"

#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include <cstdio>

#include "core/CatalogueLoader.hpp"
#include "core/GameLayout.hpp"
#include "core/GameManager.hpp"
#include "core/Texts.hpp"
#include "cacti/TaneAction.hpp"
#include "cacti/Tanemaki.hpp"
#include "mainscreen/DailyStatus.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/MenuBoard.hpp"
#include "mainscreen/WalletView.hpp"
#include "mainscreen/Watering.hpp"
#include "mainscreen/HangingSign.hpp"
#include "mainscreen/Message.hpp"
#include "mainscreen/SaveNotice.hpp"
#include "mainscreen/SoundIcon.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioVolumeLink.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Assets.hpp"
#include "platform/object/AutoName.hpp"
#include "platform/object/Ref.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Sprites.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"
#include "scenes/PotPanel.hpp"
#include "scenes/ShopPanel.hpp"
#include "scenes/SowPanel.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CancelButton.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "scenes/ActionPanel.hpp"
#include "scenes/HowtoPanel.hpp"
#include "scenes/RefusalRibbon.hpp"
#include "scenes/SharePanel.hpp"
#include "scenes/SillWiring.hpp"
#include "share/ShareController.hpp"
#include "share/ShareSheet.hpp"
#include "loading/Waiting.hpp"
#include "scenes/SceneKit.hpp"
#include "scenes/SignalWiring.hpp"
#include "scenes/WaitingOverlay.hpp"
#include "ads/AdController.hpp"

namespace madobe {

namespace {

using namespace GameLayout;

const Color kCocoa = Color::Hex("#4a3b2f");
const Color kPaper = Color::Hex("#fffaf0");

// The menu board's icons, in reading order, each with what a tap on it does.
struct MenuIcon {
    const char* name;
    const char* sprite;
    const char* label;
    void (MenuBoard::*action)();  // none for the watering can, which is the Watering's
};
constexpr MenuIcon kMenuIcons[] = {
    {"sow", "icon_sow", "menu.sow", &MenuBoard::TanemakiSelect},
    {"water", "icon_water", "menu.water", nullptr},
    {"pot", "icon_pot", "menu.pot", &MenuBoard::PottedSelect},
    {"shop", "icon_shop", "menu.shop", &MenuBoard::ShopSelect},
    {"howto", "icon_howto", "menu.howto", &MenuBoard::SodatekataSelect},
    {"share", "icon_share", "menu.share", &MenuBoard::Share},
    {"sound", "icon_sound_on", "menu.sound", &MenuBoard::Vol},
    {"close", "icon_menu", "menu.close", &MenuBoard::MenuOpen},
};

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
    std::vector<GameObject*> menuButtons;  // one per kMenuIcons row
    GameObject* menuToggle = nullptr;
    GameObject* languageSign = nullptr;
    GameObject* coins = nullptr;
    GameObject* sowPanel = nullptr;
    GameObject* potPanel = nullptr;
    GameObject* shopPanel = nullptr;
    GameObject* howtoPanel = nullptr;
    ShareSheet* shareSheet = nullptr;  // hidden, so not to be found
};

std::string SpritePath(const char* group, const char* name, int index) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "sprites/%s/%s%02d.svg", group, name, index);
    return buf;
}

// A catalogue table that will not load is an authoring fault: start-up stops with the
// loader's one message, which names the file and the row.
CatalogueLoader::Tables LoadTables() {
    CatalogueLoader::Result result = CatalogueLoader(Assets::Path("tables")).Load();
    if (!result.tables) {
        World::Current().ReportFault(result.error);
        return {};
    }
    return std::move(*result.tables);
}

// pointer enter and exit grow and shrink a button, as every button of the main screen does
void Hover(GameObject& button, Ref<MenuBoard> menu) {
    Ref<GameObject> ref(button);
    auto& trigger = button.AddComponent<EventTrigger>();
    trigger.Add(EventTriggerType::PointerEnter, [ref, menu](const PointerEventData&) {
        if (MenuBoard* board = menu.Get(); board && ref) board->OnMaus(*ref.Get());
    });
    trigger.Add(EventTriggerType::PointerExit, [ref, menu](const PointerEventData&) {
        if (MenuBoard* board = menu.Get(); board && ref) board->OutMaus(*ref.Get());
    });
}

// a tap on obj runs the action on its controller while that lives
template <class T>
void OnClick(GameObject& obj, Ref<T> controller, std::function<void(T&)> action) {
    Button* b = obj.GetComponent<Button>();
    if (!b) b = &obj.AddComponent<Button>();
    b->onClick.AddListener([controller, action] {
        if (T* c = controller.Get()) action(*c);
    });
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

    Image& pot = SceneKit::Picture("pot", b.root, "sprites/pots/pot00.svg", kPot, kPotSize);
    SceneKit::Rect(pot.gameObject()).pivot = {0.5f, kPotPivotY};
    pot.raycastTarget = false;
    b.pot = &pot.gameObject();

    // the plants stand in front of the pot; offshoots come up in the soil, a new seed lies on
    // the pot's front until it is dragged onto the soil
    b.sill = &SceneKit::Node("sill", b.root, kSill, {10, 10});
}

void BuildWatering(Built& b) {
    b.drops = &SceneKit::Node("space", b.root, kDropSpace, {10, 10});
    Image& can = SceneKit::Picture("zyouro", b.root, "sprites/room/zyouro.svg", kCanStart);
    SceneKit::Rect(can.gameObject()).pivot = {206.0f / 300, 1 - 88.0f / 240};
    can.raycastTarget = false;
    can.gameObject().SetActive(false);
    can.gameObject().drawAhead = true;  // made while hidden: the watering's first frame is busy enough
    b.can = &can.gameObject();
}

// one plate with its label, the unit markup at size 30 as the labels write it; the label
// keeps clear of the badge on the left and the rim on the right
GameObject& Plate(Built& b, const std::string& name, const std::string& sprite, float x, int fontSize) {
    Image& plate = SceneKit::Panel(name, b.root, sprite, {x, kPlateY}, {340, 110}, 0);
    plate.sprite->border = {110, 54, 56, 56};
    plate.raycastTarget = false;
    Text& label = SceneKit::Label(name + "_text", &plate.transform(), "", fontSize, {50, 2}, {212, 90});
    label.horizontalOverflow = HorizontalOverflow::Overflow;  // a long number stays one line
    return label.gameObject();
}

void BuildPlates(Built& b) {
    b.moneyText = &Plate(b, "money_plate", "sprites/ui/coin_plate.svg", -355, 36);
    b.countText = &Plate(b, "count_plate", "sprites/ui/count_plate.svg", 0, 36);
    // the longest water words have six kana
    b.waterText = &Plate(b, "water_plate", "sprites/ui/water_plate.svg", 355, 30);
}

// the side panels: a board with three lines and a pull tab that slides it in
void BuildTables(Built& b) {
    struct Content {
        const char* title;
        const char* line1;
        const char* line2;
    };
    const Content contents[] = {
        {"table.water.title", "table.water.line1", "table.water.line2"},
        {"table.today.title", nullptr, nullptr},
    };
    float y = kFirstTableY;  // in the wall below the sill, clear of the plants when they slide out
    for (const Content& c : contents) {
        Image& panel = SceneKit::Panel("table" + std::to_string(b.tables.size()), b.root, "sprites/ui/info_panel.svg", {kTableClosedX, y}, {800, 320}, 0);
        panel.sprite->border = {60, 60, 160, 60};
        Transform* t = &panel.transform();
        SceneKit::Words("title", t, c.title, 44, {-44, 97}, {620, 80});
        // the status board's lines are written by its controller
        for (const auto& [name, key, y] : {std::tuple{"line1", c.line1, 9.0f}, std::tuple{"line2", c.line2, -81.0f}}) {
            if (key)
                SceneKit::Words(name, t, key, 36, {-44, y}, {620, 80});
            else
                SceneKit::Label(name, t, "", 36, {-44, y}, {620, 80});
        }
        GameObject& tab = SceneKit::Node("tab", t, {317, 5}, {134, 150});
        tab.AddComponent<Image>().color = {1, 1, 1, 0};  // the tab is drawn on the board; this catches taps
        // its chevron points the way the board will go: out while it is in, back once it is out
        SceneKit::Picture("arrow", &tab.transform(), "sprites/ui/tab_chevron.svg", {17, 0}, {60, 80}).raycastTarget = false;
        b.tables.push_back(&panel.gameObject());
        y += kTableStepY;
        if (b.tables.size() == 2) {
            auto& status = panel.gameObject().AddComponent<DailyStatus>();
            status.job = panel.gameObject().Find("line1")->GetComponent<Text>();
            status.advert = panel.gameObject().Find("line2")->GetComponent<Text>();
        }
    }
}

void BuildMenu(Built& b) {
    Image& board = SceneKit::Picture("menuboad", b.root, "sprites/ui/menuboad.svg", {0, kMenuClosedY});
    board.raycastTarget = true;  // taps between the icons stop on the board
    // at 0.8 the board clears the screen at its closed y and shows whole at its open y
    board.transform().localScale = {0.8f, 0.8f, 1};
    b.menu = &board.gameObject();
    const float xs[] = {-315, -105, 105, 315};
    const float ys[] = {134, -90};
    for (int i = 0; i < static_cast<int>(std::size(kMenuIcons)); ++i) {
        const MenuIcon& icon = kMenuIcons[i];
        Image& img = SceneKit::Picture(icon.name, &board.transform(), std::string("sprites/ui/") + icon.sprite + ".svg",
                                       {xs[i % 4], ys[i / 4]});
        SceneKit::Rect(img.gameObject()).pivot = {0.5f, 1 - 86.0f / 180};
        SceneKit::Words(std::string(icon.name) + "_label", &board.transform(), icon.label, 32, {xs[i % 4], ys[i / 4] - 110}, {200, 50});
        b.menuButtons.push_back(&img.gameObject());
        // Esc closes the board last, once no panel or dialog is open over it
        if (std::string(icon.name) == "close") img.gameObject().AddComponent<CancelButton>();
        if (std::string(icon.name) == "sound") {
            auto& switchIcon = img.gameObject().AddComponent<SoundIcon>();
            switchIcon.image = img;
            switchIcon.on = img.sprite;
            switchIcon.off = Sprites::Load("sprites/ui/icon_sound_off.svg");
        }
    }
    // the language sign hangs under the board, in both languages' words so anyone finds it
    Image& language = SceneKit::Panel("language", &board.transform(), "sprites/ui/button_wood.svg", {0, -306}, {420, 100}, 0);
    language.sprite->border = {50, 46, 50, 56};
    SceneKit::Words("label", &language.transform(), "menu.language", 36, {0, 5}, {380, 80});
    b.languageSign = &language.gameObject();
    auto& hanging = board.gameObject().AddComponent<HangingSign>();
    hanging.sign = language.gameObject();
    // its top clears the plates' bottom edge
    hanging.shownBelowY = kPlateY - 55 + (306 - 50) * 0.8f;
    language.gameObject().SetActive(false);
    Image& toggle = SceneKit::Picture("menu", b.root, "sprites/ui/icon_menu.svg", kMenuToggle, {150, 150});
    SceneKit::Rect(toggle.gameObject()).pivot = {0.5f, 1 - 86.0f / 180};
    b.menuToggle = &toggle.gameObject();
}

// A panel that covers the screen: a veil, a board with a title ribbon, a close button and an
// inset where the rows go. Later parts fill it; it opens and closes already.
GameObject& PanelShell(Built& b, const std::string& name, const std::string& titleKey, const char* board,
                       std::function<void()> onClose = {}) {
    GameObject& root = SceneKit::Node(name, b.root, {0, 0}, {1080, 1920});
    Image& veil = SceneKit::Picture("shade", &root.transform(), "sprites/ui/shade.svg", {0, 0}, {1080, 1920});
    veil.raycastTarget = true;  // the sill behind does not take taps
    Image& panel = SceneKit::Panel("board", &root.transform(), board, {0, -20}, {980, 1560}, 0);
    panel.sprite->border = {60, 60, 60, 70};
    Image& ribbon = SceneKit::Panel("header", &panel.transform(), "sprites/ui/header.svg", {0, 770}, {640, 130}, 0);
    ribbon.sprite->border = {100, 50, 100, 50};
    SceneKit::Words("title", &ribbon.transform(), titleKey, 52, {0, 10}, {440, 80}, TextAlignment::MiddleCenter, kPaper);
    Image& inset = SceneKit::Panel("inset", &panel.transform(), "sprites/ui/inset.svg", {0, -30}, {880, 1300}, 44);
    // the list scrolls inside the inset: a masked view, its content stacked by a layout
    GameObject& view = SceneKit::Node("view", &inset.transform(), {0, 0}, {860, 1270});
    view.AddComponent<Image>().color = {1, 1, 1, 0};  // catches drags between rows
    view.AddComponent<RectMask>();
    GameObject& list = SceneKit::Node("list", &view.transform(), {0, 0}, {840, 1260});
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.spacing = 10;
    layout.paddingTop = 10;
    layout.paddingBottom = 10;
    view.AddComponent<ScrollRect>().content = SceneKit::Rect(list);
    Image& close = SceneKit::Picture("close", &panel.transform(), "sprites/ui/close.svg", {440, 730});
    Ref<GameObject> rootRef(root);
    if (!onClose) {
        onClose = [rootRef] {
            if (GamePlay* play = GamePlay::Instance()) play->SE(SoundEffect::kTap);
            if (GameObject* r = rootRef.Get()) r->SetActive(false);
        };
    }
    close.gameObject().AddComponent<Button>().onClick.AddListener(onClose);
    close.gameObject().AddComponent<CancelButton>();
    root.SetActive(false);
    return root;
}

void BuildPanels(Built& b) {
    b.sowPanel = &PanelShell(b, "tanemaki", "title.sow", "sprites/ui/board_sage.svg");
    b.potPanel = &PanelShell(b, "potted", "title.pot", "sprites/ui/board.svg");
    b.shopPanel = &PanelShell(b, "shop", "title.shop", "sprites/ui/board.svg");
}

// The message dialog: a veil and the board with its title, body, close control and the two
// answer buttons.
Message& BuildDialog(Built& b) {
    GameObject& holder = SceneKit::Node("Message", b.root, {0, 0}, {10, 10});
    Message& message = holder.AddComponent<Message>();
    GameObject& all = SceneKit::Node("all", b.root, {0, 0}, {1080, 1920});
    all.drawAhead = true;  // it pops in over a busy sill: its pictures are ready before
    Image& veil = SceneKit::Picture("shade", &all.transform(), "sprites/ui/shade.svg", {0, 0}, {1080, 1920});
    veil.raycastTarget = true;
    Image& board = SceneKit::Panel("boad", &all.transform(), "sprites/ui/dialog.svg", {0, 0}, {900, 640}, 0);
    board.sprite->border = {84, 160, 84, 80};
    Transform* bt = &board.transform();
    Text& title = SceneKit::Label("tittole", bt, "", 50, {0, 230}, {720, 90});
    Text& body = SceneKit::Label("text", bt, "", 38, {0, 40}, {760, 280});
    Image& close = SceneKit::Picture("close", bt, "sprites/ui/close.svg", {400, 280});
    close.gameObject().AddComponent<Button>().onClick.AddListener([] {
        if (Message* m = Message::Instance()) m->Toziru();
    });
    close.gameObject().AddComponent<CancelButton>();
    auto answer = [&](const char* name, const char* sprite, float x, const char* arg) -> Text& {
        Image& img = SceneKit::Panel(name, bt, sprite, {x, -210}, {330, 120}, 0);
        img.sprite->border = {50, 46, 50, 56};
        Text& label = SceneKit::Label("label", &img.transform(), "", 42, {0, 6}, {290, 90}, TextAlignment::MiddleCenter,
                                      kPaper);
        const std::string a = arg;
        img.gameObject().AddComponent<Button>().onClick.AddListener([a] {
            if (Message* m = Message::Instance()) m->SelectAnther(a);
        });
        return label;
    };
    Text& txtA = answer("selectA", "sprites/ui/button.svg", -185, "A");
    Text& txtB = answer("selectB", "sprites/ui/button_wood.svg", 185, "B");
    txtB.color = kCocoa;
    message.tittole = title;
    message.text = body;
    message.all = all;
    message.boad = board.gameObject();
    message.selectA = txtA.transform().parent()->gameObject();
    message.selectB = txtB.transform().parent()->gameObject();
    message.txtA = txtA;
    message.txtB = txtB;
    return message;
}

// a template of one picture at its own size that lets taps through (coins, drops)
Prefab PictureTemplate(const char* name, const char* sprite) {
    const std::string path = sprite;
    return Prefab{name, [path](GameObject& root) {
                      Image& img = root.AddComponent<Image>();
                      img.SetSprite(Sprites::Load(path));
                      img.SetNativeSize();
                      img.raycastTarget = false;
                  }};
}

void BuildControllers(Built& b, CatalogueLoader::Tables tables) {
    GameObject& managerObj = SceneKit::Node("GameManager", b.root, {0, 0}, {10, 10});
    auto& bgm = managerObj.AddComponent<AudioSource>();
    bgm.clip = Audio::Load("sounds/bgm_sill.ogg");
    bgm.loop = true;
    bgm.playOnAwake = true;
    GameManager& manager = managerObj.AddComponent<GameManager>();
    Message* message = World::Current().FindFirst<Message>();
    managerObj.AddComponent<SaveNotice>().message = message;
    SignalWiring::Wire(manager);
    manager.pictures.pot = b.pot->GetComponent<Image>();
    for (int i = 0; i < kPots; ++i) manager.pictures.pots.push_back(Sprites::Load(SpritePath("pots", "pot", i)));
    for (int i = 0; i < kItems; ++i) manager.pictures.shop.push_back(Sprites::Load(SpritePath("items", "item", i)));
    for (int i = 0; i < kSoilPictures; ++i) {
        manager.pictures.sandPict.push_back(Sprites::Load("sprites/soils/soil" + std::to_string(i) + ".svg"));
    }
    manager.pictures.SoilPict = b.soil->GetComponent<Image>();
    manager.pictures.cat = *b.cat;
    manager.SabotenData = std::make_shared<const saboten>(std::move(tables.SabotenData));
    manager.PottedNode = std::make_shared<const potted>(std::move(tables.PottedNode));
    manager.ShopData = std::make_shared<const shop>(std::move(tables.ShopData));

    GameObject& playObj = SceneKit::Node("GamePlay", b.root, {0, 0}, {10, 10});
    AudioSource& effects = playObj.AddComponent<AudioSource>();
    // the sound switch sets the music player's volume; the effects follow it
    auto& link = playObj.AddComponent<AudioVolumeLink>();
    link.source = bgm;
    link.follower = effects;
    GamePlay& play = playObj.AddComponent<GamePlay>();
    MenuBoard& menu = playObj.AddComponent<MenuBoard>();
    WalletView& wallet = playObj.AddComponent<WalletView>();
    Watering& watering = playObj.AddComponent<Watering>();
    Tanemaki* sow = World::Current().FindFirst<Tanemaki>();
    play.game = manager;
    play.sow = sow;
    play.wallet = wallet;
    play.message = message;
    if (message) message->play = play;
    if (DailyStatus* status = World::Current().FindFirst<DailyStatus>()) status->game = manager;
    if (SoundIcon* icon = World::Current().FindFirst<SoundIcon>()) icon->game = manager;
    if (ShareController* share = World::Current().FindFirst<ShareController>()) {
        share->game = manager;
        share->message = message;
    }
    if (b.shareSheet) b.shareSheet->play = play;
    if (AdController* ads = World::Current().FindFirst<AdController>()) {
        ads->game = manager;
        ads->message = message;
        ads->waiting = World::Current().FindFirst<Waiting>();
    }
    menu.game = manager;
    menu.play = play;
    menu.sow = sow;
    menu.menuboad = *b.menu;
    menu.tanemaki = *b.sowPanel;
    menu.potted = *b.potPanel;
    menu.shop = *b.shopPanel;
    menu.howto = *b.howtoPanel;
    for (GameObject* t : b.tables) {
        play.table.emplace_back(&SceneKit::Rect(*t));
        play.tableArrow.emplace_back(&t->Find("tab/arrow")->transform());
    }
    for (int i = 0; i < kSoundEffects; ++i) {
        char clip[32];
        std::snprintf(clip, sizeof clip, "sounds/se%02d.ogg", i);
        play.se.push_back(Audio::Load(clip));
    }
    watering.game = manager;
    watering.menu = menu;
    watering.play = play;
    watering.sow = sow;
    watering.message = message;
    watering.space = *b.drops;
    watering.zyouro = *b.can;
    watering.mizu = PictureTemplate("mizu", "sprites/room/drop.svg");
    play.CountText = b.countText->GetComponent<Text>();
    play.WaterText = b.waterText->GetComponent<Text>();
    wallet.game = manager;
    wallet.play = play;
    wallet.MoneyText = b.moneyText->GetComponent<Text>();
    wallet.coin_space = *b.coins;
    wallet.coin_1 = PictureTemplate("coin_1", "sprites/coins/coin1.svg");
    wallet.coin_10 = PictureTemplate("coin_10", "sprites/coins/coin10.svg");
    wallet.coin_100 = PictureTemplate("coin_100", "sprites/coins/coin100.svg");
    wallet.coin_1000 = PictureTemplate("coin_1000", "sprites/coins/note1000.svg");
    const Ref<WalletView> shown(wallet);
    manager.wallet.changed.AddListener([shown](int amount) {
        if (WalletView* view = shown.Get()) view->ShowChange(amount);
    });
    menu.shareAsked.AddListener([] {
        if (ShareController* s = ShareController::Instance()) s->Share();
    });
}

void BindButtons(Built& b) {
    World& world = World::Current();
    const Ref<MenuBoard> menu(world.FindFirst<MenuBoard>());
    const Ref<GamePlay> play(world.FindFirst<GamePlay>());
    for (std::size_t i = 0; i < b.menuButtons.size(); ++i) {
        if (const auto action = kMenuIcons[i].action) {
            OnClick<MenuBoard>(*b.menuButtons[i], menu, [action](MenuBoard& m) { (m.*action)(); });
        } else {
            OnClick<Watering>(*b.menuButtons[i], Ref<Watering>(world.FindFirst<Watering>()),
                              [](Watering& w) { w.Water(); });
        }
        Hover(*b.menuButtons[i], menu);
    }
    OnClick<MenuBoard>(*b.menuToggle, menu, [](MenuBoard& m) { m.MenuOpen(); });
    OnClick<MenuBoard>(*b.languageSign, menu, [](MenuBoard& m) { m.Language(); });
    Hover(*b.languageSign, menu);
    Hover(*b.menuToggle, menu);
    for (std::size_t i = 0; i < b.tables.size(); ++i) {
        GameObject* tab = b.tables[i]->Find("tab");
        const int index = static_cast<int>(i);
        OnClick<GamePlay>(*tab, play, [index](GamePlay& p) { p.StateTable(index); });
    }
}

}  // namespace

void GameScene::Build(World&) {
    Built b;
    CatalogueLoader::Tables tables = LoadTables();
    GameObject& canvas = SceneKit::Node("Canvas", nullptr, {0, 0}, {1080, 1920});
    b.root = &canvas.transform();
    BuildRoom(b);
    BuildWatering(b);
    BuildPlates(b);
    BuildTables(b);
    BuildMenu(b);
    BuildPanels(b);
    b.howtoPanel = &HowtoPanel::Build(b.root, tables.how);
    SowPanel::Build(*b.sowPanel, b.root, *b.sill);
    ActionPanel::Build(b.root);
    b.coins = &SceneKit::Node("coin_space", b.root, {0, 0}, {10, 10});
    b.shareSheet = SharePanel::Build(b.root).GetComponent<ShareSheet>();
    RefusalRibbon::Build(b.root);
    BuildDialog(b);
    WaitingOverlay::Build(b.root);
    AdController& ads = SceneKit::Node("AdController", b.root, {0, 0}, {10, 10}).AddComponent<AdController>();
    BuildControllers(b, std::move(tables));
    BindButtons(b);
    SillWiring::Wire(*b.howtoPanel);
    ShopPanel::Build(*b.shopPanel, canvas, ads);
    PotPanel::Build(*b.potPanel, canvas);
}

}  // namespace madobe
