#pragma once

#include <string>
#include <vector>

namespace madobe {

// A catalogue table as its file holds it: named sheets of rows, of which the game reads the
// first (CatalogueRow).
template <class Row>
struct Catalogue {
    using Param = Row;
    struct Sheet {
        std::string name;
        std::vector<Row> list;
    };
    std::vector<Sheet> sheets;
};

// A row of what the shop and the pot panel sell: the thing's name, price and description.
struct ListedRow {
    int id = 0;
    std::string name;
    int buy_money = 0;
    std::string text;
    std::string name_en, text_en;  // the English columns; empty reads the Japanese
};

}  // namespace madobe
