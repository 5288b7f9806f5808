/*
 * Writes four small JSON tables into a temporary folder, loads them with CatalogueLoader and
 * checks what comes out. ValidTexts builds a set that loads; a test changes its own copy, usually
 * through Edit, which parses one file, lets a lambda alter it and stores the text back. LoadTexts
 * then puts the set on disk and loads it. The tests check that fields land in the right members,
 * that surplus data does no harm, and that a broken set yields a one-line error and no tables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "core/CatalogueLoader.hpp"

namespace madobe {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;  // file name -> contents

// A braced list of pairs led by strings turns into a JSON object, so json::array states outright
// that "sheets" is a list.
json Table(const std::string& name, const std::vector<json>& rows) {
    return {{"table", name}, {"sheets", json::array({{{"name", "Sheet1"}, {"list", rows}}})}};
}

// The smallest tables the game accepts: exactly the rows it reads.
Texts ValidTexts() {
    std::vector<json> kinds, pots, items, pages;
    // i % 5 gives soils 0 to 4, four kinds each, and stays below the 5 that the loader refuses;
    // the speed has to be above zero as well.
    for (int i = 0; i < 20; ++i) {
        kinds.push_back({{"id", i},
                         {"name", "kind" + std::to_string(i)},
                         {"sell_money", 10 + i},
                         {"buy_money", 5 + i},
                         {"text", "t"},
                         {"kobuki", 3},
                         {"soil", i % 5},
                         {"speed", 60}});
    }
    // The last row, 38, costs 3800, the figure EveryFieldArrivesInItsOwnMember looks up.
    for (int i = 0; i < 39; ++i) {
        pots.push_back(
            {{"id", i}, {"name", "pot" + std::to_string(i)}, {"buy_money", 100 * i}, {"text", "t"}});
    }
    for (int i = 0; i < 21; ++i) {
        items.push_back({{"id", i},
                         {"name", "item" + std::to_string(i)},
                         {"buy_money", 50 * i},
                         {"text", "t"},
                         {"print", ""}});
    }
    // Nine pages, so erasing index 8 leaves one too few. The line break in mess is escaped by
    // dump() and has to come back as a real one.
    for (int i = 0; i < 9; ++i) {
        pages.push_back({{"id", i}, {"tit", "page" + std::to_string(i)}, {"mess", "a\nb"}});
    }
    return {{"saboten.json", Table("saboten", kinds).dump()},
            {"potted.json", Table("potted", pots).dump()},
            {"shop.json", Table("shop", items).dump()},
            {"howto.json", Table("HowTo", pages).dump()}};
}

// Successive edits of one file add up, and the result is well-formed JSON again, so a case that
// needs malformed text assigns the string itself. at() throws for a file name not in the set.
void Edit(Texts& texts, const std::string& file, const std::function<void(json&)>& change) {
    json doc = json::parse(texts.at(file));
    change(doc);
    texts[file] = doc.dump();
}

// Refers into the first sheet, the one the loader reads. The index has to exist: on a non-const
// array nlohmann's operator[] fills the gap with nulls instead of failing.
json& Row(json& doc, int i) { return doc["sheets"][0]["list"][i]; }

class CatalogueFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        dir_ = fs::temp_directory_path() / ("madobe-catalogue-" + std::to_string(seed()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    CatalogueLoader::Result LoadTexts(const Texts& texts) {
        // A file left by an earlier call in the same test would stand in for a table this set
        // leaves out, and the missing file case could then load.
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before Load() opens the file.
        for (const auto& [file, text] : texts) std::ofstream(dir_ / file, std::ios::binary) << text;
        return CatalogueLoader(dir_).Load();
    }

    fs::path dir_;
};

TEST_F(CatalogueFixture, EveryFieldArrivesInItsOwnMember) {
    Texts texts = ValidTexts();
    Edit(texts, "saboten.json", [](json& d) {
        // The numbers all differ, so two fields that swapped members would show. Row 3 carries id
        // 30, which tells a stored id from the row's position.
        Row(d, 3) = {{"id", 30},    {"name", "金鯱"}, {"sell_money", 11}, {"buy_money", 22},
                     {"text", "x"}, {"kobuki", 4},    {"soil", 2},        {"speed", 900}};
    });
    Edit(texts, "shop.json", [](json& d) { Row(d, 9)["print"] = "flower"; });
    const auto result = LoadTexts(texts);
    ASSERT_TRUE(result.tables) << result.error;
    EXPECT_TRUE(result.error.empty());
    const saboten::Param& kind = result.tables->SabotenData.sheets[0].list[3];
    EXPECT_EQ(kind.id, 30);
    EXPECT_EQ(kind.name, "金鯱");
    EXPECT_EQ(kind.sell_money, 11);
    EXPECT_EQ(kind.buy_money, 22);
    EXPECT_EQ(kind.text, "x");
    EXPECT_EQ(kind.kobuki, 4);
    EXPECT_EQ(kind.soil, 2);
    EXPECT_EQ(kind.speed, 900);
    EXPECT_EQ(result.tables->PottedNode.sheets[0].list[38].buy_money, 3800);
    EXPECT_EQ(result.tables->ShopData.sheets[0].list[9].print, "flower");
    EXPECT_EQ(result.tables->how.sheets[0].list[8].mess, "a\nb");
}

TEST_F(CatalogueFixture, ExtraSheetsAndRowsAreIgnored) {
    Texts texts = ValidTexts();
    Edit(texts, "saboten.json", [](json& d) {
        for (int i = 20; i < 25; ++i) {
            json row = Row(d, 0);
            row["id"] = i;
            d["sheets"][0]["list"].push_back(row);
        }
        // a later sheet is never read, so even a broken one does no harm
        d["sheets"].push_back({{"name", "draft"}, {"list", json::array({{{"name", 5}}})}});
    });
    Edit(texts, "howto.json", [](json& d) { d["sheets"].push_back("not a sheet"); });
    const auto result = LoadTexts(texts);
    ASSERT_TRUE(result.tables) << result.error;
    // Surplus is treated in two ways: sheets after the first are dropped, while extra rows are
    // kept, 20 plus 5 making 25 with ids up to 24.
    ASSERT_EQ(result.tables->SabotenData.sheets.size(), 1u);
    EXPECT_EQ(result.tables->SabotenData.sheets[0].list.size(), 25u);
    EXPECT_EQ(result.tables->SabotenData.sheets[0].list[24].id, 24);
    EXPECT_EQ(result.tables->how.sheets[0].list.size(), 9u);
}

// One way to spoil a valid set. breakIt gets all the files, so it can remove or swap them as well
// as edit a row. The texts in mustName are searched for separately, in no fixed order.
struct BrokenCase {
    const char* what;
    std::function<void(Texts&)> breakIt;
    std::vector<std::string> mustName;  // the message names the file, the row and the field
};

// Rows are named by position from 0, so damage to Row(d, 5) is expected as "row 5:". Erasing one
// of the nine pages must report "has 8 rows" and "reads 9".
TEST_F(CatalogueFixture, BrokenTablesAreRefusedWithOneMessageNamingFileRowAndField) {
    const std::vector<BrokenCase> cases = {
        {"missing file", [](Texts& t) { t.erase("potted.json"); }, {"potted.json", "cannot open"}},
        {"malformed JSON",
         [](Texts& t) {
             // Raw text, because Edit cannot produce bad JSON. The second comma after the 0 is
             // byte 62 counting from 1, so changing anything before it, even a space, moves the
             // expected offset.
             t["shop.json"] = R"({"table": "shop", "sheets": [{"name": "S", "list": [{"id": 0,, }]}]})";
         },
         {"shop.json", "not valid JSON", "byte 62", "unexpected ','"}},
        {"empty file", [](Texts& t) { t["howto.json"] = ""; }, {"howto.json", "not valid JSON", "byte"}},
        {"missing field",
         [](Texts& t) { Edit(t, "saboten.json", [](json& d) { Row(d, 5).erase("kobuki"); }); },
         {"saboten.json", "row 5:", "\"kobuki\" is missing"}},
        {"text where a number belongs",
         [](Texts& t) { Edit(t, "potted.json", [](json& d) { Row(d, 12)["buy_money"] = "100"; }); },
         {"potted.json", "row 12:", "\"buy_money\"", "string"}},
        {"fraction where a whole number belongs",
         [](Texts& t) { Edit(t, "saboten.json", [](json& d) { Row(d, 3)["speed"] = 1.5; }); },
         {"saboten.json", "row 3:", "\"speed\"", "1.5"}},
        {"number too big for the game",
         [](Texts& t) { Edit(t, "shop.json", [](json& d) { Row(d, 2)["buy_money"] = 3000000000LL; }); },
         {"shop.json", "row 2:", "\"buy_money\" is out of the 32-bit range"}},
        {"number where text belongs",
         [](Texts& t) { Edit(t, "howto.json", [](json& d) { Row(d, 8)["mess"] = 5; }); },
         {"howto.json", "row 8:", "\"mess\"", "number"}},
        {"null text",
         [](Texts& t) { Edit(t, "shop.json", [](json& d) { Row(d, 20)["print"] = nullptr; }); },
         {"shop.json", "row 20:", "\"print\"", "null"}},
        {"row that is not an object",
         [](Texts& t) { Edit(t, "shop.json", [](json& d) { Row(d, 4) = json::array(); }); },
         {"shop.json", "row 4:", "object"}},
        {"too few rows",
         [](Texts& t) { Edit(t, "howto.json", [](json& d) { d["sheets"][0]["list"].erase(8); }); },
         {"howto.json", "has 8 rows", "reads 9"}},
        {"too few kinds",
         [](Texts& t) { Edit(t, "saboten.json", [](json& d) { d["sheets"][0]["list"].erase(19); }); },
         {"saboten.json", "has 19 rows", "reads 20"}},
        {"speed of zero",
         [](Texts& t) { Edit(t, "saboten.json", [](json& d) { Row(d, 7)["speed"] = 0; }); },
         {"saboten.json", "row 7:", "\"speed\" is 0"}},
        {"negative speed",
         [](Texts& t) { Edit(t, "saboten.json", [](json& d) { Row(d, 19)["speed"] = -60; }); },
         {"saboten.json", "row 19:", "\"speed\" is -60"}},
        {"soil past the soil slots",
         [](Texts& t) { Edit(t, "saboten.json", [](json& d) { Row(d, 2)["soil"] = 5; }); },
         {"saboten.json", "row 2:", "\"soil\" is 5"}},
        {"tables swapped",
         [](Texts& t) { std::swap(t["shop.json"], t["potted.json"]); },
         {"potted.json", "\"table\"", "\"potted\""}},
        {"no sheets",
         [](Texts& t) { Edit(t, "potted.json", [](json& d) { d["sheets"] = json::array(); }); },
         {"potted.json", "\"sheets\""}},
        {"rows not a list",
         [](Texts& t) { Edit(t, "potted.json", [](json& d) { d["sheets"][0]["list"] = 3; }); },
         {"potted.json", "\"list\""}},
        {"top level not an object",
         [](Texts& t) { t["saboten.json"] = "[1, 2]"; },
         {"saboten.json", "top level"}},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so the damage of one case cannot be what makes the next one
        // fail.
        Texts texts = ValidTexts();
        c.breakIt(texts);
        const auto result = LoadTexts(texts);
        EXPECT_FALSE(result.tables);
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
        for (const std::string& needle : c.mustName) {
            EXPECT_NE(result.error.find(needle), std::string::npos)
                << "'" << needle << "' not in: " << result.error;
        }
    }
}

}  // namespace
}  // namespace madobe
