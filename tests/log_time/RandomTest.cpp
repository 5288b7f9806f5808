/*
 * Checks the random source through its seed, its integer and float ranges and its unit value. Each
 * test seeds the shared generator first, so its draws repeat from run to run and a failure can be
 * reproduced. The range tests draw many times and look at which values, or how much of the range,
 * came out.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "platform/random/Random.hpp"

namespace madobe {
namespace {

constexpr int Draws = 20'000;

TEST(Random, SameSeedSameDraws) {
    // Mixes the three kinds of draw, so the seed has to fix the whole interleaved sequence and not
    // just one kind.
    auto draw = [] {
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(Random::Range(0, 1000));
            out.push_back(Random::Range(-3.0f, 8.0f));
            out.push_back(Random::Value());
        }
        return out;
    };
    Random::Seed(42);
    const auto first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    Random::Seed(43);
    EXPECT_NE(draw(), first);
}

TEST(Random, IntRangeCoversAToBMinusOne) {
    struct Case {
        int a, b;
        std::set<int> values;  // every value that must come out, and nothing else
    };
    // The upper bound is left out, so {5, 6} can only give 5. When the range is empty or reversed,
    // the lower argument comes back: {5, 5} gives 5 and {7, 3} gives 7.
    const Case cases[] = {
        {0, 3, {0, 1, 2}}, {-2, 2, {-2, -1, 0, 1}}, {5, 6, {5}}, {5, 5, {5}}, {7, 3, {7}},
    };
    Random::Seed(1);
    for (const Case& c : cases) {
        std::set<int> seen;
        // With at most four possible values, 20,000 draws leave practically no chance of missing
        // one.
        for (int i = 0; i < Draws; ++i) seen.insert(Random::Range(c.a, c.b));
        EXPECT_EQ(seen, c.values) << c.a << ".." << c.b;
    }
    for (int i = 0; i < 1000; ++i) {
        // This span is 2^32 - 1, too large for an int, so a width computed in int would overflow.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(Random, FloatRangeIsClosedAndTakesEitherOrder) {
    struct Case {
        float a, b;
    };
    const Case cases[] = {{0.0f, 1.0f}, {200.0f, -45.0f}, {-45.0f, 200.0f}, {-1.5f, -0.5f}};
    Random::Seed(2);
    for (const Case& c : cases) {
        const float low = std::fmin(c.a, c.b), high = std::fmax(c.a, c.b);
        // Each starts at the opposite end, so the first draw replaces it unless it lies on that
        // end.
        float least = high, most = low;
        for (int i = 0; i < Draws; ++i) {
            const float v = Random::Range(c.a, c.b);
            ASSERT_GE(v, low);
            ASSERT_LE(v, high);
            least = std::fmin(least, v);
            most = std::fmax(most, v);
        }
        // Both ends of the range are reached, whichever bound comes first.
        const float near = (high - low) * 0.01f;
        // Within 1% counts as reached: for 200 and -45 that is 2.45 from either end.
        EXPECT_LT(least, low + near) << c.a << ", " << c.b;
        EXPECT_GT(most, high - near) << c.a << ", " << c.b;
    }
}

TEST(Random, FloatRangeReturnsTheUpperBoundToo) {
    // Between two neighbouring floats a half-open draw would never give the upper one.
    Random::Seed(3);
    // No float lies between these two, so a draw can only give one or the other, and 200 draws
    // should show both.
    const float low = 1.0f, high = std::nextafter(1.0f, 2.0f);
    for (const auto& [a, b] : {std::pair{low, high}, std::pair{high, low}}) {
        std::set<float> seen;
        for (int i = 0; i < 200; ++i) seen.insert(Random::Range(a, b));
        EXPECT_EQ(seen, (std::set<float>{low, high}));
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, ValueStaysInUnitRange) {
    Random::Seed(4);
    int low = 0, high = 0;
    for (int i = 0; i < Draws; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        (v < 0.5f ? low : high)++;
    }
    // Each half must get more than 9,000 of the 20,000 draws, which is loose enough for chance but
    // catches a clear bias.
    EXPECT_GT(low, Draws * 45 / 100);
    EXPECT_GT(high, Draws * 45 / 100);
}

}  // namespace
}  // namespace madobe
