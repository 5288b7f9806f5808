#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/CatalogueLoader.hpp"
#include "core/Texts.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Assets.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = MADOBE_SOURCE_ASSETS;

Texts::Table Read(const char* code) {
    std::string error;
    auto table = Texts::ReadTable((kAssets / "texts" / (std::string(code) + ".json")).string(), error);
    EXPECT_TRUE(table) << error;
    return table.value_or(Texts::Table{});
}

// the "{name}" marks a text fills in
std::set<std::string> Marks(const std::string& text) {
    std::set<std::string> marks;
    static const std::regex mark(R"(\{[a-z]+\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it)
        marks.insert(it->str());
    return marks;
}

// Every Japanese text has an English one that fills in the same values, and the English
// table has no key the Japanese lacks (a typo there would never be read).
TEST(TextTablesTest, EveryJapaneseKeyHasAnEnglishOneWithTheSameMarks) {
    const Texts::Table ja = Read("ja");
    const Texts::Table en = Read("en");
    ASSERT_FALSE(ja.empty());
    for (const auto& [key, text] : ja) {
        SCOPED_TRACE(key);
        const auto it = en.find(key);
        ASSERT_NE(it, en.end()) << "no English text";
        EXPECT_FALSE(it->second.empty());
        EXPECT_EQ(Marks(it->second), Marks(text));
    }
    for (const auto& [key, text] : en) EXPECT_TRUE(ja.count(key)) << key << " is only in English";
}

// Every catalogue row carries its English columns: a kind, an item, a pot and a how-to page.
TEST(TextTablesTest, EveryCatalogueRowHasItsEnglishColumns) {
    const CatalogueLoader::Result loaded = CatalogueLoader(kAssets / "tables").Load();
    ASSERT_TRUE(loaded.tables) << loaded.error;
    const auto& t = *loaded.tables;
    for (const auto& row : t.SabotenData.sheets[0].list) {
        EXPECT_FALSE(row.name_en.empty() || row.text_en.empty()) << "saboten row " << row.id;
    }
    for (const auto& row : t.ShopData.sheets[0].list) {
        EXPECT_FALSE(row.name_en.empty() || row.text_en.empty()) << "shop row " << row.id;
    }
    for (const auto& row : t.PottedNode.sheets[0].list) {
        EXPECT_FALSE(row.name_en.empty() || row.text_en.empty()) << "potted row " << row.id;
    }
    for (const auto& row : t.how.sheets[0].list) {
        EXPECT_FALSE(row.tit_en.empty() || row.mess_en.empty()) << "howto row " << row.id;
    }
}

// The keys the code names are in the table: a misspelt key would show itself to the player.
TEST(TextTablesTest, EveryKeyTheCodeNamesIsInTheTable) {
    const Texts::Table ja = Read("ja");
    std::set<std::string> groups;  // "menu", "notice", ...: a literal starting so is a key
    for (const auto& [key, text] : ja) groups.insert(key.substr(0, key.find('.')));
    static const std::regex literal(R"re("([a-z_]+(\.[a-z_0-9]+)+)")re");
    int seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets.parent_path() / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".hpp") continue;
        std::ifstream in(entry.path());
        std::stringstream code;
        code << in.rdbuf();
        const std::string text = code.str();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
            const std::string key = (*it)[1];
            if (!groups.count(key.substr(0, key.find('.'))) || key.find("sqlite3") != std::string::npos ||
                key.ends_with(".json"))
                continue;
            ++seen;
            EXPECT_TRUE(ja.count(key)) << entry.path().filename().string() << " names \"" << key << "\"";
        }
    }
    EXPECT_GT(seen, 100);
}

// A key the English table lacks shows the Japanese and is logged once, as is a catalogue row
// without its English column; a key no table has shows itself.
TEST(TextsTest, AMissingEnglishTextShowsTheJapaneseAndIsLoggedOnce) {
    TempDir dir;
    fs::create_directories(dir.path() / "texts");
    std::ofstream(dir.path() / "texts" / "ja.json") << R"({"only.ja": "にほんご", "both": "{n}円"})";
    std::ofstream(dir.path() / "texts" / "en.json") << R"({"both": "¥{n}"})";
    const fs::path root = Assets::Root();
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Assets::SetRoot(dir.path());
    Texts::Reload();
    Texts::Use(Language::English);

    EXPECT_EQ(Texts::Get("only.ja"), "にほんご");
    EXPECT_EQ(Texts::Get("only.ja"), "にほんご");
    EXPECT_EQ(Texts::Format("both", {{"n", "500"}}), "¥500");
    EXPECT_EQ(Texts::Get("nowhere"), "nowhere");
    EXPECT_EQ(Texts::Column("金鯱", "", "saboten.json row 0 name"), "金鯱");
    EXPECT_EQ(Texts::Column("金鯱", "", "saboten.json row 0 name"), "金鯱");
    EXPECT_EQ(Texts::Column("金鯱", "Golden Barrel", "saboten.json row 0 name"), "Golden Barrel");
    Texts::Use(Language::Japanese);
    EXPECT_EQ(Texts::Format("both", {{"n", "500"}}), "500円");
    EXPECT_EQ(Texts::Column("金鯱", "Golden Barrel", "saboten.json row 0 name"), "金鯱");

    Assets::SetRoot(root);
    Texts::Reload();
    Log::SetSink({});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("no en text for \"only.ja\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"nowhere\""), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("saboten.json row 0 name"), std::string::npos) << lines[2];
}

// The system's language: the first of LC_ALL, LC_MESSAGES and LANG that is set; Japanese
// only when it is Japanese.
TEST(TextsTest, TheLocaleChoosesJapaneseOnlyWhenItIsJapanese) {
    const struct {
        const char *all, *messages, *lang;
        Language expected;
    } cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", Language::Japanese},
        {nullptr, nullptr, "ja", Language::Japanese},
        {nullptr, nullptr, "en_US.UTF-8", Language::English},
        {nullptr, nullptr, "C", Language::English},
        {nullptr, nullptr, "POSIX", Language::English},
        {nullptr, nullptr, nullptr, Language::English},
        {"", "", "", Language::English},
        {nullptr, "ja_JP.UTF-8", "en_GB.UTF-8", Language::Japanese},
        {"en_US.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::English},
        {"", "", "ja_JP.eucJP", Language::Japanese},
        {nullptr, nullptr, "jv_ID", Language::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.all ? c.all : "-") + " " + (c.messages ? c.messages : "-") + " " + (c.lang ? c.lang : "-"));
        EXPECT_EQ(Texts::FromLocale(c.all, c.messages, c.lang), c.expected);
    }
}

}  // namespace
}  // namespace madobe
