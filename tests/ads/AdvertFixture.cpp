/*
 * Starts the game for the advert tests and records each log line with the thread that wrote it.
 * SetUp installs the sink before the game starts, so lines from the start are caught too; the
 * mutex guards the list, as lines may arrive from another thread while a test reads it.
 */
#include "ads/AdvertFixture.hpp"

#include "core/GameManager.hpp"
#include "platform/log/Log.hpp"

namespace madobe {

void AdvertTest::SetUp() {
    GameTest::SetUp();
    main_ = std::this_thread::get_id();
    Log::SetEchoToStderr(false);
    Log::SetVerbose(true);  // the controller's lines are debug lines
    Log::SetSink([this](LogLevel, std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(std::string(line), std::this_thread::get_id());
    });
    Adverts(AdMode::Fill);
    PlayedBefore();
    // Stored before StartGame, so that the game finds the 500 when it loads its save.
    store().SetInt("MONEY", 500);
    StartGame();
}

AdController& AdvertTest::ads() { return *world->FindFirst<AdController>(); }

bool AdvertTest::OverlayShown() {
    GameObject* root = overlay().waiting.Get();
    return root && root->activeSelf();
}

AdCard* AdvertTest::Card() { return world->FindFirst<AdCard>(); }

int AdvertTest::Money() { return gm().state.money; }

bool AdvertTest::LoggedLine(const std::string& line) {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_) {
        if (l.first == line) return true;
    }
    return false;
}

// The outer loop runs over the record, so the result follows the order of logging, not the order
// of the texts asked for.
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
