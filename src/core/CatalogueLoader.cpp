/*
 * Reads the four catalogue files into typed tables and checks them on the way, so that a bad file
 * ends in a message naming the file and, where it applies, the sheet, row and column. Load runs
 * LoadTable once per file; that checks the frame of the document and hands each row to the ReadRow
 * overload for its type, which uses the Read functions column by column. The first fault stops the
 * whole load, and tables are handed out only when all four files pass.
 */
#include "core/CatalogueLoader.hpp"

#include <cstdint>
#include <exception>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>
#include <utility>

namespace madobe {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A short picture of a wrong value for the message: its type and, when small, the value itself.
std::string Describe(const json& value) {
    std::string shown = value.dump();
    // 37 characters and the three dots make 40, the same limit as for a value shown whole.
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    return std::string(value.type_name()) + " " + shown;
}

// out is written only on success; on failure fault says why and the caller adds the place.
bool Read(const json& row, const char* key, int& out, std::string& fault) {
    const auto it = row.find(key);
    if (it == row.end()) {
        fault = Quote(key) + " is missing";
        return false;
    }
    // The game's fields are 32-bit, so a larger whole number is as wrong as a fraction.
    bool fits = false;
    // The parser stores whole numbers without a minus sign as unsigned, and is_number_integer is
    // true for those as well, so this test comes first. Read as signed, a huge value could wrap
    // round to a negative one and pass.
    if (it->is_number_unsigned()) {
        fits = it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    } else if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        fits = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }
    if (!fits) {
        // Two different mistakes reach this point: 3000000000 is a whole number but above
        // 2147483647, so it is out of range, while 1.5 or a text is no whole number at all.
        fault =
            Quote(key) +
            (it->is_number_integer() ? " is out of the 32-bit range: " : " should be a whole number, not ") +
            Describe(*it);
        return false;
    }
    // Unsigned values can be fetched as signed here, since the check above has already kept them
    // within int.
    out = static_cast<int>(it->get<std::int64_t>());
    return true;
}

