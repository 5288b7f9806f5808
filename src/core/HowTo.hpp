#pragma once

#include <string>
#include <vector>

namespace madobe {

// The how-to pages: row k of the first sheet is page k.
struct HowTo {
    struct Param {
        int id = 0;
        std::string tit;
        std::string mess;
        std::string tit_en, mess_en;  // the English columns; empty reads the Japanese
    };
    struct Sheet {
        std::string name;
        std::vector<Param> list;
    };
    std::vector<Sheet> sheets;
};

}  // namespace madobe
