#include "support/SaveRanges.hpp"

namespace madobe {

std::string SaveRanges::Check(const GameManager&) { return {}; }

std::string SaveRanges::CheckStore(const KeyValueStore&) { return {}; }

}  // namespace madobe
