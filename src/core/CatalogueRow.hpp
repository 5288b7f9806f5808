#pragma once

#include <cstddef>
#include <memory>

namespace madobe {

// Row i of a catalogue table's first sheet (the only one the game reads), nullptr for a
// table not loaded or a row past its end.
template <class Table>
const typename Table::Param* CatalogueRow(const std::shared_ptr<const Table>& table, int i) {
    if (!table || table->sheets.empty()) return nullptr;
    const auto& list = table->sheets[0].list;
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(i)];
}

}  // namespace madobe
