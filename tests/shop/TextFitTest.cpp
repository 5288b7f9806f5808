/*
 * Measures the game's labels by rendering their text with the real font and comparing the pixel
 * size with the label's own box. The tests drive the running game through its menus and panels,
 * step it so the screen settles, then walk the labels and lay each one out again, separately from
 * what the game draws. Lay does that measuring for the row checks, the ribbon checks and the
 * whole-screen sweep. Saved values are written before StartGame, and a screen must be open and
 * stepped before it is measured.
 */
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cacti/TaneNode.hpp"
#include "core/Texts.hpp"
#include "platform/object/World.hpp"
#include "scenes/AdvertCard.hpp"
#include "share/ShareSheet.hpp"
#include "tutorial/Howto.hpp"
#include "cacti/Tane.hpp"
#include "cacti/TaneAction.hpp"
#include "cacti/Tanemaki.hpp"
#include "mainscreen/Message.hpp"
#include "core/GameManager.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/RefusalCue.hpp"
#include "platform/time/Clock.hpp"
#include "shop/PottedNode.hpp"
#include "shop/ShopNode.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/render/FontCache.hpp"
#include "platform/render/TextLayout.hpp"
#include "support/GameTest.hpp"
#include "mainscreen/MenuBoard.hpp"

namespace madobe {
namespace {

// Every word of the shop and pot lists, laid out with the game's font at the canvas' full size
// and at the window's starting size (540 x 960): nothing wraps that must stay on one line, and
// no description loses a line to its label's height.
class ListTextFitTest : public GameTest {
protected:
    // The base SetUp runs first, then the font is opened. A failed assertion here makes the test
    // framework skip the test body, so Lay does not run without a font.
    void SetUp() override {
        GameTest::SetUp();
        std::string error;
        ASSERT_TRUE(fonts.Open(FontCache::DefaultPath(), error)) << error;
    }

    // Size in pixels at the scale asked for, so a box must be multiplied by the same scale before
    // the two are compared.
    struct Laid {
        int width = 0;
        int height = 0;
    };
    // Renders the label's runs at the given scale and returns the size they took. With wrap the
    // label's scaled width is the limit; without it 0 is passed and the text shows its full
    // one-line width. The height argument is 0 in both cases, so comparing the height with the box
    // is left to the caller.
    Laid Lay(const Text& label, float scale, bool wrap) {
        const Vec2 size = static_cast<const RectTransform&>(label.transform()).size();
        std::vector<TextPiece> pieces;
        for (const TextRun& run : label.Runs()) pieces.push_back({run.text, static_cast<float>(run.size)});
        TextLayout::Result r = TextLayout::Render(fonts, pieces, scale, wrap ? size.x * scale : 0, 0,
                                                  TextHAlign::Left, label.lineSpacing);
        Laid laid{r.width, r.height};
        // Only the two numbers are kept, so the rendered surface is freed here; it may be null.
        if (r.surface) SDL_FreeSurface(r.surface);
        return laid;
    }
    // The row must have all four children, each with a Text, because the lookups are used
    // unchecked. The three short labels are laid out without wrapping, so a text too long for its
    // line shows up as too wide.
    void Check(GameObject& row, const std::string& where) {
        for (const char* one : {"names", "count", "no/word"}) {
            const Text* label = row.Find(one)->GetComponent<Text>();
            const Vec2 size = static_cast<const RectTransform&>(label->transform()).size();
            // At 0.5 the box shrinks with the text: a label 200 units wide must hold its words in
            // 100 pixels. Both scales are tried because glyph sizes need not shrink exactly in
            // step.
            for (float scale : {1.0f, 0.5f}) {
                const Laid laid = Lay(*label, scale, false);
                EXPECT_LE(laid.width, size.x * scale) << where << " " << one << " \"" << label->text << "\" at " << scale;
                EXPECT_LE(laid.height, size.y * scale) << where << " " << one << " at " << scale;
            }
        }
        const Text* text = row.Find("text")->GetComponent<Text>();
        const Vec2 size = static_cast<const RectTransform&>(text->transform()).size();
        for (float scale : {1.0f, 0.5f}) {
            // The description wraps at its box's width, so extra words show as extra lines, and
            // the height is what has to be compared.
            EXPECT_LE(Lay(*text, scale, true).height, size.y * scale) << where << " \"" << text->text << "\" at " << scale;
        }
    }

