#pragma once

#include <string>
#include <vector>

namespace madobe {

// The pot (鉢植え, "potted") catalogue: row k of the first sheet is pot number k.
struct potted {
    struct Param {
        int id = 0;
        std::string name;
        int buy_money = 0;
        std::string text;
        std::string name_en, text_en;  // the English columns; empty reads the Japanese
    };
    struct Sheet {
        std::string name;
        std::vector<Param> list;
    };
    std::vector<Sheet> sheets;
};

}  // namespace madobe
