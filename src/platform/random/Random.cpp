#include "platform/random/Random.hpp"

#include <algorithm>
#include <mutex>
#include <random>

namespace madobe {

namespace {

struct RandomState {
    std::mutex mutex;
    std::mt19937_64 engine{std::random_device{}()};
};

RandomState& State() {
    static RandomState* state = new RandomState;
    return *state;
}

// 53 random bits over their largest value, so that both 0 and 1 can come out.
double UnitClosed(std::mt19937_64& engine) {
    constexpr double largest = static_cast<double>((std::uint64_t{1} << 53) - 1);
    return static_cast<double>(engine() >> 11) / largest;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    RandomState& state = State();
    std::lock_guard lock(state.mutex);
    state.engine.seed(seed);
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    RandomState& state = State();
    std::lock_guard lock(state.mutex);
    return std::uniform_int_distribution<int>(a, b - 1)(state.engine);
}

float Random::Range(float a, float b) {
    double u = 0;
    {
        RandomState& state = State();
        std::lock_guard lock(state.mutex);
        u = UnitClosed(state.engine);
    }
    // In double, u == 1 gives b exactly; rounding to float reaches both bounds.
    const auto value = static_cast<float>(a + (static_cast<double>(b) - a) * u);
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace madobe
