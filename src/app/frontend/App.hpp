#pragma once

#include "app/frontend/Options.hpp"

namespace madobe {

// The front end: sets up the data directory, log, store, window or headless surface, sprites,
// sound and font, opens the first scene and runs the frame loop. Returns the exit status.
class App {
public:
    static int Run(const Options& options);
};

}  // namespace madobe
