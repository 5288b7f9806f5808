/*
 * Checks which font the finder picks from folders of symlinks to installed fonts, and skips where
 * those fonts are not installed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/FontFinder.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

const fs::path kRounded = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";
const fs::path kGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
const fs::path kLatinOnly = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A folder holding links to the given fonts under names of its own, so no fixed path can find them.
std::string FindAmong(const TempDir& dir, const std::vector<fs::path>& fonts) {
    int n = 0;
    // The links are numbered in list order and keep the extension: the second font here becomes
    // font1.ttf or the like.
    for (const fs::path& font : fonts) fs::create_symlink(font, dir.path() / ("font" + std::to_string(n++) + font.extension().string()));
    const std::string found = FontFinder::Find({dir.path()});
    // Follows the link back to the real font for comparison. An empty result is passed on as it
    // is, since there is no link to read.
    return found.empty() ? "" : fs::read_symlink(found).string();
}

TEST(FontFinderTest, TheRoundedFontIsPreferredAndAnyJapaneseFontWillDo) {
    for (const fs::path& font : {kRounded, kGothic, kLatinOnly}) {
        if (!fs::exists(font)) GTEST_SKIP() << font << " is not installed (scripts/deps installs it)";
    }
    {
        // A fresh folder per case, so links from the case before cannot be found.
        TempDir dir;
        EXPECT_EQ(FindAmong(dir, {kLatinOnly, kGothic, kRounded}), kRounded.string());
    }
    {
        TempDir dir;
        EXPECT_EQ(FindAmong(dir, {kLatinOnly, kGothic}), kGothic.string()) << "the rounded font hidden";
    }
    {
        TempDir dir;
        EXPECT_EQ(FindAmong(dir, {kLatinOnly}), "") << "a font without kana is no use";
    }
    EXPECT_EQ(FontFinder::Find(), kRounded.string()) << "installed on this machine";
}

}  // namespace
}  // namespace madobe
