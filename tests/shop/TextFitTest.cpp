#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainscreen/GamePlay.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/render/FontCache.hpp"
#include "platform/render/TextLayout.hpp"
#include "support/GameTest.hpp"

namespace madobe {
namespace {

// Every word of the shop and pot lists, laid out with the game's font at the canvas' full size
// and at the window's starting size (540 x 960): nothing wraps that must stay on one line, and
// no description loses a line to its label's height.
class ListTextFitTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        std::string error;
        ASSERT_TRUE(fonts.Open(FontCache::DefaultPath(), error)) << error;
    }

    struct Laid {
        int width = 0;
        int height = 0;
    };
    Laid Lay(const Text& label, float scale, bool wrap) {
        const Vec2 size = static_cast<const RectTransform&>(label.transform()).size();
        std::vector<TextPiece> pieces;
        for (const TextRun& run : label.Runs()) pieces.push_back({run.text, static_cast<float>(run.size)});
        TextLayout::Result r = TextLayout::Render(fonts, pieces, scale, wrap ? size.x * scale : 0, 0,
                                                  TextHAlign::Left, label.lineSpacing);
        Laid laid{r.width, r.height};
        if (r.surface) SDL_FreeSurface(r.surface);
        return laid;
    }
    void Check(GameObject& row, const std::string& where) {
        for (const char* one : {"names", "count", "no/word"}) {
            const Text* label = row.Find(one)->GetComponent<Text>();
            const Vec2 size = static_cast<const RectTransform&>(label->transform()).size();
            for (float scale : {1.0f, 0.5f}) {
                const Laid laid = Lay(*label, scale, false);
                EXPECT_LE(laid.width, size.x * scale) << where << " " << one << " \"" << label->text << "\" at " << scale;
                EXPECT_LE(laid.height, size.y * scale) << where << " " << one << " at " << scale;
            }
        }
        const Text* text = row.Find("text")->GetComponent<Text>();
        const Vec2 size = static_cast<const RectTransform&>(text->transform()).size();
        for (float scale : {1.0f, 0.5f}) {
            EXPECT_LE(Lay(*text, scale, true).height, size.y * scale) << where << " \"" << text->text << "\" at " << scale;
        }
    }

    FontCache fonts;
};

TEST_F(ListTextFitTest, EveryShopAndPotRowFitsItsCard) {
    PlayedBefore();
    store().SetInt("ITEM20", 1);
    StartGame();
    play().ShopSelect();
    Step();
    GameObject* shop = Find("Canvas/shop/board/inset/view/list");
    ASSERT_EQ(shop->transform().childCount(), 22u);
    for (std::size_t i = 0; i < shop->transform().childCount(); ++i) {
        GameObject& row = shop->transform().GetChild(i)->gameObject();
        Check(row, "shop " + row.name);
    }
    play().PottedSelect();
    Step();
    GameObject* pots = Find("Canvas/potted/board/inset/view/list");
    ASSERT_EQ(pots->transform().childCount(), 39u);
    for (std::size_t i = 0; i < pots->transform().childCount(); ++i) {
        GameObject& row = pots->transform().GetChild(i)->gameObject();
        Check(row, "pot " + row.name);
    }
}

}  // namespace
}  // namespace madobe
