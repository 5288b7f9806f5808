#include "ads/AdvertFixture.hpp"

#include "core/JobValues.hpp"
#include "core/GameManager.hpp"
#include "platform/ads/AdCard.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Camera.hpp"
#include "platform/random/Random.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/thread/MainThread.hpp"
#include "platform/time/Clock.hpp"
#include "scenes/AdvertCard.hpp"
#include "scenes/SceneRegistry.hpp"

namespace madobe {

void AdvertTest::SetUp() {
    main_ = std::this_thread::get_id();
    Log::SetEchoToStderr(false);
    Log::SetVerbose(true);
    Log::SetSink([this](LogLevel, std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(std::string(line), std::this_thread::get_id());
    });
    audio = std::make_shared<SilentAudioBackend>();
    Audio::Install(audio);
    clock = std::make_shared<ManualUtcClock>(DateTime::FromCivil(2025, 3, 1, 9));
    Clock::Install(clock);
    Random::Seed(5);
    Camera::Main().SetWindowSize(1080, 1920);
    JobValues::bite = false;
    JobValues::coins = 0;
    Mode(AdMode::Fill);
    world = std::make_unique<World>();
    world->store().SetInt("SYOKAI", 1);
    world->store().SetInt("MONEY", 500);
    RegisterScenes(*world);
    ASSERT_TRUE(world->LoadScene("Game"));
    Wait(0.1);
}

void AdvertTest::TearDown() {
    world.reset();
    MainThread::Clear();
    Ads::Install(nullptr);
    service.reset();
    Clock::Install(nullptr);
    Audio::Install(nullptr);
    Log::SetSink({});
    Log::SetVerbose(false);
    Log::SetEchoToStderr(true);
    JobValues::bite = false;
}

void AdvertTest::Mode(AdMode mode) {
    LocalAdService::Settings settings;
    settings.mode = mode;
    settings.answerSeconds = 0;
    settings.interstitialSeconds = kInterstitialSeconds;
    settings.rewardedSeconds = kRewardedSeconds;
    settings.reward = {"coin", 7};
    service = std::make_shared<LocalAdService>(settings, AdvertCard::Cards());
    Ads::Install(service);
}

void AdvertTest::Answer() {
    service->WaitIdle();
    Step();
}

void AdvertTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(1.0 / 60);
}

void AdvertTest::Wait(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

AdController& AdvertTest::ads() { return *world->FindFirst<AdController>(); }

bool AdvertTest::OverlayShown() {
    GameObject* root = overlay().waiting.Get();
    return root && root->activeSelf();
}

AdCard* AdvertTest::Card() { return world->FindFirst<AdCard>(); }

int AdvertTest::Money() { return GameManager::Instance()->money; }

bool AdvertTest::Logged(const std::string& line) {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_) {
        if (l.first == line) return true;
    }
    return false;
}

std::vector<std::string> AdvertTest::Lines(const std::vector<std::string>& texts) {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& l : lines_) {
        for (const std::string& t : texts) {
            if (l.first == t) out.push_back(t + (l.second == main_ ? "@main" : "@other"));
        }
    }
    return out;
}

}  // namespace madobe
