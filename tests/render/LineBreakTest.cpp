#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/render/FontCache.hpp"
#include "platform/render/TextLayout.hpp"

namespace madobe {
namespace {

// Marks that close or join a phrase stay at the end of the line before instead of starting one.
TEST(LineBreakTest, AJoiningMarkNeverStartsALine) {
    TTF_Init();
    {
        FontCache fonts;
        std::string error;
        ASSERT_TRUE(fonts.Open(FontCache::DefaultPath(), error)) << error;
        auto layout = [&](const std::string& text, float maxWidth) {
            TextLayout::Result r = TextLayout::Render(fonts, {{text, 40}}, 1, maxWidth, 0, TextHAlign::Left, 1);
            if (r.surface) SDL_FreeSurface(r.surface);
            return r;
        };
        auto height = [&](const std::string& text, float maxWidth) { return layout(text, maxWidth).height; };
        const int one = height("金鯱", 0);
        const float fits = static_cast<float>(layout("金鯱", 0).width) + 1;
        ASSERT_EQ(height("金鯱銀", fits), 2 * one) << "an ordinary character breaks onto the next line";
        for (const char* mark : {"・", "。", "、", "）"}) {
            SCOPED_TRACE(mark);
            EXPECT_EQ(height(std::string("金鯱") + mark, fits), one);
        }
    }
    TTF_Quit();
}

// A wrapped paragraph does not end on a lone word and its mark: the last line takes glyphs
// from the line before ("…ようだ。" rather than "だ。" alone).
TEST(LineBreakTest, TheLastLineOfAParagraphIsNeverALoneWordOrMark) {
    TTF_Init();
    {
        FontCache fonts;
        std::string error;
        ASSERT_TRUE(fonts.Open(FontCache::DefaultPath(), error)) << error;
        auto layout = [&](const std::string& text, float maxWidth) {
            TextLayout::Result r = TextLayout::Render(fonts, {{text, 40}}, 1, maxWidth, 0, TextHAlign::Left, 1);
            if (r.surface) SDL_FreeSurface(r.surface);
            return r;
        };
        const int one = layout("あ", 0).height;
        const int kana = layout("あ", 0).width;
        const float tenKana = static_cast<float>(layout("ああああああああああ", 0).width) + 1;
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
            const TextLayout::Result r = layout(c.text, tenKana);
            EXPECT_EQ(r.height, c.lines * one);
            EXPECT_LE(r.width, c.widestKana * kana + kana / 2);
        }
    }
    TTF_Quit();
}

// Between digits the font's wide comma and point are narrowed to their ink: "98,765".
TEST(LineBreakTest, AThousandsCommaTakesOnlyANarrowGap) {
    TTF_Init();
    {
        FontCache fonts;
        std::string error;
        ASSERT_TRUE(fonts.Open(FontCache::DefaultPath(), error)) << error;
        auto width = [&](const std::string& text) {
            TextLayout::Result r = TextLayout::Render(fonts, {{text, 40}}, 1, 0, 0, TextHAlign::Left, 1);
            if (r.surface) SDL_FreeSurface(r.surface);
            return r.width;
        };
        const int digits = width("98765");
        const int comma = width(",");
        EXPECT_LT(width("98,765"), digits + comma * 2 / 3) << "a narrow comma";
        EXPECT_GT(width("98,765"), digits) << "but still a gap";
        EXPECT_LE(width("1,089,599"), width("1089599") + comma) << "two commas in the room of one";
    }
    TTF_Quit();
}

}  // namespace
}  // namespace madobe
