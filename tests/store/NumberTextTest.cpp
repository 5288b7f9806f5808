// The web build's libc++ has no float charconv; its fallback must write and read the save's
// numbers exactly as std::to_chars and std::from_chars do on the desktop.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/store/NumberText.hpp"

namespace madobe {
namespace {

// The reference answer. Without a format or precision, to_chars writes the fewest digits that read
// back as the same float. It adds no terminator, so the string ends at written.ptr.
std::string StdShortest(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

TEST(NumberTextTest, ThePortableShortestFloatIsTheOneToCharsWrites) {
    // Edge values first: both zeros, 16777216 (2^24, past which a float skips integers), the
    // largest finite float, the smallest normal, the smallest subnormal and the infinities.
    std::vector<float> values = {0.0f, -0.0f, 0.3f, 0.1f, 1.0f, 2.5f, 100.0f, 1e20f, 1e-5f, 123456.7f,
                                 0.8f, 16777216.0f, 3.4028235e38f, 1.17549435e-38f, 1e-45f,
                                 std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    // A fixed seed repeats the same values on the next run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> sizes(0.0f, 40.0f);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 2000; ++i) values.push_back(sizes(random));
    for (int i = 0; i < 2000; ++i) {
        // Random bit patterns reach the tiny and huge exponents that the range 0 to 40 misses.
        // Patterns for NaN and infinity are dropped.
        const std::uint32_t b = bits(random);
        float f;
        std::memcpy(&f, &b, sizeof f);
        if (std::isfinite(f)) values.push_back(f);
    }
    for (float v : values) EXPECT_EQ(NumberText::PortableShortestFloat(v), StdShortest(v)) << v;
}

TEST(NumberTextTest, ThePortableReadDoubleTakesWhatFromCharsTakes) {
    struct Case {
        const char* text;
        std::size_t taken;  // 0: no number
        double value;
    };
    // Reading stops at the first character that cannot belong: "0.1e-3x" takes 6, and "0x10" takes
    // just the 0. Leading spaces and a plus sign are refused.
    const Case cases[] = {
        {"0.3", 3, 0.3},        {"-2.5", 4, -2.5},     {"1e5", 3, 1e5},   {"12abc", 2, 12},
        {"0.1e-3x", 6, 0.1e-3}, {"", 0, 0},            {" 1", 0, 0},      {"+1", 0, 0},
        {"0x10", 1, 0},         {"abc", 0, 0},         {".5", 2, 0.5},    {"-", 0, 0},
    };
    for (const Case& c : cases) {
        double portable = -1;
        EXPECT_EQ(NumberText::PortableReadDouble(c.text, portable), c.taken) << c.text;
        if (c.taken) {
            EXPECT_DOUBLE_EQ(portable, c.value) << c.text;
        }
        // The table is also held against from_chars itself, so a wrong expectation fails here.
        double standard = -1;
        const std::string text = c.text;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), standard);
        EXPECT_EQ(ec == std::errc() ? static_cast<std::size_t>(ptr - text.data()) : 0, c.taken) << c.text;
    }
}

}  // namespace
}  // namespace madobe
