/*
 * Sends Esc key presses into the running Game scene and checks that each one closes just the
 * topmost thing that is open. The fixture starts a game with some money, and the test then stacks
 * the menu board, the sowing panel and a message before pressing Esc four times. The order of
 * closing is message, panel, board, and a further press does nothing.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "core/GameLayout.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "platform/input/SdlInput.hpp"
#include "support/GameTest.hpp"

namespace madobe {
namespace {

// Esc on the keyboard, as SDL delivers it, in the real Game scene.
class EscapeKeyTest : public GameTest {
protected:
    // The store is filled before StartGame(), since the scene takes its saved values as it starts.
    void SetUp() override {
        GameTest::SetUp();
        PlayedBefore();
        store().SetInt("MONEY", 300);
        StartGame();
        Wait(0.1);
    }
    // Goes through SdlInput rather than calling a controller, so the key mapping is covered too.
    // The half second lets a message finish shrinking, but the board needs the longer waits in the
    // test.
    void Escape() {
        SdlInput input(*world);
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_ESCAPE;
        input.Handle(e);
        Wait(0.5);
    }
    // False both for a path that is not found and for an object hidden by an inactive parent.
    bool Shown(const char* path) {
        const GameObject* obj = Find(path);
        return obj && obj->activeInHierarchy();
    }
    float MenuY() { return Find("Canvas/menuboad")->transform().localPosition.y; }
};

TEST_F(EscapeKeyTest, ClosesTheDialogThenThePanelThenTheBoardAndThenNothing) {
    ASSERT_TRUE(Tap("Canvas/menu"));
    Wait(1.1);
    ASSERT_TRUE(Tap("Canvas/menuboad/sow"));
    Wait(0.2);
    ASSERT_TRUE(Shown("Canvas/tanemaki"));
    message().MessagePrint("おしらせ", "テスト");
    Wait(0.4);
    ASSERT_TRUE(message().all->activeSelf());

    Escape();
    EXPECT_FALSE(message().all->activeSelf()) << "the dialog on top goes first";
    EXPECT_TRUE(Shown("Canvas/tanemaki"));
    Escape();
    EXPECT_FALSE(Shown("Canvas/tanemaki"));
    // The panel closed but the board must not have moved; one press may not close two layers.
    EXPECT_FLOAT_EQ(MenuY(), GameLayout::kMenuOpenY) << "the board waits for its own turn";
    Escape();
    Wait(1.0);
    EXPECT_FLOAT_EQ(MenuY(), 1178);
    Escape();
    Wait(1.0);
    EXPECT_FLOAT_EQ(MenuY(), 1178) << "a closed board is not opened again";
}

}  // namespace
}  // namespace madobe
