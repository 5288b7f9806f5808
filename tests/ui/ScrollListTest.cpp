/*
 * Checks a masked scrolling list from layout through to input. The fixture builds a view, a list
 * and a column of button rows, then runs a frame. The tests send pointer and wheel events in
 * canvas coordinates, step the world, and read back either the list's local y or the row found
 * under a point. Scrolling moves the list upwards inside a view that stays put, so a larger y
 * means further down the list.
 */
#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"

namespace madobe {
namespace {

// A 400-tall masked view holding a list of six 100-tall rows, 10 apart, each a button.
class ScrollListTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image& v = MakeImage("view", {0, 0}, {300, 400});
        v.color = {1, 1, 1, 0};
        v.gameObject().AddComponent<RectMask>();
        view = &v.gameObject();
        list = &world.CreateUIObject("list", &v.transform());
        auto& rect = static_cast<RectTransform&>(list->transform());
        rect.sizeDelta = {300, 400};
        auto& layout = list->AddComponent<VerticalLayoutGroup>();
        layout.spacing = 10;
        // Each listener captures i by value and so keeps its own row number. Capturing i by
        // reference would leave it dangling once the loop ends.
        for (int i = 0; i < 6; ++i) {
            Image& row = MakeImage("row" + std::to_string(i), {0, 0}, {280, 100}, &list->transform());
            row.gameObject().AddComponent<Button>().onClick.AddListener([this, i] { clicked = i; });
        }
        scroll = &v.gameObject().AddComponent<ScrollRect>();
        scroll->content = rect;
        Step();
    }
    RectTransform& ListRect() { return static_cast<RectTransform&>(list->transform()); }
    GameObject* view = nullptr;
    GameObject* list = nullptr;
    ScrollRect* scroll = nullptr;
    // Stays -1 until a row is clicked, which lets a test tell "no click" from a click on row 0.
    int clicked = -1;
};

TEST_F(ScrollListTest, RowsStackFromTheTopAndTheListIsAsTallAsThem) {
    // 600 of rows and 50 of gaps make 650, replacing the 400 given in SetUp. The view shows 400 of
    // that, so 250 is left to scroll.
    EXPECT_FLOAT_EQ(ListRect().sizeDelta.y, 6 * 100 + 5 * 10);
    // the list's top rests at the view's top, so row 0 sits just under it
    EXPECT_EQ(TopName({0, 150}), "row0");
    EXPECT_EQ(TopName({0, 40}), "row1");
    EXPECT_FLOAT_EQ(scroll->MaxOffset(), 650 - 400);
}

TEST_F(ScrollListTest, RowsOutsideTheMaskCannotBeHitAndADragScrollsWithoutClicking) {
    // Row centres start at 150 and go down by 110, so row 4 is centred at -290 and spans -240 to
    // -340. The point is inside the row but below the view's edge at -200.
    EXPECT_EQ(TopName({0, -260}), "(none)") << "row 4 lies below the view, masked";
    Down({0, -150});
    // Ten moves of 20 carry the pointer from -150 to 50, scrolling by 200. Row 4's centre goes
    // from -290 to -90, which puts it under the point probed below.
    for (int i = 1; i <= 10; ++i) {
        Move({0, -150.0f + i * 20});
        Step();
    }
    Step();  // held still, so letting go does not fling
    Step();
    Up({0, 50});
    Step();
    EXPECT_EQ(clicked, -1) << "a drag is not a click";
    EXPECT_EQ(TopName({0, -100}), "row4") << "scrolled up by 200";
    Tap({0, -100});
    EXPECT_EQ(clicked, 4);
    // dragging far past the end stops at it
    Down({0, -150});
    for (int i = 1; i <= 10; ++i) {
        Move({0, -150.0f + i * 60});
        Step();
    }
    Up({0, 450});
    for (int i = 0; i < 30; ++i) Step();
    // The list's centre when nothing is scrolled: the view's top at 200 less half of the list's
    // 650, so -125. At the far end it is -125 + 250 = 125.
    const float rest = 200 - 650 / 2.0f;
    EXPECT_FLOAT_EQ(ListRect().localPosition.y, rest + scroll->MaxOffset());
}

TEST_F(ScrollListTest, TheWheelScrollsANotchAtATimeAndStopsAtTheEnds) {
    const float rest = 200 - 650 / 2.0f;
    events().PointerScroll(-1, Screen({0, 0}), {0, -1});  // a notch down, toward the player
    Step();
    EXPECT_FLOAT_EQ(ListRect().localPosition.y, rest + scroll->wheelStep);
    EXPECT_EQ(clicked, -1) << "a scroll is not a click";
    events().PointerScroll(-1, Screen({0, 0}), {0, -5});
    Step();
    EXPECT_FLOAT_EQ(ListRect().localPosition.y, rest + scroll->MaxOffset());
    events().PointerScroll(-1, Screen({0, 0}), {0, 1});
    Step();
    EXPECT_FLOAT_EQ(ListRect().localPosition.y, rest + scroll->MaxOffset() - scroll->wheelStep);
    events().PointerScroll(-1, Screen({0, 300}), {0, 9});  // outside the view: nothing scrolls
    Step();
    EXPECT_FLOAT_EQ(ListRect().localPosition.y, rest + scroll->MaxOffset() - scroll->wheelStep);
    events().PointerScroll(-1, Screen({0, 0}), {0, 9});
    Step();
    EXPECT_FLOAT_EQ(ListRect().localPosition.y, rest);
}

}  // namespace
}  // namespace madobe
