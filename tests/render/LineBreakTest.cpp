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

}  // namespace
}  // namespace madobe
