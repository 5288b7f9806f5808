#include "cacti/SillFixture.hpp"

#include <cstdio>

#include "cacti/TaneNode.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/random/Random.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprites.hpp"
#include "scenes/PlantTemplate.hpp"
#include "scenes/SignalWiring.hpp"

namespace madobe {

namespace {

constexpr const char* kScene = "CactiSill";

GameObject& Node(const std::string& name, Transform* parent, Vec2 at = {}, Vec2 size = {100, 100}) {
    GameObject& obj = World::Current().CreateUIObject(name, parent);
    auto& rect = static_cast<RectTransform&>(obj.transform());
    rect.localPosition = {at.x, at.y, 0};
    rect.sizeDelta = size;
    return obj;
}

Text& Label(const std::string& name, Transform* parent) {
    Text& label = Node(name, parent).AddComponent<Text>();
    label.raycastTarget = false;  // taps go through to the plants
    return label;
}

std::string Path(const char* pattern, int i) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, i);
    return text;
}

std::vector<std::shared_ptr<Sprite>> Table(const char* pattern, int count) {
    std::vector<std::shared_ptr<Sprite>> table;
    for (int i = 0; i < count; ++i) table.push_back(Sprites::Load(Path(pattern, i)));
    return table;
}

// a row of the sowing list: picture, three labels and the button that sows
Prefab Row() {
    auto pictures =
        std::make_shared<std::vector<std::shared_ptr<Sprite>>>(Table("sprites/cacti/kind%02d.svg", 20));
    Prefab row;
    row.name = "node";
    row.build = [pictures](GameObject& root) {
        TaneNode& node = root.AddComponent<TaneNode>();
        node.img = Ref<Image>(Node("img", &root.transform()).AddComponent<Image>());
        node.pict = *pictures;
        node.names = Ref<Text>(Label("names", &root.transform()));
        node.count = Ref<Text>(Label("count", &root.transform()));
        node.text = Ref<Text>(Label("text", &root.transform()));
        root.AddComponent<Image>();
        const Ref<TaneNode> self(node);
        root.AddComponent<Button>().onClick.AddListener([self] {
            if (TaneNode* n = self.Get()) n->Select();
        });
    };
    return row;
}

void Build(const std::shared_ptr<const saboten>& catalogue) {
    Transform* canvas = &Node("Canvas", nullptr, {0, 0}, {1080, 1920}).transform();

    GameObject& soil = Node("soil_area", canvas, {0, 0}, {800, 2 * SillTest::kSoilTop});
    soil.tag = "sand";
    soil.AddComponent<BoxCollider2D>().size = {800, 2 * SillTest::kSoilTop};
    GameObject& sill = Node("sill", canvas, {0, 0}, {1080, 1920});

    GameObject& manager = Node("GameManager", canvas);
    manager.AddComponent<AudioSource>();
    GameManager& gm = manager.AddComponent<GameManager>();
    SignalWiring::Wire(gm);
    gm.SabotenData = catalogue;

    GameObject& main = Node("GamePlay", canvas);
    main.AddComponent<AudioSource>();
    GamePlay& play = main.AddComponent<GamePlay>();
    for (int i = 0; i <= 10; ++i) play.se.push_back(Audio::Load(Path("sounds/se%02d.wav", i)));
    play.CountText = Ref<Text>(Label("CountText", canvas));
    play.MoneyText = Ref<Text>(Label("MoneyText", canvas));
    play.WaterText = Ref<Text>(Label("WaterText", canvas));

    GameObject& dialog = Node("Message", canvas);
    Message& message = dialog.AddComponent<Message>();
    GameObject& all = Node("all", canvas);
    GameObject& boad = Node("boad", &all.transform());
    message.all = Ref<GameObject>(all);
    message.boad = Ref<GameObject>(boad);
    message.tittole = Ref<Text>(Label("tittole", &boad.transform()));
    message.text = Ref<Text>(Label("text", &boad.transform()));
    message.selectA = Ref<GameObject>(Node("selectA", &boad.transform()));
    message.selectB = Ref<GameObject>(Node("selectB", &boad.transform()));
    message.txtA = Ref<Text>(Label("txtA", &boad.transform()));
    message.txtB = Ref<Text>(Label("txtB", &boad.transform()));

    GameObject& sowing = Node("Tanemaki", canvas);
    Tanemaki& tanemaki = sowing.AddComponent<Tanemaki>();
    GameObject& panel = Node("tanemaki", canvas);
    tanemaki.tanemaki = Ref<GameObject>(panel);
    tanemaki.space = Ref<GameObject>(Node("space", &panel.transform()));
    tanemaki.tane = PlantTemplate::Make();
    tanemaki.SabotenPlice = Ref<GameObject>(sill);
    tanemaki.node = Row();
    panel.SetActive(false);

    // the cactus panel sits high on the screen, clear of the plants
    GameObject& acting = Node("TaneAction", canvas);
    TaneAction& act = acting.AddComponent<TaneAction>();
    GameObject& menu = Node("menu", canvas, {0, 800}, {400, 200});
    act.menu = Ref<GameObject>(menu);
    act.next = Ref<GameObject>(Node("next", &menu.transform()));
    act.forward = Ref<GameObject>(Node("forward", &menu.transform()));
    act.sakusaku = Ref<GameObject>(Node("sakusaku", &menu.transform()));
    act.uru = Ref<GameObject>(Node("uru", &menu.transform()));
    act.img = Ref<Image>(Node("img", &menu.transform()).AddComponent<Image>());
    act.sabo = Table("sprites/panel/kind%02d.svg", 20);
    act.sabo_ = Table("sprites/panel/kind%02d_rare.svg", 20);
    act.names = Ref<Text>(Label("names", &menu.transform()));
    act.miri = Ref<Text>(Label("miri", &menu.transform()));
    act.sells = Ref<Text>(Label("sells", &menu.transform()));
    menu.SetActive(false);
}

}  // namespace

