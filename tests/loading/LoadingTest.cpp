/*
 * Runs the loading scene from its first frame to the hand-over to the game scene, checking how the
 * slider follows weighted background work, when the cover hides or reveals the screen, and when
 * the scene's own cacti start. Apart from the first test, the tests register a tiny "Game" scene
 * whose readying blocks on promises, so the test thread decides when a worker may finish.
 * Simulated time moves only with Step(), while workers run in real time; loops that wait for a
 * worker therefore sleep briefly between frames and carry a limit.
 */
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "core/GameManager.hpp"
#include "loading/Loading.hpp"
#include "loading/Waiting.hpp"
#include "platform/object/ScenePreparation.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "scenes/SceneRegistry.hpp"
#include "support/GameTest.hpp"

namespace madobe {
namespace {

class LoadingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlayedBefore();
    }
    // Yields -1 once the slider's object is gone, for instance after the scene switch. That lies
    // below every real reading, so a missing bar fails a comparison instead of being dereferenced.
    float Bar() {
        GameObject* bar = world->FindByName("Canvas/Slider");
        return bar ? bar->GetComponent<Slider>()->value() : -1;
    }
};

TEST_F(LoadingTest, TheGameOpensOnTheLoadingSceneWhichHandsOverToTheSill) {
    ASSERT_TRUE(world->scenes().Load(FirstSceneName()));
    EXPECT_EQ(world->activeSceneName(), "Loading");
    Step();
    EXPECT_EQ(Bar(), 0) << "the first frame shows an empty bar";
    EXPECT_EQ(world->activeSceneName(), "Loading") << "activation is held on the first frame";
    // The limit of ten frames turns a load that never completes into a failed expectation below
    // rather than an endless loop.
    for (int i = 0; i < 10 && world->activeSceneName() == "Loading"; ++i) Step();
    EXPECT_EQ(world->activeSceneName(), "Game");
    EXPECT_NE(world->FindFirst<GameManager>(), nullptr);
    EXPECT_EQ(world->FindFirst<Loading>(), nullptr) << "the loading scene went with the switch";
}

// A stand-in sill whose readying the test lets through one task at a time.
TEST_F(LoadingTest, TheSliderFollowsTheReadyingOfTheSill) {
    // Promises cannot be copied, so the preparation lambda shares ownership of the vector. This
    // also keeps the gates alive for as long as the registered lambda exists.
    auto gates = std::make_shared<std::vector<std::promise<void>>>(3);
    world->scenes().Register(
        "Game", [](World& w) { w.CreateObject("sill"); },
        [gates](ScenePreparation& p) {
            // The weights add up to 4, so opening the gates in turn brings the bar to 1/4, then
            // 2/4, then 4/4.
            const float weights[] = {1, 1, 2};
            for (std::size_t i = 0; i < 3; ++i) {
                // get_future() may be called only once per promise, so this preparation can run
                // only once per set of gates. The shared future can be copied into the job.
                std::shared_future<void> open = (*gates)[i].get_future().share();
                p.InBackground(weights[i], [open] { open.wait(); });
            }
        });
    ASSERT_TRUE(world->scenes().Load("Loading"));
    Step();
    EXPECT_EQ(Bar(), 0);
    // waits, frame by frame, for the workers to report
    auto settle = [&](float expected) {
        // Ends on the expected value, on a scene switch or after five real seconds. A timeout is
        // not reported here; the expectation after the call catches it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until && world->activeSceneName() == "Loading" &&
               Bar() < expected - 1e-4f) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(Bar(), 0) << "nothing done, nothing shown";
    (*gates)[0].set_value();
    settle(0.25f);
    EXPECT_FLOAT_EQ(Bar(), 0.25f) << "a quarter of the weight: the bar runs the whole way to the ready load";
    (*gates)[1].set_value();
    settle(0.5f);
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    EXPECT_EQ(world->activeSceneName(), "Loading");
    (*gates)[2].set_value();
    // The bar never gets as far as 2, so this wait ends with the scene switch or the deadline.
    settle(2);
    for (int i = 0; i < 60 && world->activeSceneName() == "Loading"; ++i) Step();
    EXPECT_EQ(world->activeSceneName(), "Game");
    EXPECT_NE(world->FindByName("sill"), nullptr);
}

