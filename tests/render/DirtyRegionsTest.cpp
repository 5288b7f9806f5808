#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "core/GameManager.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Watering.hpp"
#include "mainscreen/Message.hpp"
#include "platform/object/Camera.hpp"
#include "platform/render/DirtyRegions.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/SdlSpriteLoader.hpp"
#include "platform/ui/Sprites.hpp"
#include "support/GameWorld.hpp"

namespace madobe {
namespace {

// The real sill of a returning player with ten full-grown cacti, drawn on a half-size headless
// screen with its real pictures. Each frame is drawn as the game draws it (only the rectangles
// that changed, over the retained layer of its settled draws), then drawn again in full with
// every draw drawn; the two must match to the last pixel.
class DrawnSillTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_Init(SDL_INIT_EVENTS);
        TTF_Init();
        game = std::make_unique<GameWorld>();
        Sprites::Install(std::make_shared<SdlSpriteLoader>());  // the real pictures (the world resets it)
        game->PlayedBefore();
        KeyValueStore& store = game->store();
        store.SetInt("MONEY", 1000000);
        store.SetInt("WATER", 1);
        store.SetString("WATER_TIME", game->Now().ToBinaryText());
        for (int i = 0; i < 10; ++i) {
            const std::string n = std::to_string(i);
            store.SetInt("KIND" + n, 6 + i % 4);
            store.SetInt("PICT" + n, (i * 3) % 20);
            store.SetFloat("X" + n, -360.0f + i * 80);
            store.SetFloat("Y" + n, 20.0f + (i % 3) * 25);
            store.SetFloat("SIZE_NOW" + n, 2.0f);
            store.SetString("TIME" + n, game->Now().ToBinaryText());
        }
        std::string error;
        ASSERT_TRUE(device.OpenHeadless(540, 960, error)) << error;
        ASSERT_TRUE(game->world->System<Renderer>().Attach(device, "", error)) << error;
        ASSERT_TRUE(game->StartGame()) << game->fault();
        game->Wait(2.0);  // the first tweens are over
    }
    void TearDown() override {
        game.reset();
        TTF_Quit();
        SDL_Quit();
    }

    std::string Pixels() const {
        SDL_Surface* s = device.ReadPixels();
        if (!s) return {};
        std::string bytes(static_cast<const char*>(s->pixels), static_cast<std::size_t>(s->pitch) * s->h);
        SDL_FreeSurface(s);
        return bytes;
    }
    // frames as the game draws them against the same frames drawn in full; the count of frames
    // that drew only a part is returned, so a check that never drew a part cannot pass unseen
    int Compare(int frames, const std::string& what) {
        Renderer& renderer = game->world->System<Renderer>();
        int parts = 0;
        for (int i = 0; i < frames; ++i) {
            game->Step();
            if (!renderer.drewLastFrame()) continue;
            const std::string drawn = Pixels();
            parts += renderer.lastFramePartial() ? 1 : 0;
            renderer.Invalidate();
            renderer.SetLayers(false);
            renderer.Draw();
            renderer.SetLayers(true);
            const std::string full = Pixels();
            if (drawn != full) {
                std::size_t at = 0;
                while (at < drawn.size() && drawn[at] == full[at]) ++at;
                const int pixel = static_cast<int>(at / 4);
                ADD_FAILURE() << what << ", frame " << i << ": pixel (" << pixel % 540 << ", " << pixel / 540
                              << ") differs from the frame drawn in full";
                return parts;
            }
        }
        return parts;
    }

    RenderDevice device;
    std::unique_ptr<GameWorld> game;
};

TEST_F(DrawnSillTest, TheSillADialogAndACoinShowerLookTheSameDrawnInPartsAsInFull) {
    game->world->FindFirst<Watering>()->Water();  // the watering can crosses the sill
    EXPECT_GT(Compare(90, "watering the full sill"), 30);
    game->message().MessagePrint("サボテンを売った", "112,000円で売れました！");
    EXPECT_GT(Compare(40, "the dialog popping in and standing"), 10);
    game->message().Toziru();
    game->Wait(1.0);
    game->gm().wallet.Earn(112000);
    EXPECT_GT(Compare(50, "a big sale's coin shower"), 20);
}