bool Read(const json& row, const char* key, std::string& out, std::string& fault) {
    const auto it = row.find(key);
    if (it == row.end()) {
        fault = Quote(key) + " is missing";
        return false;
    }
    if (!it->is_string()) {
        fault = Quote(key) + " should be text, not " + Describe(*it);
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// A column a row may leave out (the English ones): absent reads empty, present must be text.
bool ReadOptional(const json& row, const char* key, std::string& out, std::string& fault) {
    // An absent column leaves out untouched, which is empty for the fresh rows LoadTable passes
    // in.
    if (row.find(key) == row.end()) return true;
    return Read(row, key, out, fault);
}

bool ReadEnglish(const json& row, const char* name, std::string& nameEn, const char* text, std::string& textEn,
                 std::string& fault) {
    return ReadOptional(row, name, nameEn, fault) && ReadOptional(row, text, textEn, fault);
}

bool ReadRow(const json& row, saboten::Param& p, std::string& fault) {
    // The chain stops at the first column that fails, so fault describes that one and later
    // columns stay unread. The range checks below need the values, so they run only after every
    // column has been read.
    if (!(Read(row, "id", p.id, fault) && Read(row, "name", p.name, fault) &&
          Read(row, "sell_money", p.sell_money, fault) && Read(row, "buy_money", p.buy_money, fault) &&
          Read(row, "text", p.text, fault) && Read(row, "kobuki", p.kobuki, fault) &&
          Read(row, "soil", p.soil, fault) && Read(row, "speed", p.speed, fault) &&
          ReadEnglish(row, "name_en", p.name_en, "text_en", p.text_en, fault))) {
        return false;
    }
    // The growth loop steps until the elapsed time is used up; a step of no time never ends it.
    if (p.speed <= 0) {
        fault = "\"speed\" is " + std::to_string(p.speed) + "; a growth step must take at least one second";
        return false;
    }
    // The soil names the item slot that unlocks the kind; only the basic soil and soils 1-4 do.
    if (p.soil < 0 || p.soil > 4) {
        fault = "\"soil\" is " + std::to_string(p.soil) + "; it must be a soil slot from 0 to 4";
        return false;
    }
    return true;
}

bool ReadRow(const json& row, ListedRow& p, std::string& fault) {
    return Read(row, "id", p.id, fault) && Read(row, "name", p.name, fault) &&
           Read(row, "buy_money", p.buy_money, fault) && Read(row, "text", p.text, fault) &&
           ReadEnglish(row, "name_en", p.name_en, "text_en", p.text_en, fault);
}

// Same columns as a ListedRow plus print, which is required; the parameter type decides which
// overload LoadTable calls.
bool ReadRow(const json& row, ShopRow& p, std::string& fault) {
    return Read(row, "id", p.id, fault) && Read(row, "name", p.name, fault) &&
           Read(row, "buy_money", p.buy_money, fault) && Read(row, "text", p.text, fault) &&
           Read(row, "print", p.print, fault) && ReadEnglish(row, "name_en", p.name_en, "text_en", p.text_en, fault);
}

// The how-to pages have their own column names, tit and mess, and the English pair follows them;
// neither has a price.
bool ReadRow(const json& row, HowTo::Param& p, std::string& fault) {
    return Read(row, "id", p.id, fault) && Read(row, "tit", p.tit, fault) && Read(row, "mess", p.mess, fault) &&
           ReadEnglish(row, "tit_en", p.tit_en, "mess_en", p.mess_en, fault);
}

// Reads one table file into `out`; returns the error message, empty on success.
template <class Table>
std::string LoadTable(const fs::path& folder, const std::string& file, const std::string& tableName,
                      std::size_t minRows, Table& out) {
    const fs::path path = folder / file;
    std::error_code ec;
    std::ifstream in(path, std::ios::binary);
    // On some platforms a folder can be opened as a stream, so the path must also be a regular
    // file. Passing ec makes a failed lookup return false instead of throwing.
    if (!fs::is_regular_file(path, ec) || !in) return file + ": cannot open " + path.string();
    // Read in binary, so the byte position in a parse error matches the file on disk.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        return file + ": not valid JSON at byte " + std::to_string(e.byte) + ": " + e.what();
    }

    if (!doc.is_object()) return file + ": the top level should be an object, not " + Describe(doc);
    const auto table = doc.find("table");
    // The file has to name its own table, so one stored under another table's file name is refused
    // here and not by some puzzling column fault later.
    if (table == doc.end() || !table->is_string() || table->get<std::string>() != tableName) {
        return file + ": \"table\" should be " + Quote(tableName) +
               (table == doc.end() ? std::string(", but it is missing") : ", not " + Describe(*table));
    }
    const auto sheets = doc.find("sheets");
    if (sheets == doc.end() || !sheets->is_array() || sheets->empty()) {
        return file + ": \"sheets\" should be a list holding at least one sheet";
    }
    // Further sheets are neither read nor checked.
    const json& first = sheets->front();
    if (!first.is_object()) return file + ": sheet 0 should be an object, not " + Describe(first);

    typename Table::Sheet sheet;
    std::string fault;
    if (!Read(first, "name", sheet.name, fault)) return file + ": sheet 0: " + fault;
    const auto list = first.find("list");
    if (list == first.end() || !list->is_array()) {
        return file + ": sheet " + Quote(sheet.name) + ": \"list\" should be a list of rows";
    }
    // minRows is a lower bound: extra rows are accepted, and they are read and checked like the
    // rest.
    if (list->size() < minRows) {
        return file + ": sheet " + Quote(sheet.name) + " has " + std::to_string(list->size()) +
               " rows; the game reads " + std::to_string(minRows);
    }

    // Sized up front so that ReadRow fills each row in place and the row index matches the one in
    // the file.
    sheet.list.resize(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& row = (*list)[i];
        // Rows are counted from 0 in messages, so "row 3" is the fourth entry of the list.
        const std::string where = file + ": sheet " + Quote(sheet.name) + " row " + std::to_string(i) + ": ";
        if (!row.is_object()) return where + "should be an object, not " + Describe(row);
        if (!ReadRow(row, sheet.list[i], fault)) return where + fault;
    }
    // out changes only now that every row has passed; a failed load returns earlier and leaves it
    // as it was.
    out.sheets.clear();
    out.sheets.push_back(std::move(sheet));
    return {};
}

}  // namespace

CatalogueLoader::CatalogueLoader(std::filesystem::path folder) : folder_(std::move(folder)) {}

CatalogueLoader::Result CatalogueLoader::Load() const {
    Result result;
    Tables tables;
    try {
        result.error = LoadTable(folder_, "saboten.json", "saboten", kSabotenRows, tables.SabotenData);
        // Each later file is tried only while there is no error, so the message of the first
        // failing file isn't overwritten.
        if (result.error.empty())
            result.error = LoadTable(folder_, "potted.json", "potted", kPottedRows, tables.PottedNode);
        if (result.error.empty())
            result.error = LoadTable(folder_, "shop.json", "shop", kShopRows, tables.ShopData);
        if (result.error.empty())
            result.error = LoadTable(folder_, "howto.json", "HowTo", kHowToRows, tables.how);
    } catch (const std::exception& e) {
        // Nothing above should throw past the parser; this keeps the promise if it does.
        result.error = "catalogue in " + folder_.string() + ": " + e.what();
    }
    // The tables are built in a local and moved over as a whole, so a result with an error carries
    // no partly loaded catalogue.
    if (result.error.empty()) result.tables = std::move(tables);
    return result;
}

}  // namespace madobe
