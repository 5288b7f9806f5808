#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/render/FontCache.hpp"
#include "platform/render/TextLayout.hpp"

namespace madobe {
namespace {

// The game's font and one label's layout at size 40.
class LineBreakTest : public ::testing::Test {
protected:
    void SetUp() override {
        TTF_Init();
        fonts_.emplace();
        std::string error;
        ASSERT_TRUE(fonts_->Open(FontCache::DefaultPath(), error)) << error;
    }
    void TearDown() override {
        fonts_.reset();  // its fonts close before the library does
        TTF_Quit();
    }
    // a max width of 0 lays the text out on one line
    TextLayout::Result Lay(const std::string& text, float maxWidth = 0) {
        TextLayout::Result r = TextLayout::Render(*fonts_, {{text, 40}}, 1, maxWidth, 0, TextHAlign::Left, 1);
        if (r.surface) SDL_FreeSurface(r.surface);
        r.surface = nullptr;
        return r;
    }

    std::optional<FontCache> fonts_;
};

// Marks that close or join a phrase stay at the end of the line before instead of starting one.
TEST_F(LineBreakTest, AJoiningMarkNeverStartsALine) {
    const int one = Lay("金鯱").height;
    const float fits = static_cast<float>(Lay("金鯱").width) + 1;
    ASSERT_EQ(Lay("金鯱銀", fits).height, 2 * one) << "an ordinary character breaks onto the next line";
    for (const char* mark : {"・", "。", "、", "）"}) {
        SCOPED_TRACE(mark);
        EXPECT_EQ(Lay(std::string("金鯱") + mark, fits).height, one);
    }
}

// A wrapped paragraph does not end on a lone word and its mark: the last line takes glyphs
// from the line before ("…ようだ。" rather than "だ。" alone).
TEST_F(LineBreakTest, TheLastLineOfAParagraphIsNeverALoneWordOrMark) {
    const int one = Lay("あ").height;
    const int kana = Lay("あ").width;
    const float tenKana = static_cast<float>(Lay("ああああああああああ").width) + 1;
    const struct {
        const char* text;
        int lines;
        int widestKana;  // the widest line holds at most this many kana
    } cases[] = {
        {"ああああああああああした。", 2, 9},   // greedy: ten, then "した。"
        {"ああああああああああだ。", 2, 8},     // greedy: ten, then "だ。"
        {"ああああああああああああああ", 2, 10},  // four on the last line already
        {"ああああ\nああああああああああだ。", 3, 8},  // per paragraph
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout::Result r = Lay(c.text, tenKana);
        EXPECT_EQ(r.height, c.lines * one);
        EXPECT_LE(r.width, c.widestKana * kana + kana / 2);
    }
}

// Between digits the font's wide comma and point are narrowed to their ink: "98,765".
TEST_F(LineBreakTest, AThousandsCommaTakesOnlyANarrowGap) {
    auto width = [&](const std::string& text) { return Lay(text).width; };
    const int digits = width("98765");
    const int comma = width(",");
    EXPECT_LT(width("98,765"), digits + comma * 2 / 3) << "a narrow comma";
    EXPECT_GT(width("98,765"), digits) << "but still a gap";
    EXPECT_LE(width("1,089,599"), width("1089599") + comma) << "two commas in the room of one";
}

// English breaks between words, never inside one, and the space it breaks at is not drawn.
TEST_F(LineBreakTest, EnglishWrapsAtSpacesAndNeverSplitsAWord) {
    const int one = Lay("cactus").height;
    const float fits = static_cast<float>(Lay("golden cactus").width) + 1;
    const struct {
        const char* text;
        int lines;
        const char* widest;  // the widest line, as laid out on its own
    } cases[] = {
        {"golden cactus", 1, "golden cactus"},
        {"golden cactus garden", 2, "golden cactus"},
        {"a golden cactus", 2, "a golden"},  // "cactus" moves whole, the space stays behind
        {"water the golden cactus", 2, "golden cactus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout::Result r = Lay(c.text, fits);
        EXPECT_EQ(r.height, c.lines * one);
        EXPECT_EQ(r.width, Lay(c.widest).width);
    }
}

// A sign the rounded font lacks is drawn from a font that has it, not as the missing-glyph box.
TEST_F(LineBreakTest, AGlyphTheFontLacksComesFromAFallbackFont) {
    constexpr unsigned kYen = 0xA5;
    TTF_Font* own = fonts_->At(40);
    ASSERT_TRUE(own);
    if (TTF_GlyphIsProvided32(own, kYen)) GTEST_SKIP() << "this font has the yen sign itself";
    TTF_Font* fallback = fonts_->For(kYen, 40);
    ASSERT_NE(fallback, own) << "no installed font has the yen sign";
    EXPECT_TRUE(TTF_GlyphIsProvided32(fallback, kYen));
    EXPECT_EQ(fonts_->For('A', 40), own) << "Latin letters stay in the rounded font";
    EXPECT_GT(Lay("¥500").width, Lay("500").width);
}

}  // namespace
}  // namespace madobe
