/*
 * Runs a share from the menu button to the sheet in the real scene. The press requests a capture,
 * a drawn frame writes the image file, and the controller then has the installed service save the
 * picture and copy the text before the sheet opens. Started with drawn set to false, a test has no
 * frame drawn, so the request stays open and the waiting and the giving up can be watched.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Bytes.hpp"
#include "core/GameManager.hpp"
#include "platform/object/DataDirectory.hpp"
#include "platform/object/ScreenCapture.hpp"
#include "platform/object/World.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/share/DesktopShareService.hpp"
#include "platform/ui/CancelButton.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "share/ShareController.hpp"
#include "support/GameTest.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

// The real "Game" scene of a returning player with the desktop share service on a pictures
// folder of the test's own; drawn on a headless screen when a test needs the capture.
class ShareSceneTest : public GameTest {
protected:
    // The base comes first because it opens the world. The data directory and the share service
    // are process-wide, so the old directory is remembered and TearDown undoes both.
    void SetUp() override {
        GameTest::SetUp();
        previousData = DataDirectory::Path();
        DataDirectory::Set(dir.path() / "data");
        fs::create_directories(dir.path() / "data");
        const fs::path pictures = dir.path() / "Pictures";
        ShareService::Install(std::make_shared<DesktopShareService>(
            "madobe", clipboard, [pictures] { return pictures; },
            [this](const std::vector<std::string>& argv) {
                launched.push_back(argv);
                return true;
            }));
    }
    // The world goes first, as its renderer is attached to the screen, and the screen goes before
    // SDL is shut down. The service's launcher captures this, so it is uninstalled while the
    // fixture still exists.
    void TearDown() override {
        world.reset();
        // Undrawn tests have no screen and never started SDL, so there is nothing to quit.
        if (screen) {
            screen.reset();
            TTF_Quit();
            SDL_Quit();
        }
        ShareService::Install(nullptr);
        DataDirectory::Set(previousData);
        GameTest::TearDown();
    }
    void Start(bool drawn) {
        if (drawn) {
            SDL_Init(SDL_INIT_EVENTS);
            TTF_Init();
            screen = std::make_unique<RenderDevice>();
            std::string error;
            ASSERT_TRUE(screen->OpenHeadless(540, 960, error)) << error;
            ASSERT_TRUE(world->System<Renderer>().Attach(*screen, "", error)) << error;
        }
        // The save values go in before the scene loads, so the game starts from them.
        PlayedBefore();
        store().SetInt("WATER", 1);
        StartGame();
    }
    // A missing object counts as not shown, so a false result does not prove that the path exists.
    bool Shown(const std::string& path) {
        GameObject* obj = Find(path);
        return obj && obj->activeInHierarchy();
    }
    void PressShare() {
        Tap("Canvas/menu");
        // A tap aims at where the object is at that moment, so the menu board gets time to come to
        // rest.
        Wait(1.1);
        Tap("Canvas/menuboad/share");
    }
    // TanePict takes the kind and TaneKind the stage. Stage 0 is an empty slot, whatever kind is
    // left in it.
    void Plant(int slot, int kind, int stage) {
        CactusSlot& s = gm().state.slots[static_cast<std::size_t>(slot)];
        s.TanePict = kind;
        s.TaneKind = stage;
    }
    std::string Name(int kind) {
        return gm().Kind(kind)->name;
    }
    std::vector<fs::path> SavedPictures() {
        std::vector<fs::path> out;
        std::error_code ec;
        // With the error code, a folder that does not exist gives an empty list instead of an
        // exception.
        for (const auto& e : fs::directory_iterator(dir.path() / "Pictures" / "madobe", ec)) out.push_back(e.path());
        return out;
    }
    fs::path ImagePath() { return dir.path() / "data" / "image.png"; }

    fs::path previousData;
    std::shared_ptr<RecordedClipboard> clipboard = std::make_shared<RecordedClipboard>();
    std::vector<std::vector<std::string>> launched;
    std::unique_ptr<RenderDevice> screen;
};

TEST_F(ShareSceneTest, TheTextNamesTheOccupiedSlotsInSlotOrder) {
    Start(/*drawn=*/false);
    const std::string head = "サボテンの寄せ植えを作ったよ！（使用したサボテン:";
    const std::string tail = "）#品評会　#ペロミナ　";
    struct Case {
        const char* what;
        std::vector<std::array<int, 3>> slots;  // slot, kind, stage
        std::vector<int> named;                 // kinds, in the text's order
    };
    // Names follow the slots, not the kind numbers: kind 5 in slot 2 comes before kind 1 in slot
    // 7. In the last case {0, 4, 0} is left out because its stage is 0, while {6, 0, 7} counts
    // although its kind is 0.
    const std::vector<Case> cases = {
        {"an empty sill", {}, {}},
        {"two kinds, the later slot's kind first in the catalogue", {{2, 5, 6}, {7, 1, 3}}, {5, 1}},
        {"one kind in two slots", {{0, 3, 9}, {4, 3, 1}}, {3, 3}},
        {"a withered cactus", {{1, 2, 15}}, {2}},
        {"a leftover kind in an empty slot", {{0, 4, 0}, {6, 0, 7}}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the ten slots, or a case would inherit the cacti of the one before.
        for (int slot = 0; slot < 10; ++slot) Plant(slot, 0, 0);
        for (const auto& s : c.slots) Plant(s[0], s[1], s[2]);
        std::string names;
        // The separator goes before each name but the first, so kinds 5 and 1 give
        // Name(5)・Name(1).
        for (int kind : c.named) names += (names.empty() ? "" : "・") + Name(kind);
        EXPECT_EQ(ShareController::ShareText(&gm()), head + (names.empty() ? "なし" : names) + tail);
    }
    EXPECT_EQ(ShareController::ShareText(nullptr), head + "なし" + tail);
}

