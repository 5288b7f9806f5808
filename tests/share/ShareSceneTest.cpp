#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/DataDirectory.hpp"
#include "platform/object/ScreenCapture.hpp"
#include "platform/object/World.hpp"
#include "platform/random/Random.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/share/DesktopShareService.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/ManualUtcClock.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "scenes/SceneRegistry.hpp"
#include "share/ShareController.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real "Game" scene of a returning player with the desktop share service on a pictures
// folder of the test's own; drawn on a headless screen when a test needs the capture.
class ShareSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        audio = std::make_shared<SilentAudioBackend>();
        Audio::Install(audio);
        clock = std::make_shared<ManualUtcClock>(DateTime::FromCivil(2025, 3, 1, 9));
        Clock::Install(clock);
        Random::Seed(11);
        Camera::Main().SetWindowSize(1080, 1920);
        previousData = DataDirectory::Path();
        DataDirectory::Set(temp.path() / "data");
        fs::create_directories(temp.path() / "data");
        const fs::path pictures = temp.path() / "Pictures";
        ShareService::Install(std::make_shared<DesktopShareService>(
            clipboard, [pictures] { return pictures; },
            [this](const std::vector<std::string>& argv) {
                launched.push_back(argv);
                return true;
            }));
    }
    void TearDown() override {
        world.reset();
        if (screen) {
            screen.reset();
            TTF_Quit();
            SDL_Quit();
        }
        ShareService::Install(nullptr);
        DataDirectory::Set(previousData);
        Clock::Install(nullptr);
        Audio::Install(nullptr);
        Log::SetEchoToStderr(true);
    }
    void StartGame(bool drawn) {
        if (drawn) {
            SDL_Init(SDL_INIT_EVENTS);
            TTF_Init();
            screen = std::make_unique<RenderDevice>();
            std::string error;
            ASSERT_TRUE(screen->OpenHeadless(540, 960, error)) << error;
        }
        world = std::make_unique<World>();
        if (drawn) {
            std::string error;
            ASSERT_TRUE(world->System<Renderer>().Attach(*screen, "", error)) << error;
        }
        world->store().SetInt("SYOKAI", 1);
        world->store().SetInt("WATER", 1);
        RegisterScenes(*world);
        ASSERT_TRUE(world->LoadScene("Game"));
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(1.0 / 60);
    }
    void Wait(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            clock->Advance(1.0 / 60);
            world->Step(1.0 / 60);
        }
    }
    GameObject* Find(const std::string& path) { return world->FindByName(path); }
    bool Shown(const std::string& path) {
        GameObject* obj = Find(path);
        return obj && obj->activeInHierarchy();
    }
    std::string Label(const std::string& path) { return Find(path)->GetComponent<Text>()->text; }
    void Tap(const std::string& path) {
        GameObject* obj = Find(path);
        ASSERT_TRUE(obj) << path;
        const Vec3 p = obj->transform().position();
        const Vec2 at = Camera::Main().WorldToScreenPoint({p.x, p.y});
        auto& events = world->System<EventSystem>();
        events.PointerDown(0, at);
        events.PointerUp(0, at);
        Step();
    }
    void PressShare() {
        Tap("Canvas/menu");
        Wait(1.1);
        Tap("Canvas/menuboad/share");
    }
    std::vector<int> Effects() const {
        std::vector<int> out;
        for (const auto& p : audio->plays()) {
            int n = -1;
            if (std::sscanf(p.path.c_str(), "sounds/se%d.wav", &n) == 1) out.push_back(n);
        }
        return out;
    }
    void Plant(int slot, int kind, int stage) {
        GameManager& gm = *GameManager::Instance();
        gm.TanePict[static_cast<std::size_t>(slot)] = kind;
        gm.TaneKind[static_cast<std::size_t>(slot)] = stage;
    }
    std::string Name(int kind) {
        return GameManager::Instance()->SabotenData->sheets[0].list.at(static_cast<std::size_t>(kind)).name;
    }
    std::vector<fs::path> SavedPictures() {
        std::vector<fs::path> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(temp.path() / "Pictures" / "madobe", ec)) out.push_back(e.path());
        return out;
    }

    TempDir temp;
    fs::path previousData;
    std::shared_ptr<SilentAudioBackend> audio;
    std::shared_ptr<ManualUtcClock> clock;
    std::shared_ptr<RecordedClipboard> clipboard = std::make_shared<RecordedClipboard>();
    std::vector<std::vector<std::string>> launched;
    std::unique_ptr<RenderDevice> screen;
    std::unique_ptr<World> world;
};

