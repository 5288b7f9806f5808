#include "MainScreenWorld.hpp"

#include <cmath>
#include <cstdio>

#include "cacti/TaneAction.hpp"
#include "cacti/TaneNode.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/CatalogueLoader.hpp"
#include "core/JobValues.hpp"
#include "scenes/SignalWiring.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/Assets.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/random/Random.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Sprites.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

namespace {

const char* kScene = "MainScreenFixture";

const CatalogueLoader::Tables& Catalogue() {
    static const CatalogueLoader::Tables tables = [] {
        CatalogueLoader::Result r = CatalogueLoader(Assets::Path("tables")).Load();
        EXPECT_TRUE(r.tables.has_value()) << r.error;
        return r.tables.value_or(CatalogueLoader::Tables{});
    }();
    return tables;
}

std::string SoundPath(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "sounds/se%02d.wav", n);
    return name;
}

GameObject& Node(const std::string& name, Transform* parent, Vec2 at = {}, Vec2 size = {100, 100}) {
    GameObject& obj = World::Current().CreateUIObject(name, parent);
    auto& rect = static_cast<RectTransform&>(obj.transform());
    rect.localPosition = {at.x, at.y, 0};
    rect.sizeDelta = size;
    return obj;
}

Image& Picture(const std::string& name, Transform* parent, Vec2 at = {}, Vec2 size = {100, 100}) {
    Image& image = Node(name, parent, at, size).AddComponent<Image>();
    image.sprite = Sprites::Load("sprites/" + name + ".svg");
    return image;
}

Text& Label(const std::string& name, Transform* parent) {
    Text& label = Node(name, parent).AddComponent<Text>();
    label.raycastTarget = false;
    return label;
}

std::vector<std::shared_ptr<Sprite>> Sheet(const std::string& stem, int n) {
    std::vector<std::shared_ptr<Sprite>> out;
    for (int i = 0; i < n; ++i) out.push_back(Sprite::Solid(2, 2, Color::White(), stem + std::to_string(i)));
    return out;
}

Prefab PicturePrefab(const std::string& name, Vec2 size) {
    return Prefab{name, [name, size](GameObject& root) {
                      static_cast<RectTransform&>(root.transform()).sizeDelta = size;
                      root.AddComponent<Image>().sprite = Sprites::Load("sprites/" + name + ".svg");
                  }};
}

// a plant as the sowing controller makes it: Tane over its sprout, cactus and flower images
Prefab PlantPrefab() {
    return Prefab{"tane", [](GameObject& root) {
                      Tane& tane = root.AddComponent<Tane>();
                      Transform* t = &root.transform();
                      GameObject& sprawt = Picture("sprawt", t).gameObject();
                      GameObject& saboten = Picture("saboten", t).gameObject();
                      saboten.transform().localScale = {0.3f, 0.3f, 0};
                      saboten.SetActive(false);
                      GameObject& flower = Picture("flower", t).gameObject();
                      flower.SetActive(false);
                      GameObject& circle = Picture("circle_line", t).gameObject();
                      tane.sprawt = Ref<GameObject>(sprawt);
                      tane.saboten = Ref<GameObject>(saboten);
                      tane.flower = Ref<GameObject>(flower);
                      tane.circle_line = Ref<GameObject>(circle);
                      tane.sprawts = Sheet("sprout", 6);
                      tane.sabotens = Sheet("kind", 20);
                      tane.sabotens_ = Sheet("rare", 20);
                      tane.flowers = Sheet("flower", 20);
                  }};
}

Prefab RowPrefab() {
    return Prefab{"node", [](GameObject& root) {
                      TaneNode& row = root.AddComponent<TaneNode>();
                      Transform* t = &root.transform();
                      row.img = Ref<Image>(Picture("img", t));
                      row.pict = Sheet("kind", 20);
                      row.names = Ref<Text>(Label("names", t));
                      row.count = Ref<Text>(Label("count", t));
                      row.text = Ref<Text>(Label("text", t));
                  }};
}

}  // namespace

const DateTime MainScreenTest::kNow = DateTime::FromCivil(2024, 5, 1, 9, 0, 0);

void MainScreenTest::SetUp() {
    world.reset();
    audio = std::make_shared<SilentAudioBackend>();
    Audio::Install(audio);
    clock = std::make_shared<ManualUtcClock>(kNow);
    Clock::Install(clock);
    Random::Seed(20240501);
    Camera::Main().SetWindowSize(1080, 1920);
    JobValues::coins = 0;
    world = std::make_unique<World>();
    world->RegisterScene(kScene, [this](World& w) { Build(w); });
}

void MainScreenTest::TearDown() {
    world.reset();
    JobValues::coins = 0;
    Clock::Install(nullptr);
    Audio::Install(nullptr);
}