// The settled sill is kept in one layer and copied from there while the can crosses it, while
// a dialog pops in over it and stands (its shade joins the layer once it has faded in) and while
// coins rain over it; a layer whose draws change is made again, and every frame still looks as
// drawn in full.
TEST_F(DrawnSillTest, ASillCopiedFromItsRetainedLayerLooksTheSameAsDrawnInFull) {
    Renderer& renderer = game->world->System<Renderer>();
    struct Phase {
        const char* what;
        std::function<void()> start;
        int frames;
    };
    const Phase phases[] = {
        {"watering the full sill", [&] { game->world->FindFirst<Watering>()->Water(); }, 90},
        {"the dialog popping in and standing",
         [&] { game->message().MessagePrint("サボテンを売った", "112,000円で売れました！"); }, 60},
        {"the dialog closing", [&] { game->message().Toziru(); }, 40},
        {"a big sale's coin shower", [&] { game->gm().wallet.Earn(112000); }, 60},
    };
    for (const Phase& phase : phases) {
        const std::size_t layered = renderer.framesOverLayer();
        phase.start();
        Compare(phase.frames, phase.what);
        EXPECT_GT(renderer.framesOverLayer() - layered, static_cast<std::size_t>(phase.frames / 4)) << phase.what;
    }
    EXPECT_GT(renderer.layersMade(), 1u) << "a layer whose draws changed is made again";
}

// The dialog pops in over a busy sill: its pictures were made while it was hidden, so the
// frames of its pop make none (its labels carry the message's own words and are made then).
TEST_F(DrawnSillTest, TheDialogsPicturesAreMadeWhileItIsHiddenAndNoneWhileItPopsIn) {
    Renderer& renderer = game->world->System<Renderer>();
    game->Wait(0.5);  // frames with nothing to draw, where the hidden dialog's pictures are made
    const std::size_t before = renderer.texturesRasterised();
    game->message().MessagePrint("サボテンを売った", "112,000円で売れました！");
    game->Wait(1.0);
    EXPECT_EQ(renderer.texturesRasterised(), before);
    game->Wait(10.0);  // long past the time an unused picture is let go
    game->message().Toziru();
    game->Wait(12.0);
    game->message().MessagePrint("サボテンを売った", "まだあります");
    game->Wait(1.0);
    EXPECT_EQ(renderer.texturesRasterised(), before) << "kept while hidden";
}

TEST(DirtyRegionsRectsTest, ChangedTilesMergeIntoRectanglesAndAScaledDrawIsNeverCut) {
    DirtyRegions regions;
    const SDL_Rect screen{0, 0, 320, 320};
    auto frame = [&](std::initializer_list<std::pair<SDL_Rect, bool>> draws, std::uint64_t salt) {
        regions.Begin(320, 320);
        std::uint64_t h = 1;
        for (const auto& [r, cutSafe] : draws) regions.Add(r, h++ * salt, cutSafe);
    };
    frame({{{0, 0, 320, 320}, true}, {{10, 10, 20, 20}, true}, {{200, 200, 50, 50}, false}}, 1);
    EXPECT_EQ(regions.Rects(screen).size(), 1u) << "a frame never shown is drawn in full";
    regions.Shown();
    frame({{{0, 0, 320, 320}, true}, {{10, 10, 20, 20}, true}, {{200, 200, 50, 50}, false}}, 1);
    EXPECT_TRUE(regions.Unchanged());
    EXPECT_TRUE(regions.Rects(screen).empty());

    // the small box moves right by a tile: its old and new tiles, one rectangle of two tiles
    frame({{{0, 0, 320, 320}, true}, {{42, 10, 20, 20}, true}, {{200, 200, 50, 50}, false}}, 1);
    EXPECT_FALSE(regions.Unchanged());
    ASSERT_EQ(regions.Rects(screen).size(), 1u);
    EXPECT_TRUE(SDL_RectEquals(&regions.Rects(screen)[0], &(const SDL_Rect&)SDL_Rect{0, 0, 64, 32}));
    regions.Shown();

    // a box that changes beside the scaled one, reaching into one of its tiles: the rectangle
    // takes the scaled draw in whole
    frame({{{0, 0, 320, 320}, true}, {{42, 10, 20, 20}, true}, {{200, 200, 50, 50}, false},
           {{150, 230, 55, 10}, true}},
          1);
    const auto& rects = regions.Rects(screen);
    ASSERT_EQ(rects.size(), 1u);
    const SDL_Rect scaled{200, 200, 50, 50};
    SDL_Rect inside;
    SDL_IntersectRect(&rects[0], &scaled, &inside);
    EXPECT_TRUE(SDL_RectEquals(&inside, &scaled));
}

}  // namespace
}  // namespace madobe
