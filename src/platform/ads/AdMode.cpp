/*
 * Maps ad modes to names and back through one table, so the two directions agree. Parsing needs an
 * exact match, case included; other text gives nullopt.
 */
#include "platform/ads/AdMode.hpp"

namespace madobe {

namespace {
struct Named {
    AdMode mode;
    const char* name;
};
constexpr Named kModes[] = {
    {AdMode::Fill, "fill"},
    {AdMode::NoFill, "no-fill"},
    {AdMode::FailShow, "fail-show"},
    {AdMode::Silent, "silent"},
};
}  // namespace

std::optional<AdMode> ParseAdMode(std::string_view text) {
    for (const Named& m : kModes) {
        if (text == m.name) return m.mode;
    }
    return std::nullopt;
}

const char* AdModeName(AdMode mode) {
    for (const Named& m : kModes) {
        if (m.mode == mode) return m.name;
    }
    // Reached only by a mode that the table lacks.
    return "fill";
}

}  // namespace madobe