void MainScreenTest::Open() {
    if (!store().HasKey(GameManager::KEY_SYOKAI)) store().SetInt(GameManager::KEY_SYOKAI, 1);
    ASSERT_TRUE(world->LoadScene(kScene));
    Step();
    ASSERT_NE(GamePlay::Instance(), nullptr);
}

void MainScreenTest::Frames(double seconds) {
    const long frames = std::lround(seconds * 60);
    for (long i = 0; i < frames; ++i) Step();
}

void MainScreenTest::SavePlant(int slot, int kind, float x, float y) {
    store().SetInt(GameManager::KEY_KIND[slot], kind);
    store().SetInt(GameManager::KEY_PICT[slot], slot % 20);
    store().SetFloat(GameManager::KEY_X[slot], x);
    store().SetFloat(GameManager::KEY_Y[slot], y);
    store().SetFloat(GameManager::KEY_SIZE_NOW[slot], kind >= 6 ? 1.0f : 0.3f);
    // grown only a moment ago, so no growth step is due during a test
    store().SetString(GameManager::KEY_TIME[slot], kNow.ToBinaryText());
}

std::vector<Tane*> MainScreenTest::Plants() {
    std::vector<Tane*> out;
    for (const Ref<GameObject>& plant : Tanemaki::Instance()->PlantList) {
        if (GameObject* obj = plant.Get()) out.push_back(obj->GetComponent<Tane>());
    }
    return out;
}

int MainScreenTest::Played(int n) const {
    int count = 0;
    for (const auto& p : audio->plays()) count += p.path == SoundPath(n);
    return count;
}

std::vector<int> MainScreenTest::Effects() const {
    std::vector<int> out;
    for (const auto& p : audio->plays()) {
        int n = -1;
        if (std::sscanf(p.path.c_str(), "sounds/se%d.wav", &n) == 1) out.push_back(n);
    }
    return out;
}

bool MainScreenTest::StillPlaying(std::size_t playIndex) const {
    return audio->IsPlaying(static_cast<int>(playIndex) + 1);
}

std::vector<GameObject*> MainScreenTest::Children(const Ref<GameObject>& parent) const {
    std::vector<GameObject*> out;
    const GameObject* p = parent.Get();
    if (!p) return out;
    for (std::size_t i = 0; i < p->transform().childCount(); ++i) {
        GameObject& child = p->transform().GetChild(i)->gameObject();
        if (!child.destroyPending()) out.push_back(&child);
    }
    return out;
}

int MainScreenTest::CoinsNamed(const std::string& name) const {
    int n = 0;
    for (GameObject* c : Children(coin_space)) n += c->name == name;
    return n;
}

