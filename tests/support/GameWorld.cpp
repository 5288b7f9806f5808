/*
 * Drives the real game scenes for tests by putting the process-wide services into a known state,
 * opening a world on the save folder, and then passing input, frames and queries through it. The
 * constructor and Fresh both call Install before Open, so the world finds the test clock and audio
 * already in place. A tap or drag on an object ends with one frame, so the game has reacted before
 * the test looks. Reopen replaces the world alone, so the clock, the caught log lines and the
 * audio record carry on across it.
 */
#include "support/GameWorld.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "cacti/TaneAction.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/GameManager.hpp"
#include "core/JobValues.hpp"
#include "core/Texts.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/MenuBoard.hpp"
#include "mainscreen/Message.hpp"
#include "platform/ads/AdService.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Camera.hpp"
#include "platform/random/Random.hpp"
#include "platform/thread/MainThread.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Sprites.hpp"
#include "platform/ui/Text.hpp"
#include "scenes/AdvertCard.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/SceneRegistry.hpp"

namespace madobe {

namespace {

// what every fixture leaves the process with
void ResetServices() {
    // An empty sink also drops the lambda that Install sets, which points at a GameWorld that may
    // be about to end.
    Log::SetSink({});
    Log::SetVerbose(false);
    Log::SetEchoToStderr(true);
    Clock::Install(nullptr);
    Audio::Install(nullptr);
    Sprites::Install(nullptr);
    Ads::Install(nullptr);
    MainThread::Clear();  // an advert's answer posted for a world that is gone
    JobValues::coins = 0;
    JobValues::bite = false;
    Random::Seed(GameWorld::kDefaultSeed);
    // the suite reads the game's first language, whatever the machine's locale says
    Texts::SetKeeper(nullptr);
    Texts::Use(Language::Japanese);
}

}  // namespace

GameWorld::GameWorld() {
    Install();
    Open();
}

// The reset has to come first: run after the installs, it would take the new clock, audio and log
// sink out again.
void GameWorld::Install() {
    ResetServices();
    adverts.reset();
    clock = std::make_shared<ManualUtcClock>(kDefaultNow);
    audio = std::make_shared<SilentAudioBackend>();
    lines.clear();
    Log::SetEchoToStderr(false);
    Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Clock::Install(clock);
    Audio::Install(audio);
}

void GameWorld::Fresh() {
    // The world ends first, so its store is closed before the save files are deleted beneath it.
    world.reset();
    std::error_code ec;
    // Only the entries go and the folder itself stays, since Open uses the same path again. With
    // the error code, a folder that cannot be opened gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    Install();
    Open();
}

GameWorld::~GameWorld() {
    // The world ends while its clock, audio and log sink are still installed, so whatever it does
    // on closing still reaches them.
    world.reset();
    ResetServices();
    adverts.reset();
}

void GameWorld::Open() {
    world = std::make_unique<World>();
    world->camera().SetCanvas(kCanvas);
    world->SetStore(KeyValueStore::Open(dir.path()));
    world->System<EventSystem>();
    RegisterScenes(*world);
}

void GameWorld::Reopen() {
    // Open alone would construct the new World while the old one was still alive; the reset keeps
    // the two from overlapping.
    world.reset();
    Open();
}

void GameWorld::PlayedBefore() { store().SetInt("SYOKAI", 1); }

void GameWorld::Seed(std::uint64_t seed) { Random::Seed(seed); }

// A load that succeeds is not enough: a scene can load and still leave a fault text, and that
// counts as failure too.
bool GameWorld::BuildGame() { return world->scenes().Load(GameScene::kName) && world->fault().empty(); }

bool GameWorld::StartGame() {
    if (!BuildGame()) return false;
    Step();
    return true;
}

void GameWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(kFrame);
}

void GameWorld::Wait(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

void GameWorld::Adverts(AdMode mode) {
    LocalAdService::Settings settings;
    settings.mode = mode;
    settings.answerSeconds = 0;
    settings.interstitialSeconds = kInterstitialSeconds;
    settings.rewardedSeconds = kRewardedSeconds;
    settings.reward = {"coin", 7};
    adverts = std::make_shared<LocalAdService>(settings, AdvertCard::Cards());
    Ads::Install(adverts);
}

void GameWorld::Answer() {
    // Waiting before the frame matters, as the frame can only hear answers that have already been
    // raised. Without a call to Adverts this is a plain Step.
    if (adverts) adverts->WaitIdle();
    Step();
}

std::string GameWorld::Label(std::string_view path) const {
    const GameObject* obj = Find(path);
    const Text* text = obj ? obj->GetComponent<Text>() : nullptr;
    // A missing object and an object without a Text give the same placeholder, so a failed
    // comparison prints the path that was asked for.
    return text ? text->text : "(no label " + std::string(path) + ")";
}

bool GameWorld::Tap(std::string_view path) {
    GameObject* obj = Find(path);
    if (!obj) return false;
    Tap(*obj);
    return true;
}

void GameWorld::Tap(GameObject& object, Vec2 offset) {
    const Vec3 p = object.transform().position();
    const Vec2 at = world->camera().WorldToScreenPoint({p.x + offset.x, p.y + offset.y});
    EventSystem& events = world->System<EventSystem>();
    // Press and release both arrive before the Step, so no frame runs between them.
    events.PointerDown(0, at);
    events.PointerUp(0, at);
    Step();
}

void GameWorld::Drag(GameObject& object, Vec2 to, Vec2 offset) {
    const Vec3 p = object.transform().position();
    const Vec2 from{p.x + offset.x, p.y + offset.y};
    EventSystem& events = world->System<EventSystem>();
    events.PointerDown(0, world->camera().WorldToScreenPoint(from));
    // The first move goes 40 units along y from the press point, so the drag has a step in between
    // even when `to` is close by.
    events.PointerMove(0, world->camera().WorldToScreenPoint({from.x, from.y + 40}));
    events.PointerMove(0, world->camera().WorldToScreenPoint(to));
    events.PointerUp(0, world->camera().WorldToScreenPoint(to));
    Step();
}

std::vector<int> GameWorld::Effects() const {
    std::vector<int> out;
    for (const auto& play : audio->plays()) {
        int n = -1;
        // The number is read out of the path: "sounds/se12.ogg" gives 12, and a path without the
        // "sounds/se" start matches nothing and is skipped.
        if (std::sscanf(play.path.c_str(), "sounds/se%d.ogg", &n) == 1) out.push_back(n);
    }
    return out;
}

int GameWorld::Played(int n) const {
    int count = 0;
    for (int e : Effects()) count += e == n;
    return count;
}

int GameWorld::CountLogged(std::string_view fragment) const {
    int n = 0;
    // Counts lines, not occurrences: a line that holds the fragment twice adds one.
    for (const std::string& line : lines) n += line.find(fragment) != std::string::npos;
    return n;
}

std::vector<std::string> GameWorld::LinesWith(std::string_view fragment) const {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        if (line.find(fragment) != std::string::npos) out.push_back(line);
    }
    return out;
}

// These accessors dereference without a check, so the scene must have been loaded before any of
// them is called.
GameManager& GameWorld::gm() const { return *GameManager::Instance(); }
GamePlay& GameWorld::play() const { return *GamePlay::Instance(); }
MenuBoard& GameWorld::menu() const { return *world->FindFirst<MenuBoard>(); }
Message& GameWorld::message() const { return *Message::Instance(); }
Tanemaki& GameWorld::sow() const { return *Tanemaki::Instance(); }
TaneAction& GameWorld::action() const { return *TaneAction::Instance(); }

}  // namespace madobe
