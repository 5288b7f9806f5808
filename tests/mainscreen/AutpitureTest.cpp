/*
 * Checks that an Autpiture component gets its object destroyed once the object is wholly out of
 * view. The fixture opens a headless 540 x 960 device, builds a world with a 1080 x 1920 canvas
 * and attaches the renderer, so that stepping a frame also draws it. Coin() makes a small UI
 * picture carrying the component, and the test moves two of them and compares their fates over the
 * next frames.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mainscreen/Autpiture.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/Ref.hpp"
#include "platform/object/World.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/ui/Image.hpp"

namespace madobe {
namespace {

// Leaving the view is told by the renderer, so these frames are drawn on a headless surface.
class AutpitureTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_Init(SDL_INIT_EVENTS);
        TTF_Init();
        std::string error;
        ASSERT_TRUE(device.OpenHeadless(540, 960, error)) << error;
        world = std::make_unique<World>();
        world->camera().SetCanvas({1080, 1920});
        ASSERT_TRUE(world->System<Renderer>().Attach(device, "", error)) << error;
    }
    void TearDown() override {
        // The world goes while SDL and SDL_ttf are still up, so whatever its systems release is
        // released before the libraries shut down.
        world.reset();
        TTF_Quit();
        SDL_Quit();
    }

    GameObject& Coin(const std::string& name, Vec2 at) {
        GameObject& obj = world->CreateUIObject(name);
        auto& rect = static_cast<RectTransform&>(obj.transform());
        rect.localPosition = {at.x, at.y, 0};
        rect.sizeDelta = {40, 40};
        obj.AddComponent<Image>();
        obj.AddComponent<Autpiture>();
        return obj;
    }
    void Frame() { world->Step(1.0 / 60); }

    RenderDevice device;
    std::unique_ptr<World> world;
};

TEST_F(AutpitureTest, DestroyedInTheFrameItLeavesTheView) {
    Ref<GameObject> leaving(Coin("leaving", {0, 0}));
    Ref<GameObject> edge(Coin("edge", {0, 0}));
    // Both coins are drawn in view once, so the move below is a real change from seen to unseen.
    Frame();
    leaving->transform().localPosition = {0, -1100, 0};  // wholly below the canvas
    // The canvas reaches down to y = -960. A coin 40 high at -970 spans -990 to -950, so 10 units
    // still show, while the one at -1100 ends at -1080.
    edge->transform().localPosition = {0, -970, 0};      // its top still on screen
    Frame();
    // Destruction is in two stages: the object is only marked in the frame it leaves, so the Ref
    // still resolves here and turns empty after the next step.
    ASSERT_TRUE(leaving);
    EXPECT_TRUE(leaving->destroyPending());
    EXPECT_FALSE(edge->destroyPending());
    Frame();
    EXPECT_FALSE(leaving);
    EXPECT_TRUE(edge);
}

}  // namespace
}  // namespace madobe
