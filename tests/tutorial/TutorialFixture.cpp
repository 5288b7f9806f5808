/*
 * Runs the "Game" scene for tests with a silent audio backend, a hand-driven UTC clock and a fixed
 * random seed, so each run repeats. StartGame fills the store and loads the scene; after it, Tap
 * and Drag send pointer events at the screen positions of named objects. Frame time and clock time
 * are separate: Step moves frames, Advance moves the clock, and Wait moves both.
 */
#include "tutorial/TutorialFixture.hpp"

#include <cstdio>

#include "platform/log/Log.hpp"
#include "platform/object/Camera.hpp"
#include "platform/random/Random.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/ui/EventSystem.hpp"
#include "scenes/SceneRegistry.hpp"

namespace madobe {

void TutorialTest::SetUp() {
    Log::SetEchoToStderr(false);
    audio = std::make_shared<SilentAudioBackend>();
    Audio::Install(audio);
    clock = std::make_shared<ManualUtcClock>(DateTime::FromCivil(2025, 3, 1, 9));
    Clock::Install(clock);
    Random::Seed(11);
    Camera::Main().SetWindowSize(1080, 1920);
    world = std::make_unique<World>();
}

void TutorialTest::TearDown() {
    // The world goes first, while the clock and audio it may still use are installed.
    world.reset();
    Clock::Install(nullptr);
    Audio::Install(nullptr);
    Log::SetEchoToStderr(true);
}

void TutorialTest::StartGame(bool firstLaunch) {
    // The store has to be filled before LoadScene, so the scene starts from these values.
    if (!firstLaunch) world->store().SetInt("SYOKAI", 1);
    world->store().SetInt("MONEY", 500);
    world->store().SetInt("WATER", 1);
    RegisterScenes(*world);
    ASSERT_TRUE(world->LoadScene("Game"));
    Step();
}

void TutorialTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(1.0 / 60);
}

void TutorialTest::Wait(double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
        clock->Advance(1.0 / 60);
        world->Step(1.0 / 60);
    }
}

void TutorialTest::Advance(double seconds) {
    clock->Advance(seconds);
}

GameObject* TutorialTest::Find(const std::string& path) { return world->FindByName(path); }

namespace {
Vec2 ScreenOf(GameObject& obj) {
    const Vec3 p = obj.transform().position();
    return Camera::Main().WorldToScreenPoint({p.x, p.y});
}
}  // namespace

void TutorialTest::Tap(const std::string& path) {
    GameObject* obj = Find(path);
    ASSERT_TRUE(obj) << path;
    const Vec2 at = ScreenOf(*obj);
    auto& events = world->System<EventSystem>();
    events.PointerDown(0, at);
    events.PointerUp(0, at);
    Step();
}

void TutorialTest::Drag(const std::string& path, Vec2 to) {
    GameObject* obj = Find(path);
    ASSERT_TRUE(obj) << path;
    // a little above the pivot, on the picture
    const Vec3 p = obj->transform().position();
    const Vec2 from = Camera::Main().WorldToScreenPoint({p.x, p.y + 40});
    const Vec2 target = Camera::Main().WorldToScreenPoint(to);
    auto& events = world->System<EventSystem>();
    events.PointerDown(0, from);
    // A stop halfway gives the drag two moves, so the object is not simply released where it was
    // pressed.
    events.PointerMove(0, {(from.x + target.x) / 2, (from.y + target.y) / 2});
    events.PointerMove(0, target);
    events.PointerUp(0, target);
    Step();
}

std::vector<int> TutorialTest::Effects() const {
    std::vector<int> out;
    const auto& plays = audio->plays();
    // Starts at the mark left by ClearEffects, which removes nothing from the backend's list;
    // clearing that list directly would leave the mark beyond its end.
    for (std::size_t i = effectsFrom_; i < plays.size(); ++i) {
        int n = -1;
        // A path of another form converts no number and is left out; "sounds/se2.wav" gives 2.
        if (std::sscanf(plays[i].path.c_str(), "sounds/se%d.wav", &n) == 1) out.push_back(n);
    }
    return out;
}

int TutorialTest::Played(int n) const {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (int e : Effects()) count += e == n;
    return count;
}

void TutorialTest::ClearEffects() { effectsFrom_ = audio->plays().size(); }

}  // namespace madobe
