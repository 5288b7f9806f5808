#pragma once

#include <optional>
#include <string_view>

namespace madobe {

// How the local advert service answers every request.
enum class AdMode {
    Fill,      // loads, shows, closes
    NoFill,    // fails to load
    FailShow,  // loads, then fails to show
    Silent,    // never answers a load
};

// "fill", "no-fill", "fail-show", "silent"
std::optional<AdMode> ParseAdMode(std::string_view text);
const char* AdModeName(AdMode mode);

}  // namespace madobe
