#pragma once

#include <string>

#include "app/frontend/Options.hpp"

namespace madobe {

// The front end: sets up the data directory, log, store, window or headless surface, sprites,
// sound and font, opens the first scene and runs the frame loop. Returns the exit status.
class App {
public:
    static int Run(const Options& options);
    // This run's language: --lang, else the one chosen in the menu (settings), else the
    // system locale's.
    static void ChooseLanguage(const std::string& option);
};

}  // namespace madobe
