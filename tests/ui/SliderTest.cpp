#include <vector>

#include "platform/ui/Slider.hpp"
#include "ui/UiFixture.hpp"

namespace madobe {
namespace {

// A 400 x 40 bar at the canvas centre: background, a fill area with its fill, a handle area
// with its handle, laid out as a loading bar would be.
class SliderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image& background = MakeImage("slider", {0, 0}, {400, 40});
        slider = background.gameObject().AddComponent<Slider>();
        Transform& root = background.transform();
        RectTransform& fillArea = *MakeImage("fill area", {0, 0}, {400, 40}, &root).rectTransform();
        fill = MakeImage("fill", {0, 0}, {0, 0}, &fillArea).rectTransform();
        fill->pivot = {0, 0.5f};
        fill->anchorMin = {0, 0};
        fill->anchorMax = {0, 1};
        RectTransform& handleArea = *MakeImage("handle area", {0, 0}, {400, 40}, &root).rectTransform();
        handle = MakeImage("handle", {0, 0}, {20, 40}, &handleArea).rectTransform();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
        Step();  // the first frame places the fill and handle for the starting value
    }

    float WorldX(RectTransform& rect, float localX) { return rect.WorldMatrix().Apply({localX, 0}).x; }

    Ref<Slider> slider;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedRoundedAndReportedOnChange) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},   {0, 1, false, 7, 1},
        {0, 10, true, 3.4f, 3},      {0, 10, true, 3.6f, 4}, {5, 10, false, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValueWithoutNotify(c.min);
        changes.clear();
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected);
        EXPECT_EQ(changes.size(), c.expected == c.min ? 0u : 1u);
        slider->SetValue(c.set);  // the same value again reports nothing
        EXPECT_EQ(changes.size(), c.expected == c.min ? 0u : 1u);
    }
    // a narrower range pulls the value in
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetValue(8);
    slider->SetMaxValue(6);
    EXPECT_FLOAT_EQ(slider->value(), 6);
}

TEST_F(SliderTest, FillStretchesFromTheLeftEdgeAndHandleSitsAtTheValue) {
    const float values[] = {0, 0.25f, 1};
    for (float v : values) {
        SCOPED_TRACE(v);
        slider->SetValue(v);
        EXPECT_FLOAT_EQ(fill->anchorMax.x, v);
        EXPECT_FLOAT_EQ(fill->size().x, 400 * v);
        EXPECT_FLOAT_EQ(WorldX(*fill, fill->rectMin().x), -200);
        EXPECT_FLOAT_EQ(WorldX(*fill, fill->rectMin().x + fill->size().x), -200 + 400 * v);
        EXPECT_FLOAT_EQ(WorldX(*handle, 0), -200 + 400 * v);
    }
}

TEST_F(SliderTest, PressAndDragSetTheValueWhileInteractable) {
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    Down({-160, 0});  // a tenth of the way along
    Move({100, 10});  // three quarters: 7.5 rounds to 8
    Move({400, 0});   // past the end
    Up({400, 0});
    Step();
    EXPECT_EQ(changes, (std::vector<float>{1, 8, 10}));

    slider->interactable = false;
    changes.clear();
    Down({-160, 0});
    Move({0, 0});
    Up({0, 0});
    Step();
    EXPECT_TRUE(changes.empty());
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

}  // namespace
}  // namespace madobe
