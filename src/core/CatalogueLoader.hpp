#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "core/HowTo.hpp"
#include "core/potted.hpp"
#include "core/saboten.hpp"
#include "core/shop.hpp"

namespace madobe {

// Reads the four catalogue tables (saboten.json, potted.json, shop.json, howto.json) from one
// folder. Bad authored data is refused as a whole with one message that names the file, the row
// and the field, so start-up can stop with it instead of failing on the first read past a row.
class CatalogueLoader {
public:
    // Named as the components that hold them name them.
    struct Tables {
        saboten SabotenData;
        potted PottedNode;
        shop ShopData;
        HowTo how;
    };

    struct Result {
        std::optional<Tables> tables;  // all four, or none
        std::string error;             // set exactly when tables is empty
    };

    // Rows of the first sheet that the game reads by position.
    static constexpr std::size_t kSabotenRows = 20;
    static constexpr std::size_t kPottedRows = 39;
    static constexpr std::size_t kShopRows = 21;
    static constexpr std::size_t kHowToRows = 9;

    explicit CatalogueLoader(std::filesystem::path folder);

    // Only the first sheet of each table is read; later sheets are skipped unread. Every row
    // of the first sheet is checked, including rows past the ones the game reads.
    Result Load() const;

private:
    std::filesystem::path folder_;
};

}  // namespace madobe