// A quick load never shows the screen: its cover stays until the sill takes over. A slow one
// uncovers it after 0.3 s; once ready the bar stands full, the cover fades back, and only then
// does the sill come in.
TEST_F(LoadingTest, OnlyASlowLoadIsSeenAndItLeavesWithAFullBarAndAFade) {
    // A missing cover reads as -1, which would pull leastCover below both values accepted at the
    // end.
    const auto coverAlpha = [&] {
        GameObject* cover = world->FindByName("Canvas/cover");
        return cover ? cover->GetComponent<Image>()->color.a : -1.0f;
    };
    // The two times lie on either side of Loading::kShowAfter, so one pass takes the quick branch
    // below and the other the slow one.
    for (const double readyAfter : {0.1, 0.8}) {
        SCOPED_TRACE(readyAfter);
        auto gate = std::make_shared<std::promise<void>>();
        std::shared_future<void> open = gate->get_future().share();
        world->scenes().Register(
            "Game", [](World& w) { w.CreateObject("sill"); },
            [open](ScenePreparation& p) { p.InBackground(1, [open] { open.wait(); }); });
        ASSERT_TRUE(world->scenes().Load("Loading"));
        double t = 0;
        float leastCover = 1;
        float barAtHandOver = -1;
        bool opened = false;
        while (world->activeSceneName() == "Loading" && t < 3) {
            // The flag matters because a second set_value() on the same promise throws.
            if (!opened && t >= readyAfter) {
                gate->set_value();
                opened = true;
            }
            // Both values are read before the step, since the step that switches scenes also
            // removes the cover and the slider. At the switch they still describe the last loading
            // frame.
            const float cover = coverAlpha();
            const float bar = Bar();
            if (t < Loading::kShowAfter - 0.02) {
                EXPECT_EQ(cover, 1.0f) << "covered at " << t;
            }
            leastCover = std::min(leastCover, cover);
            Step();
            t += kFrame;
            if (world->activeSceneName() == "Game") {
                EXPECT_EQ(cover, 1.0f) << "the last frame of the loading screen is covered again";
                barAtHandOver = bar;
            }
            // the worker reports on its own time, as it would between real frames
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(world->activeSceneName(), "Game");
        if (readyAfter < Loading::kShowAfter) {
            EXPECT_EQ(leastCover, 1.0f) << "never seen";
            EXPECT_LT(t, Loading::kShowAfter);
        } else {
            EXPECT_EQ(leastCover, 0.0f) << "seen";
            EXPECT_FLOAT_EQ(barAtHandOver, 1.0f);
            // The hand-over may not come before the work is ready, the full bar has been held and
            // the cover has faded back; 0.05 s of slack absorbs the frame grid.
            EXPECT_GE(t, readyAfter + Loading::kFullHold + Loading::kCover - 0.05);
        }
        // If the scene changed or time ran out before the gate opened, the worker would still be
        // blocked on it.
        if (!opened) gate->set_value();
    }
}

TEST_F(LoadingTest, ItsOwnCactiStartASecondInWithoutAPair) {
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    world->scenes().Register("Game", [](World&) {}, [open](ScenePreparation& p) { p.InBackground(1, [open] { open.wait(); }); });
    ASSERT_TRUE(world->scenes().Load("Loading"));
    Step();
    Waiting& wait = *Waiting::Instance();
    EXPECT_TRUE(wait.wait);
    EXPECT_TRUE(wait.SaboList.empty()) << "shown as built: no pair at once";
    // With the step above this makes 59 frames, about 0.98 s at 60 frames a second. The three
    // further steps reach 62 frames, about 1.03 s, and so cross the one-second mark.
    for (int i = 0; i < 58; ++i) Step();
    EXPECT_TRUE(wait.SaboList.empty());
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(wait.SaboList.size(), 1u) << "the first one, a second after the start";
    // Releases the worker, which has been blocked since the load began.
    gate.set_value();
}

}  // namespace
}  // namespace madobe
