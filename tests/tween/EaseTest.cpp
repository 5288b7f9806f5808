/*
 * Checks the easing curves in two ways: against hand-worked values at chosen points, within a
 * tolerance, and for exact values at both ends. The second test walks the enum itself, so it does
 * not depend on the table.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/Ease.hpp"

namespace madobe {
namespace {

// One row of the table; the name only serves to identify a failing row.
struct EaseCase {
    const char* name;
    Ease ease;
    float t;
    double expected;  // worked out by hand from the curve's definition
};

// Points where the curves give round numbers, one or more per family and per branch.
const EaseCase kCases[] = {
    {"Linear", Ease::Linear, 0.3f, 0.3},
    {"InQuad", Ease::InQuad, 0.5f, 0.25},
    {"OutQuad", Ease::OutQuad, 0.5f, 0.75},
    {"OutQuad", Ease::OutQuad, 0.25f, 0.4375},
    {"InOutQuad first half", Ease::InOutQuad, 0.25f, 0.125},
    {"InOutQuad second half", Ease::InOutQuad, 0.75f, 0.875},
    {"InCubic", Ease::InCubic, 0.5f, 0.125},
    {"OutCubic", Ease::OutCubic, 0.5f, 0.875},
    {"InOutCubic first half", Ease::InOutCubic, 0.25f, 0.0625},
    {"InOutCubic second half", Ease::InOutCubic, 0.75f, 0.9375},
    {"InSine", Ease::InSine, 0.5f, 0.2928932},    // 1 - cos 45°
    {"OutSine", Ease::OutSine, 0.5f, 0.7071068},  // sin 45°
    {"InOutSine", Ease::InOutSine, 0.25f, 0.1464466},
    {"InOutSine middle", Ease::InOutSine, 0.5f, 0.5},
    // 2.70158 * 0.125 - 1.70158 * 0.25
    {"InBack dips below 0", Ease::InBack, 0.5f, -0.0876975},
    {"OutBack overshoots 1", Ease::OutBack, 0.5f, 1.0876975},
    // c = 1.70158 * 1.525 = 2.5949095; (0.5^2 * (3.5949095 * 0.5 - c)) / 2
    {"InOutBack first half", Ease::InOutBack, 0.25f, -0.0996818},
    {"InOutBack second half", Ease::InOutBack, 0.75f, 1.0996818},
    // 2^-1 * sin(0.25 * 120°) + 1 and 2^-4 * sin(3.25 * 120°) + 1
    {"OutElastic first swing", Ease::OutElastic, 0.1f, 1.25},
    {"OutElastic later swing", Ease::OutElastic, 0.4f, 1.03125},
    {"InElastic", Ease::InElastic, 0.9f, -0.25},
    // 7.5625 t^2 on the first arc, then arcs peaking at 0.75, 0.9375, 0.984375 below 1
    {"OutBounce first arc", Ease::OutBounce, 0.2f, 0.3025},
    {"OutBounce second arc", Ease::OutBounce, 0.5f, 0.765625},
    {"OutBounce third arc", Ease::OutBounce, 0.8f, 0.94},
    {"OutBounce last arc", Ease::OutBounce, 0.95f, 0.98453125},
    {"InBounce", Ease::InBounce, 0.5f, 0.234375},
    {"InOutBounce first half", Ease::InOutBounce, 0.25f, 0.1171875},
    {"InOutBounce second half", Ease::InOutBounce, 0.9f, 0.97},
};

TEST(EaseTest, CurvesGiveTheirValuesAtChosenPoints) {
    for (const EaseCase& c : kCases) {
        // The tolerance covers rounded expectations and times such as 0.3f that have no exact
        // binary form. Halved curves reuse the full ones: InOutBounce at 0.9 is (1 +
        // OutBounce(0.8)) / 2 = (1 + 0.94) / 2 = 0.97.
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << c.name << " at " << c.t;
    }
}

TEST(EaseTest, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    // Relies on the enum counting up from 0 without gaps and on InOutBounce being last; a curve
    // added after it would not be visited.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        // Exact on purpose: with a rounding error at an end, a finished tween would miss its
        // target value slightly.
        EXPECT_EQ(Evaluate(ease, 0), 0.0f) << "ease " << e;
        EXPECT_EQ(Evaluate(ease, 1), 1.0f) << "ease " << e;
        // time outside the tween is held at the ends
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << "ease " << e;
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << "ease " << e;
    }
}

}  // namespace
}  // namespace madobe
