/*
 * Builds the text of every numbered save key once, on first use, and hands out references to those
 * stored strings, so later calls build no text. The public functions only pick a family; Key does
 * the lookup and the range check.
 */
#include "core/SaveKeys.hpp"

#include <array>
#include <vector>

#include "core/GameNumbers.hpp"

namespace madobe {

namespace {

// Each value indexes kTable, so the rows there must keep this order; kFamilies stays last because
// it is the row count.
enum Family { kPict, kX, kY, kSizeNow, kKind, kTime, kLove, kRea, kItem, kFamilies };

struct FamilyRow {
    std::string_view prefix;
    int count;
};

// the one table of the numbered keys
constexpr std::array<FamilyRow, kFamilies> kTable{{
    {"PICT", kSlots},
    {"X", kSlots},
    {"Y", kSlots},
    {"SIZE_NOW", kSlots},
    {"KIND", kSlots},
    {"TIME", kSlots},
    {"LOVE", kSlots},
    {"REA", kSlots},
    {"ITEM", kItems},
}};

const std::string& Key(Family family, int i) {
    static const std::array<std::vector<std::string>, kFamilies> keys = [] {
        std::array<std::vector<std::string>, kFamilies> all;
        for (int f = 0; f < kFamilies; ++f) {
            for (int n = 0; n < kTable[f].count; ++n) all[f].push_back(std::string(kTable[f].prefix) + std::to_string(n));
        }
        return all;
    }();
    // A number outside the family's count throws std::out_of_range; so does -1, which the cast
    // turns into a huge index.
    return keys[family].at(static_cast<std::size_t>(i));
}

}  // namespace

const std::string& SaveKeys::Pict(int slot) { return Key(kPict, slot); }
const std::string& SaveKeys::X(int slot) { return Key(kX, slot); }
const std::string& SaveKeys::Y(int slot) { return Key(kY, slot); }
const std::string& SaveKeys::SizeNow(int slot) { return Key(kSizeNow, slot); }
const std::string& SaveKeys::Kind(int slot) { return Key(kKind, slot); }
const std::string& SaveKeys::Time(int slot) { return Key(kTime, slot); }
const std::string& SaveKeys::Love(int slot) { return Key(kLove, slot); }
const std::string& SaveKeys::Rea(int slot) { return Key(kRea, slot); }
const std::string& SaveKeys::Item(int item) { return Key(kItem, item); }

}  // namespace madobe
