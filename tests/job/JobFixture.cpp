#include "JobFixture.hpp"

#include <cmath>

#include "job/ArubaitoSabo.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/random/Random.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Text.hpp"
#include "scenes/SceneRegistry.hpp"

namespace madobe {

void JobTest::SetUp() {
    Log::SetEchoToStderr(false);
    audio = std::make_shared<SilentAudioBackend>();
    Audio::Install(audio);
    clock = std::make_shared<ManualUtcClock>(DateTime::FromCivil(2025, 6, 1, 10));
    Clock::Install(clock);
    Random::Seed(5);
    Camera::Main().SetWindowSize(1080, 1920);
    JobValues::coins = 0;
    JobValues::bite = false;
    world = std::make_unique<World>();
    RegisterScenes(*world);
}

void JobTest::TearDown() {
    world.reset();
    JobValues::coins = 0;
    JobValues::bite = false;
    Clock::Install(nullptr);
    Audio::Install(nullptr);
    Log::SetEchoToStderr(true);
}

void JobTest::OpenJob() {
    ASSERT_TRUE(world->LoadScene("Arubaito"));
    Step();
}

void JobTest::Wait(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) Step();
}

void JobTest::ToFirstRound() {
    // the first frame ran at OpenJob; the round comes with the 300th
    Wait(299.0 / 60);
}

std::vector<GameObject*> JobTest::Round() {
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& r : job().SaboList) {
        if (GameObject* o = r.Get()) out.push_back(o);
    }
    return out;
}

GameObject* JobTest::Rare() {
    for (GameObject* o : Round()) {
        if (o->GetComponent<ArubaitoSabo>()->rea) return o;
    }
    return nullptr;
}

GameObject* JobTest::Ordinary() {
    for (GameObject* o : Round()) {
        if (!o->GetComponent<ArubaitoSabo>()->rea) return o;
    }
    return nullptr;
}

void JobTest::Tap(GameObject& cactus) {
    auto& rect = static_cast<RectTransform&>(cactus.transform());
    const Vec2 lo = rect.rectMin();
    const Vec2 size = rect.size();
    auto& events = world->System<EventSystem>();
    // the first point of a grid over the picture where it is the top-most thing
    for (int j = 1; j < 10; ++j) {
        for (int i = 1; i < 10; ++i) {
            const Affine m = rect.WorldMatrix();
            const Vec2 local{lo.x + size.x * static_cast<float>(i) / 10, lo.y + size.y * static_cast<float>(j) / 10};
            const Vec2 at = Camera::Main().WorldToScreenPoint(m.Apply(local));
            if (events.RaycastTop(at) != &cactus) continue;
            events.PointerDown(0, at);
            events.PointerUp(0, at);
            Step();
            return;
        }
    }
    ADD_FAILURE() << "the cactus is covered everywhere";
}

void JobTest::FindRare() {
    GameObject* rare = Rare();
    ASSERT_TRUE(rare);
    Tap(*rare);
    Wait(1.0);
}

std::string JobTest::Label(const std::string& path) {
    GameObject* obj = world->FindByName(path);
    EXPECT_TRUE(obj) << path;
    return obj ? obj->GetComponent<Text>()->text : "";
}

int JobTest::PlaysOf(const std::string& sound) const {
    int n = 0;
    for (const auto& p : audio->plays()) n += p.path == sound;
    return n;
}

}  // namespace madobe