void MainScreenTest::Build(World& w) {
    const CatalogueLoader::Tables& catalogue = Catalogue();
    Transform* canvas = &Node("Canvas", nullptr, {}, {1080, 1920}).transform();

    // the sill
    GameObject& sill = Node("sill", canvas);
    Image& pot = Picture("pot", canvas);
    Image& soil = Picture("soil", canvas);
    GameObject& cat = Picture("cat", canvas).gameObject();

    // the panels the menu opens
    GameObject& sowing = Node("tanemaki", canvas);
    GameObject& list = Node("rows", &sowing.transform());
    sowing.SetActive(false);
    GameObject& pots = Node("potted", canvas);
    pots.SetActive(false);
    GameObject& shop = Node("shop", canvas);
    shop.SetActive(false);
    GameObject& howto = Node("howto", canvas);
    howto.SetActive(false);

    // the main screen
    GameObject& drops = Node("space", canvas, {128, 70}, {10, 10});
    GameObject& can = Picture("zyouro", canvas, {800, 745}).gameObject();
    can.SetActive(false);
    GameObject& board = Picture("menuboad", canvas, {0, 1178}).gameObject();
    GameObject& coins = Node("coin_space", canvas, {}, {10, 10});
    Text& count = Label("CountText", canvas);
    Text& water = Label("WaterText", canvas);
    Text& money = Label("MoneyText", canvas);
    std::vector<Ref<RectTransform>> sideTables;
    for (int i = 0; i < 2; ++i) {
        GameObject& table = Picture("table", canvas, {-840, 560.0f - 360 * i}).gameObject();
        sideTables.emplace_back(static_cast<RectTransform&>(table.transform()));
    }

    // the dialog: Message sits on an object that stays active, its board under "all"
    GameObject& dialog = Node("Message", canvas);
    GameObject& shade = Picture("all", &dialog.transform(), {}, {1080, 1920}).gameObject();
    GameObject& plate = Picture("boad", &shade.transform(), {}, {800, 600}).gameObject();
    Text& title = Label("tittole", &plate.transform());
    Text& body = Label("text", &plate.transform());
    GameObject& a = Picture("selectA", &plate.transform(), {-200, -200}).gameObject();
    GameObject& b = Picture("selectB", &plate.transform(), {200, -200}).gameObject();
    Text& labelA = Label("txtA", &a.transform());
    Text& labelB = Label("txtB", &b.transform());

    GameObject& managerObj = w.CreateObject("GameManager");
    AudioSource& bgm = managerObj.AddComponent<AudioSource>();
    bgm.clip = Audio::Load("sounds/bgm_sill.wav");
    bgm.loop = true;
    GameManager& manager = managerObj.AddComponent<GameManager>();
    SignalWiring::Wire(manager);
    manager.pot = Ref<Image>(pot);
    manager.pots = Sheet("pot", 39);
    manager.shop = Sheet("item", 21);
    manager.sandPict = Sheet("sand", 9);
    manager.SabotenData = std::make_shared<const saboten>(catalogue.SabotenData);
    manager.PottedNode = std::make_shared<const madobe::potted>(catalogue.PottedNode);
    manager.ShopData = std::make_shared<const madobe::shop>(catalogue.ShopData);
    manager.SoilPict = Ref<Image>(soil);
    manager.cat = Ref<GameObject>(cat);

    GameObject& playObj = w.CreateObject("GamePlay");
    playObj.AddComponent<AudioSource>();
    GamePlay& gamePlay = playObj.AddComponent<GamePlay>();
    gamePlay.tanemaki = Ref<GameObject>(sowing);
    gamePlay.potted = Ref<GameObject>(pots);
    gamePlay.shop = Ref<GameObject>(shop);
    gamePlay.howto = Ref<GameObject>(howto);
    gamePlay.table = sideTables;
    gamePlay.space = Ref<GameObject>(drops);
    for (int n = 0; n <= 10; ++n) gamePlay.se.push_back(Audio::Load(SoundPath(n)));
    gamePlay.menuboad = Ref<GameObject>(board);
    gamePlay.zyouro = Ref<GameObject>(can);
    gamePlay.mizu = PicturePrefab("mizu", {40, 60});
    gamePlay.CountText = Ref<Text>(count);
    gamePlay.WaterText = Ref<Text>(water);
    gamePlay.MoneyText = Ref<Text>(money);
    gamePlay.coin_space = Ref<GameObject>(coins);
    gamePlay.coin_1 = PicturePrefab("coin1", {60, 60});
    gamePlay.coin_10 = PicturePrefab("coin10", {70, 70});

    GameObject& messageObj = w.CreateObject("MessageController");
    Message& msg = messageObj.AddComponent<Message>();
    msg.tittole = Ref<Text>(title);
    msg.text = Ref<Text>(body);
    msg.all = Ref<GameObject>(shade);
    msg.boad = Ref<GameObject>(plate);
    msg.selectA = Ref<GameObject>(a);
    msg.selectB = Ref<GameObject>(b);
    msg.txtA = Ref<Text>(labelA);
    msg.txtB = Ref<Text>(labelB);

    GameObject& sowObj = w.CreateObject("Tanemaki");
    Tanemaki& sow = sowObj.AddComponent<Tanemaki>();
    sow.tanemaki = Ref<GameObject>(sowing);
    sow.tane = PlantPrefab();
    sow.SabotenPlice = Ref<GameObject>(sill);
    sow.node = RowPrefab();
    sow.space = Ref<GameObject>(list);

    GameObject& actionObj = w.CreateObject("TaneAction");
    TaneAction& action = actionObj.AddComponent<TaneAction>();
    GameObject& menu = Node("action_menu", canvas);
    menu.SetActive(false);
    action.menu = Ref<GameObject>(menu);

    play_ = Ref<GamePlay>(gamePlay);
    menuboad = Ref<GameObject>(board);
    zyouro = Ref<GameObject>(can);
    space = Ref<GameObject>(drops);
    coin_space = Ref<GameObject>(coins);
    tanemakiPanel = Ref<GameObject>(sowing);
    pottedPanel = Ref<GameObject>(pots);
    shopPanel = Ref<GameObject>(shop);
    howtoPanel = Ref<GameObject>(howto);
    tables = sideTables;
    all = Ref<GameObject>(shade);
    boad = Ref<GameObject>(plate);
    selectA = Ref<GameObject>(a);
    selectB = Ref<GameObject>(b);
    tittole = Ref<Text>(title);
    text = Ref<Text>(body);
    txtA = Ref<Text>(labelA);
    txtB = Ref<Text>(labelB);
    rows = Ref<GameObject>(list);
}

}  // namespace madobe
