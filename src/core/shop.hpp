#pragma once

#include <string>

#include "core/Catalogue.hpp"

namespace madobe {

struct ShopRow : ListedRow {
    std::string print;  // an authoring tag; the game never reads it
};

// The shop catalogue: row k of the first sheet is item slot k (row 0, the basic soil, is never sold).
struct shop : Catalogue<ShopRow> {};

}  // namespace madobe
