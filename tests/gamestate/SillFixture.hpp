#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/CatalogueLoader.hpp"
#include "core/GameManager.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Assets.hpp"
#include "platform/object/World.hpp"
#include "platform/random/Random.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/ManualUtcClock.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprites.hpp"
#include "platform/ui/Text.hpp"

#include "scenes/SignalWiring.hpp"
#include "support/TempDir.hpp"

namespace madobe {

// The part of the main scene that start-up talks to: the game manager with its pot, soil, cat
// and tables, the main screen controller with its sounds, labels and how-to panel, and the
// dialog. Built as a registered scene so a test can start the sill again, as a reload would.
class SillTest : public ::testing::Test {
protected:
    static inline const DateTime kNow = DateTime::FromCivil(2024, 6, 1, 12, 0, 0);
    static constexpr std::int64_t kHour = 3600 * DateTime::TicksPerSecond;
    static constexpr std::int64_t kDay = DateTime::TicksPerDay;
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        Log::SetEchoToStderr(false);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Debug) lines.emplace_back(line);
        });
        Clock::Install(clock);
        Audio::Install(audio);
        Random::Seed(20240601);
        world.SetStore(KeyValueStore::InMemory());
        CatalogueLoader::Result loaded = CatalogueLoader(Assets::Path("tables")).Load();
        ASSERT_TRUE(loaded.tables) << loaded.error;
        tables = std::make_shared<CatalogueLoader::Tables>(std::move(*loaded.tables));
        world.RegisterScene("Sill", [this](World& w) { BuildSill(w); });
    }

    void TearDown() override {
        Log::SetSink({});
        Log::SetEchoToStderr(true);
        Clock::Install(nullptr);
        Audio::Install(nullptr);
    }

    KeyValueStore& store() { return world.store(); }

    // A save that has seen its first launch, so start-up does not apply the new-game defaults.
    void PlayedBefore() { store().SetInt(GameManager::KEY_SYOKAI, 1); }

    // Loads the sill and runs its first frame: every Start, the first Update, the store flush.
    GameManager& StartSill() {
        world.LoadScene("Sill");
        world.Step(kFrame);
        GameManager* gm = GameManager::Instance();
        EXPECT_TRUE(gm);
        return *gm;
    }

    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) world.Step(kFrame);
    }

    // sound effect numbers in the order they played
    std::vector<int> Effects() const {
        std::vector<int> out;
        for (const auto& play : audio->plays()) {
            int n = -1;
            if (std::sscanf(play.path.c_str(), "sounds/se%d.wav", &n) == 1) out.push_back(n);
        }
        return out;
    }

    std::string Title() const { return message_ ? message_->tittole->text : ""; }
    std::string Body() const { return message_ ? message_->text->text : ""; }
    bool DialogShown() const { return message_ && message_->all->activeInHierarchy(); }
    std::string Label(const char* name) const {
        const GameObject* obj = world.FindByName(name);
        return obj ? obj->GetComponent<Text>()->text : "(no " + std::string(name) + ")";
    }

    std::vector<std::string> LinesWith(std::string_view part) const {
        std::vector<std::string> out;
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) out.push_back(line);
        }
        return out;
    }

    std::shared_ptr<ManualUtcClock> clock = std::make_shared<ManualUtcClock>(kNow);
    std::shared_ptr<SilentAudioBackend> audio = std::make_shared<SilentAudioBackend>();
    std::shared_ptr<CatalogueLoader::Tables> tables;
    std::vector<std::string> lines;
    World world;

private:
    void BuildSill(World& w) {
        GameObject& canvas = w.CreateUIObject("Canvas");
        Transform* root = &canvas.transform();
        auto label = [&](const char* name) -> Text& {
            return w.CreateUIObject(name, root).AddComponent<Text>();
        };

        // the dialog first, as in the scene: its own start hides it before start-up may show a notice
        GameObject& all = w.CreateUIObject("all", root);
        GameObject& boad = w.CreateUIObject("boad", &all.transform());
        Text& title = boad.AddComponent<Text>();
        Text& body = w.CreateUIObject("text", &boad.transform()).AddComponent<Text>();
        GameObject& selectA = w.CreateUIObject("selectA", &boad.transform());
        GameObject& selectB = w.CreateUIObject("selectB", &boad.transform());
        Message& message = w.CreateUIObject("Message", root).AddComponent<Message>();
        message.tittole = title;
        message.text = body;
        message.all = all;
        message.boad = boad;
        message.selectA = selectA;
        message.selectB = selectB;
        message.txtA = selectA.AddComponent<Text>();
        message.txtB = selectB.AddComponent<Text>();
        message_ = message;

        Image& pot = w.CreateUIObject("pot", root).AddComponent<Image>();
        Image& soil = w.CreateUIObject("soil", root).AddComponent<Image>();
        GameObject& cat = w.CreateUIObject("cat", root);
        GameObject& managerObj = w.CreateUIObject("GameManager", root);
        managerObj.AddComponent<AudioSource>();
        GameManager& gm = managerObj.AddComponent<GameManager>();
        SignalWiring::Wire(gm);
        gm.pot = pot;
        for (int i = 0; i < 39; ++i) gm.pots.push_back(Sprites::Load("pots/" + std::to_string(i)));
        for (int i = 0; i < 21; ++i) gm.shop.push_back(Sprites::Load("items/" + std::to_string(i)));
        for (int i = 0; i < 9; ++i) gm.sandPict.push_back(Sprites::Load("soils/" + std::to_string(i)));
        gm.SoilPict = soil;
        gm.cat = cat;
        // shared with the test's copy, never changed
        gm.SabotenData = std::shared_ptr<const saboten>(tables, &tables->SabotenData);
        gm.PottedNode = std::shared_ptr<const potted>(tables, &tables->PottedNode);
        gm.ShopData = std::shared_ptr<const shop>(tables, &tables->ShopData);

        GameObject& howto = w.CreateUIObject("howto", root);
        howto.SetActive(false);
        GameObject& playObj = w.CreateUIObject("GamePlay", root);
        playObj.AddComponent<AudioSource>();
        GamePlay& play = playObj.AddComponent<GamePlay>();
        play.howto = howto;
        for (int i = 0; i <= 10; ++i) {
            char clip[32];
            std::snprintf(clip, sizeof clip, "sounds/se%02d.wav", i);
            play.se.push_back(Audio::Load(clip));
        }
        play.CountText = label("CountText");
        play.MoneyText = label("MoneyText");
        play.WaterText = label("WaterText");
    }

    Ref<Message> message_;
};

}  // namespace madobe
