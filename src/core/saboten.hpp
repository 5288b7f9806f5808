#pragma once

#include <string>

#include "core/Catalogue.hpp"

namespace madobe {

// A cactus kind, row k of the cactus catalogue.
struct SabotenRow {
    int id = 0;
    std::string name;
    int sell_money = 0;  // yen per unit of size
    int buy_money = 0;   // seed price
    std::string text;
    std::string name_en, text_en;  // the English columns; empty reads the Japanese
    int kobuki = 0;  // 子吹き, offshoots: love needed before the cactus flowers and may put them out
    int soil = 0;    // item slot 0-4 that makes the kind sowable
    int speed = 0;   // seconds per growth step once the sprout is a cactus
};

// The cactus (サボテン saboten) catalogue: row k of the first sheet is cactus kind k.
struct saboten : Catalogue<SabotenRow> {};

}  // namespace madobe