void SillTest::SetUp() {
    Log::SetEchoToStderr(false);
    Log::SetVerbose(false);
    Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    audio = std::make_shared<SilentAudioBackend>();
    Audio::Install(audio);
    clock = std::make_shared<ManualUtcClock>(DateTime::FromCivil(2024, 5, 1, 12));
    Clock::Install(clock);
    Random::Seed(20240501);
    Camera::Main().SetWindowSize(1080, 1920);
    ASSERT_FALSE(dir.path().empty());

    catalogue = std::make_shared<saboten>();
    catalogue->sheets.emplace_back();
    for (int k = 0; k < 20; ++k) {
        saboten::Param p;
        p.id = k;
        p.name = "サボテン" + std::to_string(k);
        p.sell_money = 100;
        p.buy_money = 10;
        p.text = "説明" + std::to_string(k);
        p.kobuki = kKobuki;
        p.soil = 0;
        p.speed = kSpeed;
        catalogue->sheets[0].list.push_back(p);
    }
    Open();
    Store().SetInt("SYOKAI", 1);  // not a first launch
}

void SillTest::TearDown() {
    world.reset();
    Clock::Install(nullptr);
    Audio::Install(nullptr);
    Log::SetSink({});
    Log::SetVerbose(false);
    Log::SetEchoToStderr(true);
}

void SillTest::Open() {
    world = std::make_unique<World>();
    world->SetStore(KeyValueStore::Open(dir.path()));
    world->System<EventSystem>();
}

void SillTest::SaveSlot(int slot, const Slot& s) {
    const std::string i = std::to_string(slot);
    Store().SetInt("PICT" + i, s.kind);
    Store().SetInt("KIND" + i, s.stage);
    Store().SetFloat("SIZE_NOW" + i, s.size);
    Store().SetFloat("X" + i, s.x);
    Store().SetFloat("Y" + i, s.y);
    Store().SetInt("LOVE" + i, s.love);
    Store().SetInt("REA" + i, s.rare ? 1 : 0);
    Store().SetString("TIME" + i, s.time ? s.time->ToBinaryText() : "");
}

void SillTest::Load() {
    const std::shared_ptr<const saboten> kinds = catalogue;
    world->RegisterScene(kScene, [kinds](World&) { Build(kinds); });
    ASSERT_TRUE(world->LoadScene(kScene));
    Step();
}

void SillTest::Restart() {
    world.reset();
    Open();
    Load();
}

void SillTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(1.0 / 60);
}

void SillTest::Wait(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

Tane* SillTest::PlantIn(int slot) {
    Tanemaki* tanemaki = Tanemaki::Instance();
    if (!tanemaki) return nullptr;
    for (const Ref<GameObject>& plant : tanemaki->PlantList) {
        GameObject* obj = plant.Get();
        Tane* tane = obj ? obj->GetComponent<Tane>() : nullptr;
        if (tane && tane->number == slot) return tane;
    }
    return nullptr;
}

float SillTest::SizeOf(int slot) {
    Tane* tane = PlantIn(slot);
    return tane && tane->sabo_rect ? tane->sabo_rect->localScale.x : -1;
}

void SillTest::ClearSill() {
    for (const Ref<GameObject>& plant : sow().PlantList) {
        if (GameObject* obj = plant.Get()) world->Destroy(*obj);
    }
    sow().PlantList.clear();
}

void SillTest::Tap(GameObject& plant) {
    // just above the foot, where the seed, the sprout and the cactus at any size all are
    const Vec3 foot = plant.transform().position();
    const Vec2 at = Camera::Main().WorldToScreenPoint({foot.x, foot.y + 8});
    world->System<EventSystem>().PointerDown(0, at);
    world->System<EventSystem>().PointerUp(0, at);
    Step();
}

void SillTest::Drag(GameObject& plant, Vec2 to) {
    const Vec3 foot = plant.transform().position();
    const Vec2 from{foot.x, foot.y + 8};
    EventSystem& events = world->System<EventSystem>();
    events.PointerDown(0, Camera::Main().WorldToScreenPoint(from));
    events.PointerMove(0, Camera::Main().WorldToScreenPoint({from.x, from.y + 40}));
    events.PointerMove(0, Camera::Main().WorldToScreenPoint(to));
    events.PointerUp(0, Camera::Main().WorldToScreenPoint(to));
    Step();
}

GameObject& SillTest::Panel(const char* name) {
    GameObject* menu = action().menu.Get();
    GameObject* part = std::string(name) == "menu" ? menu : menu->Find(name);
    return *part;
}

std::string SillTest::PanelText(const char* name) { return Panel(name).GetComponent<Text>()->text; }

std::vector<int> SillTest::SoundEffects() const {
    std::vector<int> numbers;
    for (const auto& play : audio->plays()) {
        int n = -1;
        if (std::sscanf(play.path.c_str(), "sounds/se%d.wav", &n) == 1) numbers.push_back(n);
    }
    return numbers;
}

bool SillTest::Logged(const std::string& fragment) const { return CountLogged(fragment) > 0; }

int SillTest::CountLogged(const std::string& fragment) const {
    int n = 0;
    for (const std::string& line : lines) n += line.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace madobe