TEST_F(ShareSceneTest, TheTextNamesTheOccupiedSlotsInSlotOrder) {
    StartGame(/*drawn=*/false);
    const std::string head = "サボテンの寄せ植えを作ったよ！（使用したサボテン:";
    const std::string tail = "）#品評会　#ペロミナ　";
    struct Case {
        const char* what;
        std::vector<std::array<int, 3>> slots;  // slot, kind, stage
        std::vector<int> named;                 // kinds, in the text's order
    };
    const std::vector<Case> cases = {
        {"an empty sill", {}, {}},
        {"two kinds, the later slot's kind first in the catalogue", {{2, 5, 6}, {7, 1, 3}}, {5, 1}},
        {"one kind in two slots", {{0, 3, 9}, {4, 3, 1}}, {3, 3}},
        {"a withered cactus", {{1, 2, 15}}, {2}},
        {"a leftover kind in an empty slot", {{0, 4, 0}, {6, 0, 7}}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int slot = 0; slot < 10; ++slot) Plant(slot, 0, 0);
        for (const auto& s : c.slots) Plant(s[0], s[1], s[2]);
        std::string names;
        for (int kind : c.named) names += (names.empty() ? "" : "・") + Name(kind);
        EXPECT_EQ(ShareController::ShareText(GameManager::Instance()), head + (names.empty() ? "なし" : names) + tail);
    }
    EXPECT_EQ(ShareController::ShareText(nullptr), head + "なし" + tail);
}

TEST_F(ShareSceneTest, TheShareButtonLeavesThePictureInThePicturesFolderTheTextOnTheClipboardAndTheSheetSaysSo) {
    StartGame(/*drawn=*/true);
    Plant(0, 0, 6);
    Plant(3, 2, 15);
    const std::string text = ShareController::ShareText(GameManager::Instance());
    PressShare();
    EXPECT_FALSE(Shown("Canvas/share")) << "the capture is written when the frame is drawn";
    Step();
    ASSERT_TRUE(Shown("Canvas/share"));

    const std::vector<fs::path> saved = SavedPictures();
    ASSERT_EQ(saved.size(), 1u);
    const std::string png = Read(saved[0]);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png, Read(temp.path() / "data" / "image.png"));
    EXPECT_EQ(clipboard->Text(), text);

    EXPECT_EQ(Label("Canvas/share/board/message"), text);
    EXPECT_NE(Label("Canvas/share/board/saved").find(saved[0].filename().string()), std::string::npos)
        << Label("Canvas/share/board/saved");
    EXPECT_EQ(Label("Canvas/share/board/copied"), "テキストを クリップボードに コピーしました");
    const Image* picture = Find("Canvas/share/board/card/picture")->GetComponent<Image>();
    ASSERT_TRUE(picture->sprite);
    EXPECT_EQ(picture->sprite->path.rfind(saved[0].string(), 0), 0u) << picture->sprite->path;

    Tap("Canvas/share/board/open_folder");
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", saved[0].parent_path().string()}));
    audio->ClearPlays();
    Tap("Canvas/share/board/close");
    EXPECT_FALSE(Shown("Canvas/share"));
    EXPECT_EQ(Effects(), std::vector<int>{2});
}

TEST_F(ShareSceneTest, AStalePictureIsDeletedBeforeTheCaptureSoItIsNeverShared) {
    StartGame(/*drawn=*/false);  // nothing draws, so no new picture comes
    const fs::path image = temp.path() / "data" / "image.png";
    std::ofstream(image) << "an earlier share's picture";
    PressShare();
    EXPECT_FALSE(fs::exists(image));
    Wait(1);
    EXPECT_TRUE(ShareController::Instance()->waiting());
    EXPECT_FALSE(Shown("Canvas/share"));
    EXPECT_EQ(clipboard->Text(), "");
    EXPECT_TRUE(SavedPictures().empty());
}

TEST_F(ShareSceneTest, ACaptureThatNeverComesIsGivenUpWithANoticeAndNoSecondShareStartsMeanwhile) {
    StartGame(/*drawn=*/false);
    PressShare();
    Wait(2);
    ShareController::Instance()->Share();  // the button again while the first waits
    EXPECT_EQ(ScreenCapture::Get().TakeRequests().size(), 1u);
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
