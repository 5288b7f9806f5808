#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/CatalogueLoader.hpp"

namespace madobe {
namespace {

// The shipped tables, loaded once: these tests guard the balance, not the loader.
class CatalogueContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        result_ = new CatalogueLoader::Result(CatalogueLoader(MADOBE_SOURCE_ASSETS "/tables").Load());
    }
    static void TearDownTestSuite() {
        delete result_;
        result_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(result_->tables) << result_->error; }

    static const CatalogueLoader::Tables& T() { return *result_->tables; }
    static const std::vector<saboten::Param>& Kinds() { return T().SabotenData.sheets[0].list; }

    static inline CatalogueLoader::Result* result_ = nullptr;
};

// The loader checks shapes, row counts, speeds and soils; the rest guard the balance.
TEST_F(CatalogueContent, ShippedTablesLoad) { EXPECT_EQ(result_->error, ""); }

TEST_F(CatalogueContent, EverySoilUnlocksKindsAndDearerSoilsSellForMore) {
    std::array<int, 5> count{};
    std::array<double, 5> sellSum{};
    for (const auto& k : Kinds()) {
        ++count.at(k.soil);
        sellSum.at(k.soil) += k.sell_money;
    }
    // a new game owns only the basic soil, so it must offer a real choice
    EXPECT_GE(count[0], 3);
    for (int s = 1; s < 5; ++s) {
        ASSERT_GE(count[s], 1) << "buying soil " << s << " would add no kind";
        EXPECT_GT(sellSum[s] / count[s], sellSum[s - 1] / count[s - 1]) << "soil " << s;
    }
}

TEST_F(CatalogueContent, GrowingPaysButSowingAndSellingAtOnceDoesNot) {
    for (const auto& k : Kinds()) {
        SCOPED_TRACE(k.name);
        // a seed sells at size 0.3 the moment it is sown; with the rare soil one in five is rare (x10)
        const int seedPrice = static_cast<int>(0.3f * static_cast<float>(k.sell_money));
        EXPECT_LT(seedPrice * 2.8, k.buy_money) << "sow-and-sell would print money";
        // a full-size cactus (2.0) must earn back its seed
        EXPECT_GT(2 * k.sell_money, k.buy_money);
    }
}

TEST_F(CatalogueContent, GrowthAndFlowersTakeHoursToWeeksNotSeconds) {
    for (const auto& k : Kinds()) {
        SCOPED_TRACE(k.name);
        // 170 steps of 0.01 take a sown cactus from 0.31 to 2.0
        const double hoursToFull = 170.0 * k.speed / 3600.0;
        EXPECT_GE(hoursToFull, 8.0);
        EXPECT_LE(hoursToFull, 30.0 * 24.0);
        // the flower item sets love to 100 and must make every kind flower
        EXPECT_GE(k.kobuki, 1);
        EXPECT_LE(k.kobuki, 100);
    }
}

TEST_F(CatalogueContent, EveryPriceCanBePaid) {
    // money is held at 999,999 whenever it changes, so a dearer price could never be paid
    constexpr int kMoneyCap = 999999;
    for (const auto& k : Kinds()) EXPECT_LE(k.buy_money, kMoneyCap) << k.name;
    for (const auto& p : T().PottedNode.sheets[0].list) {
        EXPECT_GE(p.buy_money, 0) << p.name;
        EXPECT_LE(p.buy_money, kMoneyCap) << p.name;
    }
    const auto& items = T().ShopData.sheets[0].list;
    for (std::size_t i = 1; i < items.size(); ++i) {
        EXPECT_GT(items[i].buy_money, 0) << items[i].name;
        EXPECT_LE(items[i].buy_money, kMoneyCap) << items[i].name;
    }
}

std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

TEST_F(CatalogueContent, HowToPagesFitTheirPanel) {
    // about 22 full-width characters of 40 px fit the 900 px panel, and seven lines its height
    for (const auto& page : T().how.sheets[0].list) {
        SCOPED_TRACE(page.tit);
        EXPECT_FALSE(page.tit.empty());
        std::size_t lines = 0;
        std::size_t start = 0;
        while (start <= page.mess.size()) {
            const std::size_t end = std::min(page.mess.find('\n', start), page.mess.size());
            const std::string_view line(page.mess.data() + start, end - start);
            EXPECT_LE(CodePoints(line), 22u) << line;
            ++lines;
            start = end + 1;
        }
        EXPECT_GE(lines, 3u);
        EXPECT_LE(lines, 7u);
    }
}

}  // namespace
}  // namespace madobe
