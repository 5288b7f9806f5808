#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdController.hpp"
#include "loading/Waiting.hpp"
#include "platform/ads/AdCard.hpp"
#include "platform/ads/LocalAdService.hpp"
#include "support/GameTest.hpp"

namespace madobe {

// The real "Game" scene of a returning player with 500 yen, the local advert service answering
// at once in the mode of the test (countdowns of 2 s and 3 s), and the debug log recorded with
// the thread that wrote each line.
class AdvertTest : public GameTest {
protected:
    void SetUp() override;

    // a fresh service in this mode for the requests from now on
    void Mode(AdMode mode);
    // the service answers what it has been asked, and one frame handles the answers
    void Answer();

    AdController& ads();
    Waiting& overlay() { return *Waiting::Instance(); }
    bool OverlayShown();
    AdCard* Card();
    int Money();

    bool LoggedLine(const std::string& line);
    // the recorded lines of exactly these texts, in order, as "text@main" or "text@other"
    std::vector<std::string> Lines(const std::vector<std::string>& texts);

    static constexpr float kRewardedSeconds = 3;
    static constexpr float kInterstitialSeconds = 2;

    std::shared_ptr<LocalAdService> service;

private:
    std::mutex mutex_;
    std::vector<std::pair<std::string, std::thread::id>> lines_;
    std::thread::id main_;
};

}  // namespace madobe
