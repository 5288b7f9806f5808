/*
 * Checks which close button a cancel press picks as buttons are hidden, disabled or moved into
 * view. Close builds buttons that put their name in pressed, and each PressTopMost call must add
 * one name or return false.
 */
#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CancelButton.hpp"

namespace madobe {
namespace {

class CancelButtonTest : public UiTest {
protected:
    // a close button that records its presses
    GameObject& Close(const std::string& name, Vec2 at, Transform* parent = nullptr) {
        Image& img = MakeImage(name, at, {80, 80}, parent);
        img.gameObject().AddComponent<Button>().onClick.AddListener([this, name] { pressed.push_back(name); });
        img.gameObject().AddComponent<CancelButton>();
        return img.gameObject();
    }
    std::vector<std::string> pressed;
};

TEST_F(CancelButtonTest, EscPressesTheTopMostShownCloseOnly) {
    GameObject& board = world.CreateUIObject("board");
    // The close ends up at y = 1178 + 134 = 1312, beyond the canvas's top edge at 960.
    board.transform().localPosition = {0, 1178, 0};  // slid out above the window
    Close("menu_close", {0, 134}, &board.transform());
    Close("panel_close", {440, 730});
    GameObject& dialog = Close("dialog_close", {400, 280});
    MakeImage("plain", {0, 0}, {80, 80}).gameObject().AddComponent<Button>();  // not a close: never pressed
    Step();

    ASSERT_TRUE(CancelButton::PressTopMost(world));
    EXPECT_EQ(pressed, std::vector<std::string>({"dialog_close"}));

    dialog.SetActive(false);
    ASSERT_TRUE(CancelButton::PressTopMost(world));
    EXPECT_EQ(pressed.back(), "panel_close");

    // A close that cannot be pressed is passed over and does not stop the search.
    world.FindByName("panel_close")->GetComponent<Button>()->SetInteractable(false);
    EXPECT_FALSE(CancelButton::PressTopMost(world)) << "the board's close is off screen";
    // Now at 743 + 134 = 877, and with a half height of 40 it fits below 960.
    board.transform().localPosition = {0, 743, 0};
    ASSERT_TRUE(CancelButton::PressTopMost(world));
    EXPECT_EQ(pressed.back(), "menu_close");
    // The call that returned false pressed nothing.
    EXPECT_EQ(pressed.size(), 3u);
}

}  // namespace
}  // namespace madobe
