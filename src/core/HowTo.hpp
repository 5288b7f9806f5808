#pragma once

#include <string>

#include "core/Catalogue.hpp"

namespace madobe {

// A how-to page: its title (tit) and its text (mess, the message).
struct HowToRow {
    int id = 0;
    std::string tit;
    std::string mess;
    std::string tit_en, mess_en;  // the English columns; empty reads the Japanese
};

// The how-to pages: row k of the first sheet is page k.
struct HowTo : Catalogue<HowToRow> {};

}  // namespace madobe
