#pragma once

#include "core/Catalogue.hpp"

namespace madobe {

// The pot (鉢植え, "potted") catalogue: row k of the first sheet is pot number k.
struct potted : Catalogue<ListedRow> {};

}  // namespace madobe
