#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace madobe {

// A value with its SQLite type: INTEGER, REAL or TEXT. NULL and BLOB, which the game never
// writes, load as monostate and read as missing for every type.
using StoredValue = std::variant<std::monostate, std::int64_t, double, std::string>;

}  // namespace madobe
