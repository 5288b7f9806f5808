#pragma once

#include <string>
#include <vector>

namespace madobe {

// The shop catalogue: row k of the first sheet is item slot k (row 0, the basic soil, is never sold).
struct shop {
    struct Param {
        int id = 0;
        std::string name;
        int buy_money = 0;
        std::string text;
        std::string name_en, text_en;  // the English columns; empty reads the Japanese
        std::string print;  // an authoring tag; the game never reads it
    };
    struct Sheet {
        std::string name;
        std::vector<Param> list;
    };
    std::vector<Sheet> sheets;
};

}  // namespace madobe
