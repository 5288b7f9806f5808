/*
 * Drives the job scene for the tests: it fixes the random seed, loads the scene, picks cacti by
 * their rea flag and presses one through the event system. The pickers read the live SaboList at
 * each call, so a pointer taken before a find or a clear can be out of date after it.
 */
#include "JobFixture.hpp"

#include "job/ArubaitoSabo.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/ui/EventSystem.hpp"

namespace madobe {

void JobTest::SetUp() {
    GameTest::SetUp();
    Seed(5);
    Adverts(AdMode::NoFill);
}

bool JobTest::BackToSill(double seconds) {
    // At most seconds * 60 answers, 300 for the default 5, and none when the sill is already open.
    for (int i = 0; i < static_cast<int>(seconds * 60) && world->activeSceneName() != "Game"; ++i) Answer();
    return world->activeSceneName() == "Game";
}

void JobTest::OpenJob() {
    ASSERT_TRUE(world->scenes().Load("Arubaito"));
    Step();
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

void JobTest::TapCactus(GameObject& cactus) {
    auto& rect = static_cast<RectTransform&>(cactus.transform());
    const Vec2 lo = rect.rectMin();
    const Vec2 size = rect.size();
    const Affine m = rect.WorldMatrix();
    auto& events = world->System<EventSystem>();
    // the first point of a grid over the picture where it is the top-most thing
    for (int j = 1; j < 10; ++j) {
        // i and j run from 1 to 9, so the tries lie at 10% to 90% of each side, never on the edge.
        for (int i = 1; i < 10; ++i) {
            const Vec2 local{lo.x + size.x * static_cast<float>(i) / 10,
                             lo.y + size.y * static_cast<float>(j) / 10};
            const Vec2 at = world->camera().WorldToScreenPoint(m.Apply(local));
            if (events.RaycastTop(at) != &cactus) continue;
            events.PointerDown(0, at);
            events.PointerUp(0, at);
            // One frame runs after the press, so a caller sees the state at that frame's end.
            Step();
            return;
        }
    }
    ADD_FAILURE() << "the cactus is covered everywhere";
}

void JobTest::FindRare() {
    GameObject* rare = Rare();
    ASSERT_TRUE(rare);
    TapCactus(*rare);
    Wait(1.0);
}

int JobTest::PlaysOf(const std::string& sound) const {
    int n = 0;
    for (const auto& p : audio->plays()) n += p.path == sound;
    return n;
}

}  // namespace madobe
