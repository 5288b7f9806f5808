/*
 * Drives the UI through real SDL events: helpers push them onto SDL's queue, input.Poll() takes
 * them off for the world, and screen.Frame() steps it. Tests then read click counters, button
 * state or scale. Positions are given in canvas units and converted through the current world's
 * camera, so a frame has to run before the first event is made.
 */
#include <gtest/gtest.h>

#include "HeadlessScreen.hpp"
#include "platform/input/SdlInput.hpp"
#include "platform/object/Camera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/HitTestFilter.hpp"
#include "scenes/SceneKit.hpp"
#include "scenes/ShowcaseScene.hpp"

namespace madobe {
namespace {

// Rejects every point, like a mask over a transparent pixel.
class RejectAll : public Component, public HitTestFilter {
public:
    bool IsRaycastLocationValid(Vec2, const Camera&) override { return false; }
};

// On-screen pixel of a canvas point on the 540 x 960 window.
SDL_Point At(Vec2 canvas) {
    // The window is half the canvas size, so canvas (50, 0) becomes pixel (270 + 25, 480) = (295,
    // 480).
    const Vec2 p = World::Current().camera().WorldToScreenPoint(canvas);
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

void PushMouse(Uint32 type, SDL_Point p) {
    SDL_Event e{};
    e.type = type;
    // motion and button share storage in the SDL_Event union, so just the one that belongs to the
    // type is filled in.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = p.x;
        e.motion.y = p.y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = p.x;
        e.button.y = p.y;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { screen.Frame(); }  // sets the camera to the window
    void Click(Vec2 canvas) {
        // The pointer moves to the spot before pressing, as a real mouse would. All three events
        // wait in the queue until the Poll below.
        PushMouse(SDL_MOUSEMOTION, At(canvas));
        PushMouse(SDL_MOUSEBUTTONDOWN, At(canvas));
        PushMouse(SDL_MOUSEBUTTONUP, At(canvas));
        input.Poll();
        screen.Frame();
    }
    Button& MakeButton(const char* name, Vec2 at, int& clicks) {
        Image& img = SceneKit::Fill(name, nullptr, Color::White(), at, {300, 300});
        Button& b = img.gameObject().AddComponent<Button>();
        // The listener keeps a reference to the caller's counter, which has to live as long as the
        // button can be clicked.
        b.onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    HeadlessScreen screen{540, 960};
    // Declared after screen because it is built from that screen's world; it is also destroyed
    // before it.
    SdlInput input{screen.world()};
};

TEST_F(InputTest, TheTopMostImageInDrawOrderTakesTheClick) {
    int back = 0, front = 0;
    MakeButton("back", {0, 0}, back);
    MakeButton("front", {100, 0}, front);
    // back covers x -150..150 and front -50..250, so 50 lies in both and -120 in back alone.
    Click({50, 0});  // where both overlap: the later sibling is drawn on top
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    Click({-120, 0});  // only the back one is there
    EXPECT_EQ(back, 1);
    Click({400, 700});  // nothing there
    EXPECT_EQ(front + back, 2);
}

TEST_F(InputTest, AHitTestFilterLetsTheClickPassToTheImageBehind) {
    int back = 0, front = 0;
    MakeButton("back", {0, 0}, back);
    Button& top = MakeButton("front", {100, 0}, front);
    RejectAll& mask = top.gameObject().AddComponent<RejectAll>();
    Click({50, 0});
    EXPECT_EQ(front, 0);
    EXPECT_EQ(back, 1);
    screen.world().Destroy(mask);
    screen.Frame();
    Click({50, 0});
    EXPECT_EQ(front, 1) << "without the filter the front image is hit again";
}

TEST_F(InputTest, ShowcaseButtonGrowsUnderThePointerAndCountsClicks) {
    // If the scene is already known the first Load is enough. Otherwise the comma expression
    // registers it and its value is that of the second Load.
    ASSERT_TRUE(screen.world().scenes().Load("Showcase") ||
                (screen.world().scenes().Register("Showcase", ShowcaseScene::Build),
                 screen.world().scenes().Load("Showcase")));
    screen.Frame();
    GameObject* button = screen.world().FindByName("Canvas/button");
    ASSERT_TRUE(button);
    const Vec3 at = button->transform().position();
    PushMouse(SDL_MOUSEMOTION, At({at.x, at.y}));
    input.Poll();
    // Twenty frames are a third of a second, time for the growth to settle at 1.1.
    for (int i = 0; i < 20; ++i) screen.Frame();
    EXPECT_NEAR(button->transform().localScale.x, 1.1f, 1e-3);
    Click({at.x, at.y});
    GameObject* count = screen.world().FindByName("Canvas/board/count");
    ASSERT_TRUE(count);
    EXPECT_NE(count->GetComponent<Text>()->text.find("1"), std::string::npos);
    // Moves the pointer off the button, which has to shrink back to its normal size.
    PushMouse(SDL_MOUSEMOTION, At({0, 900}));
    input.Poll();
    for (int i = 0; i < 20; ++i) screen.Frame();
    EXPECT_NEAR(button->transform().localScale.x, 1.0f, 1e-3);
}

// Counts the calls it gets when its object's drawn rect leaves the screen.
class Watcher : public Component {
public:
    int invisible = 0;

protected:
    void OnBecameInvisible() override { ++invisible; }
};

TEST_F(InputTest, LeavingTheScreenGivesOneVisibilityLostCall) {
    Image& img = SceneKit::Fill("drop", nullptr, Color::White(), {0, 0}, {40, 40});
    Watcher& w = img.gameObject().AddComponent<Watcher>();
    screen.Frame();
    // The box is 40 tall and spans y -920..-880 here, while the canvas ends at -960. At -1100 it
    // spans -1120..-1080 and is past that edge.
    img.transform().localPosition = {0, -900, 0};
    screen.Frame();
    EXPECT_EQ(w.invisible, 0) << "still partly on screen";
    img.transform().localPosition = {0, -1100, 0};
    screen.Frame();
    // One more frame outside, to show that the call marks the moment of leaving and is not
    // repeated.
    screen.Frame();
    EXPECT_EQ(w.invisible, 1);
}

}  // namespace
}  // namespace madobe

namespace madobe {
namespace {

void PushFinger(Uint32 type, Vec2 canvas) {
    // finger positions are fractions of the window
    const Vec2 p = World::Current().camera().WorldToScreenPoint(canvas);
    SDL_Event e{};
    e.type = type;
    // Down and up carry the same finger id, so they belong to one touch.
    e.tfinger.fingerId = 3;
    // Canvas (10, 10) is pixel (275, 475), sent as 275 / 540 = 0.509 and 475 / 960 = 0.495.
    e.tfinger.x = p.x / World::Current().camera().windowWidth();
    e.tfinger.y = p.y / World::Current().camera().windowHeight();
    SDL_PushEvent(&e);
}

TEST_F(InputTest, ATouchTapClicksLikeTheMouseAndLeavesNoHoverBehind) {
    int taps = 0;
    Button& b = MakeButton("button", {0, 0}, taps);
    PushFinger(SDL_FINGERDOWN, {10, 10});
    PushFinger(SDL_FINGERUP, {10, 10});
    input.Poll();
    screen.Frame();
    EXPECT_EQ(taps, 1);
    EXPECT_NE(b.state(), ButtonState::Highlighted) << "a lifted finger hovers over nothing";
}

}  // namespace
}  // namespace madobe
