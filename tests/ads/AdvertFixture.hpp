#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdController.hpp"
#include "loading/Waiting.hpp"
#include "platform/ads/AdCard.hpp"
#include "support/GameTest.hpp"

namespace madobe {

// The real "Game" scene of a returning player with 500 yen, the adverts filled (GameWorld's
// Adverts), and the debug log recorded with the thread that wrote each line.
class AdvertTest : public GameTest {
protected:
    void SetUp() override;

    AdController& ads();
    Waiting& overlay() { return *Waiting::Instance(); }
    bool OverlayShown();
    AdCard* Card();
    int Money();

    bool LoggedLine(const std::string& line);
    // the recorded lines of exactly these texts, in order, as "text@main" or "text@other"
    std::vector<std::string> Lines(const std::vector<std::string>& texts);

private:
    std::mutex mutex_;
    std::vector<std::pair<std::string, std::thread::id>> lines_;
    std::thread::id main_;
};

}  // namespace madobe