    FontCache fonts;
};

TEST_F(ListTextFitTest, EveryShopAndPotRowFitsItsCard) {
    PlayedBefore();
    store().SetInt("ITEM20", 1);
    StartGame();
    menu().ShopSelect();
    Step();
    GameObject* shop = Find("Canvas/shop/board/inset/view/list");
    // The exact count keeps the loop below from passing over an empty or shortened list. Adding or
    // removing a row means changing this number.
    ASSERT_EQ(shop->transform().childCount(), 22u);
    for (std::size_t i = 0; i < shop->transform().childCount(); ++i) {
        GameObject& row = shop->transform().GetChild(i)->gameObject();
        Check(row, "shop " + row.name);
    }
    menu().PottedSelect();
    Step();
    GameObject* pots = Find("Canvas/potted/board/inset/view/list");
    ASSERT_EQ(pots->transform().childCount(), 39u);
    for (std::size_t i = 0; i < pots->transform().childCount(); ++i) {
        GameObject& row = pots->transform().GetChild(i)->gameObject();
        Check(row, "pot " + row.name);
    }
}

// Every refusal ribbon says its whole line on its paper at both sizes: one line, nothing cut.
TEST_F(ListTextFitTest, EveryRefusalRibbonLineFitsItsPaper) {
    PlayedBefore();
    store().SetInt("ITEM20", 1);
    store().SetInt("ITEM5", 1);  // owned
    store().SetString("ADS", Clock::UtcNow().ToBinaryText());  // both daily rows used today
    store().SetString("HORI", Clock::UtcNow().ToBinaryText());
    for (int i = 0; i < 10; ++i) {  // a full sill
        store().SetInt("KIND" + std::to_string(i), 7);
        store().SetFloat("SIZE_NOW" + std::to_string(i), 0.5f);
        // Spreads the ten plants evenly: slot 0 at -300, slot 1 at -240, up to slot 9 at 240.
        store().SetFloat("X" + std::to_string(i), -300.0f + 60 * i);
    }
    StartGame();
    Wait(0.3);
    std::vector<std::string> seen;
    // Sets off one refusal and measures the ribbon it raises. An ASSERT inside a lambda leaves
    // only the lambda, so a failed row does not stop the rows after it; the trace names the case
    // in the failure message.
    const auto refuse = [&](const std::string& path, const std::string& why) {
        SCOPED_TRACE(why);
        GameObject* row = Find(path);
        ASSERT_TRUE(row) << path;
        // as its button does: a row scrolled out of the list's view takes no tap
        if (ShopNode* shop = row->GetComponent<ShopNode>()) shop->Select();
        // The same helper serves three lists: whichever of the three components the row carries is
        // the one selected.
        if (PottedNode* pot = row->GetComponent<PottedNode>()) pot->Select();
        if (TaneNode* seed = row->GetComponent<TaneNode>()) seed->Select();
        Step();
        GameObject* layer = RefusalCue::Instance()->layer.Get();
        ASSERT_TRUE(layer && layer->transform().childCount() > 0);
        // The last child is taken as the ribbon just raised, so with three children index 2 is
        // read.
        GameObject& note = layer->transform().GetChild(layer->transform().childCount() - 1)->gameObject();
        const Text* line = note.Find("line")->GetComponent<Text>();
        ASSERT_FALSE(line->text.empty());
        seen.push_back(line->text);
        const Vec2 size = static_cast<const RectTransform&>(line->transform()).size();
        for (float scale : {1.0f, 0.5f}) {
            const Laid laid = Lay(*line, scale, false);
            EXPECT_LE(laid.width, size.x * scale) << "\"" << line->text << "\" at " << scale;
            EXPECT_LE(laid.height, size.y * scale) << "\"" << line->text << "\" at " << scale;
        }
        // Waits a little past the ribbon's time, so that the next case starts after this one has
        // run out.
        Wait(RefusalCue::kRibbonSeconds + 0.1);
    };
    // With no money, the priced rows below are refused for their cost. It is set before the shop
    // and the pots are opened.
    gm().state.money = 0;
    menu().ShopSelect();
    Step();
    const std::string list = "Canvas/shop/board/inset/view/list/";
    refuse(list + "advert", "the advert, watched today");
    refuse(list + "job", "the job, done today");
    // Rows count from 0 and items from 1, so row4 is the item saved above as ITEM5.
    refuse(list + "row4", "an owned item");
    refuse(list + "row6", "too little money");
    menu().PottedSelect();
    Step();
    refuse("Canvas/potted/board/inset/view/list/row0", "the pot in use");
    refuse("Canvas/potted/board/inset/view/list/row1", "a pot too dear");
    menu().TanemakiSelect();
    Step();
    refuse("row0", "a full sill");
    // One line for each refuse call; a call that stopped before reading its line leaves the count
    // short.
    EXPECT_EQ(seen.size(), 7u);
}

// Every label on screen fits its box in both languages, at the canvas' full size and at the
// window's starting size: a label that wraps loses no line to its height, and none runs
// past its width (a plate's number may, by design). Each screen in turn: the sill with the
// menu and both side boards out, the sowing list of all twenty kinds, the cactus panel for
// every kind plain and rare, the shop, the pots, the nine how-to pages, the dialog with every
// title, text and answer, the share sheet, the job, the loading screen and the advert cards.
class ScreenTextFitTest : public ListTextFitTest {
protected:
    // Measures whatever is active at this moment, so a caller must close or hide one screen before
    // checking the next, or its labels are measured again under the wrong name. Labels that are
    // empty or hidden, by themselves or by a parent, are skipped.
    void CheckScreen(const std::string& where) {
        world->VisitObjects([&](GameObject& obj) {
            const Text* label = obj.GetComponent<Text>();
            if (!label || label->text.empty() || !obj.activeInHierarchy()) return;
            const Vec2 size = static_cast<const RectTransform&>(label->transform()).size();
            const bool wraps = label->horizontalOverflow == HorizontalOverflow::Wrap;
            for (float scale : {1.0f, 0.5f}) {
                const Laid laid = Lay(*label, scale, wraps);
                const std::string what = where + " " + obj.name + " \"" + label->text + "\" at " + std::to_string(scale);
                // a Japanese closing mark may hang past the edge rather than start a line
                const bool hangs = label->text.find("。") != std::string::npos || label->text.find("、") != std::string::npos ||
                                   label->text.find("！") != std::string::npos || label->text.find("）") != std::string::npos;
                // The slack is one full character: a 40 unit font at scale 0.5 may pass the edge
                // by 20 pixels. Other texts get a single pixel.
                const float slack = hangs ? label->fontSize * scale : 1;
                if (label->horizontalOverflow == HorizontalOverflow::Wrap) {
                    EXPECT_LE(laid.width, size.x * scale + slack) << what;
                }
                // Height matters only where the label cuts off what does not fit; a label allowed
                // to overflow downwards loses no line.
                if (label->verticalOverflow == VerticalOverflow::Truncate) {
                    EXPECT_LE(laid.height, size.y * scale + 1) << what;
                }
            }
        });
    }
    // a text with its marks filled by the longest values the game fills in
    static std::string Filled(const std::string& key) {
        // Every key gets the same set of values, whichever marks it holds. The reason and the age
        // are texts themselves, looked up at the time of the call.
        return Texts::Format(key, {{"n", "400000"},
                                   {"name", "Crested Blue Candle"},
                                   {"reason", Texts::Get("save.reason.locked")},
                                   {"age", Texts::Format("save.age.hours", {{"n", "23"}})},
                                   {"names", "Golden Barrel, Saguaro"}});
    }
    // One long run through a single game, in which each screen is opened, stepped, checked and
    // then put away. The order matters, since later parts use the plant and the canvas of the sill
    // before the job scene is loaded.
    void EveryScreen() {
        PlayedBefore();
        for (int i = 1; i <= 4; ++i) store().SetInt("ITEM" + std::to_string(i), 1);  // all twenty kinds sow
        store().SetInt("ITEM20", 1);
        store().SetInt("KIND0", 6);
        store().SetFloat("SIZE_NOW0", 2.0f);
        StartGame();
        gm().state.money = 98765432;
        // The money is written straight into the state, so the printed number has to be refreshed
        // before it is measured.
        play().PrintText();
        menu().MenuOpen();
        play().StateTable(0);
        play().StateTable(1);
        Wait(1.5);
        CheckScreen("the sill");

        menu().TanemakiSelect();
        Step();
        CheckScreen("sowing");
        sow().Toziru();
        Step();

        // One plant stands in for all of them: its kind and rarity are overwritten, then the panel
        // is opened afresh to show them. Twenty kinds, plain and rare, make 40 panels.
        Tane* tane = Find("plant0")->GetComponent<Tane>();
        for (int kind = 0; kind < kKinds; ++kind) {
            for (bool rare : {false, true}) {
                tane->TanePict = kind;
                tane->rea = rare;
                action().Sabotap(*Find("plant0"));
                Step();
                CheckScreen("the panel of kind " + std::to_string(kind) + (rare ? " (rare)" : ""));
                action().Toziru();
            }
        }
        Step();

        menu().ShopSelect();
        Step();
        CheckScreen("shop");
        menu().PottedSelect();
        Step();
        CheckScreen("pots");
        Find("Canvas/potted")->SetActive(false);
        Find("Canvas/shop")->SetActive(false);

        menu().SodatekataSelect();
        Step();
        for (int page = 0; page < kPages; ++page) {
            CheckScreen("how-to page " + std::to_string(page + 1));
            // Turns the page after the check, so the first pass measures page 1 as it opened.
            Howto::Instance()->Page(1);
            Step();
        }
        Howto::Instance()->Toziru();

        std::vector<std::string> titles, texts, answers;
        // The Japanese table only supplies the keys; the words come from Filled.
        for (const auto& [key, text] : Texts::TableOf(Language::Japanese)) {
            const bool said = key.starts_with("notice.") || key.starts_with("ask.") || key.starts_with("save.") ||
                              key.starts_with("share.failed") || key.starts_with("share.no_");
            // Reasons and ages are fragments that Filled puts inside other texts, not dialog lines
            // of their own, though they share the save. prefix.
            if (!said || key.starts_with("save.reason.") || key.starts_with("save.age.")) continue;
            if (key.ends_with(".title")) titles.push_back(key);
            else if (key.ends_with(".yes") || key.ends_with(".no")) answers.push_back(key);
            else texts.push_back(key);
        }
        // Runs as long as the longest list and wraps round the shorter ones, so each key appears
        // at least once, though not in every combination. With 3 titles and 5 texts, the fourth
        // pass shows title 0 with text 3. None of the lists may be empty, as the index is taken
        // modulo its size.
        for (std::size_t i = 0; i < std::max({titles.size(), texts.size(), answers.size()}); ++i) {
            const auto pick = [i](const std::vector<std::string>& keys) { return Filled(keys[i % keys.size()]); };
            // The same answer goes on both buttons, so each answer is measured in both places.
            message().MessageSelect(pick(titles), pick(texts), pick(answers), pick(answers));
            Step();
            CheckScreen("the dialog with " + titles[i % titles.size()] + ", " + texts[i % texts.size()]);
        }
        message().Toziru();
        Wait(0.5);

        ShareSheet* sheet = nullptr;
        world->VisitObjects([&](GameObject& obj) {
            if (!sheet) sheet = obj.GetComponent<ShareSheet>();
        });
        ASSERT_TRUE(sheet);
        for (bool worked : {true, false}) {
            ShareReceipt receipt;
            receipt.picture = "/home/player/Pictures/madobe/madobe-20270101-090000.png";
            receipt.folder = receipt.picture.parent_path();
            // Both flags go together: one pass shows the sheet after success, the other with
            // nothing saved or copied.
            receipt.pictureSaved = receipt.textCopied = worked;
            sheet->Show(receipt, Filled("share.text"));
            Step();
            CheckScreen(worked ? "the share sheet" : "the share sheet, nothing saved");
        }

        const LocalAdService::Cards cards = AdvertCard::Cards();
        for (const Prefab* card : {&cards.interstitial, &cards.rewarded, &cards.banner}) {
            GameObject& shown = world->Instantiate(*card, &Find("Canvas")->transform());
            Step();
            CheckScreen("an advert card");
            // Each card is removed and a frame run before the next appears, so they are not
            // measured together. The reference must not be used after this.
            world->Destroy(shown);
            Step();
        }

        ASSERT_TRUE(world->scenes().Load("Arubaito"));
        Step();
        CheckScreen("the job");
        GameObject* black = nullptr;  // hidden until the job ends, so only a walk finds it
        world->VisitObjects([&](GameObject& obj) {
            if (obj.name == "black") black = &obj;
        });
        ASSERT_TRUE(black);
        // CheckScreen passes over inactive objects, so the labels under it are measured only once
        // it is switched on.
        black->SetActive(true);
        Step();
        CheckScreen("the job's end");
        ASSERT_TRUE(world->scenes().Load("Loading"));
        Step();
        CheckScreen("loading");
    }
};

TEST_F(ScreenTextFitTest, EveryLabelOfEveryScreenFitsItsBoxInJapanese) { EveryScreen(); }

TEST_F(ScreenTextFitTest, EveryLabelOfEveryScreenFitsItsBoxInEnglish) {
    // The language is chosen before the game starts, so the labels are filled in English from the
    // first screen on.
    Texts::Use(Language::English);
    EveryScreen();
}

}  // namespace
}  // namespace madobe