TEST_F(ShareSceneTest, TheShareButtonLeavesThePictureInThePicturesFolderTheTextOnTheClipboardAndTheSheetSaysSo) {
    Start(/*drawn=*/true);
    Plant(0, 0, 6);
    Plant(3, 2, 15);
    // Taken before the press, as the text the clipboard and the sheet are both held to.
    const std::string text = ShareController::ShareText(&gm());
    PressShare();
    EXPECT_FALSE(Shown("Canvas/share")) << "the capture is written when the frame is drawn";
    // The tap's own frame ended with the capture drawn; this next one opens the sheet.
    Step();
    ASSERT_TRUE(Shown("Canvas/share"));

    const std::vector<fs::path> saved = SavedPictures();
    ASSERT_EQ(saved.size(), 1u);
    const std::string png = ReadBytes(saved[0]);
    // Skips the first byte of the PNG signature, which is not a letter.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png, ReadBytes(ImagePath()));
    EXPECT_EQ(clipboard->Text(), text);

    EXPECT_EQ(Label("Canvas/share/board/message"), text);
    EXPECT_NE(Label("Canvas/share/board/saved").find(saved[0].filename().string()), std::string::npos)
        << Label("Canvas/share/board/saved");
    EXPECT_EQ(Label("Canvas/share/board/copied"), "テキストを クリップボードに コピーしました");
    const Image* picture = Find("Canvas/share/board/card/picture")->GetComponent<Image>();
    ASSERT_TRUE(picture->sprite);
    // rfind from position 0 tests for a prefix, so the sprite's path may go on after the file
    // name.
    EXPECT_EQ(picture->sprite->path.rfind(saved[0].string(), 0), 0u) << picture->sprite->path;

    Tap("Canvas/share/board/open_folder");
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", saved[0].parent_path().string()}));
    // Leaves the closing sound as the one effect to be counted below.
    audio->ClearPlays();
    ASSERT_TRUE(CancelButton::PressTopMost(*world)) << "Esc, as the close button";
    Step();
    EXPECT_FALSE(Shown("Canvas/share"));
    EXPECT_EQ(Effects(), std::vector<int>{2});
}

TEST_F(ShareSceneTest, AStalePictureIsDeletedBeforeTheCaptureSoItIsNeverShared) {
    Start(/*drawn=*/false);  // nothing draws, so no new picture comes
    const fs::path image = ImagePath();
    WriteBytes(image, "an earlier share's picture");
    PressShare();
    // The old file goes at the press itself, so an image found there later has to be a new one.
    EXPECT_FALSE(fs::exists(image));
    Wait(1);
    EXPECT_TRUE(ShareController::Instance()->waiting());
    EXPECT_FALSE(Shown("Canvas/share"));
    // The text waits for the picture too: nothing is copied while the capture is missing.
    EXPECT_EQ(clipboard->Text(), "");
    EXPECT_TRUE(SavedPictures().empty());
}

TEST_F(ShareSceneTest, ACaptureThatNeverComesIsGivenUpWithANoticeAndNoSecondShareStartsMeanwhile) {
    Start(/*drawn=*/false);
    PressShare();
    Wait(2);
    ShareController::Instance()->Share();  // the button again while the first waits
    // Taking the requests empties the list, so the count after the second share starts from zero.
    EXPECT_EQ(ScreenCapture::Get().TakeRequests().size(), 1u);
    // Together with the two seconds above this stops 0.2 s short of the limit; the 0.4 s further
    // down ends 0.2 s past it.
    Wait(ShareController::kGiveUpSeconds - 2 - 0.2);
    EXPECT_TRUE(ShareController::Instance()->waiting());
    EXPECT_FALSE(Shown("Canvas/all")) << "no notice yet";
    Wait(0.4);
    EXPECT_FALSE(ShareController::Instance()->waiting());
    ASSERT_TRUE(Shown("Canvas/all"));
    EXPECT_EQ(Label("Canvas/all/boad/tittole"), "シェア");
    EXPECT_FALSE(Shown("Canvas/share"));

    ShareController::Instance()->Share();
    EXPECT_EQ(ScreenCapture::Get().TakeRequests().size(), 1u) << "once given up, a new share may start";
    EXPECT_TRUE(ShareController::Instance()->waiting());
}

}  // namespace
}  // namespace madobe
