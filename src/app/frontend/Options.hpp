#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdMode.hpp"

namespace madobe {

// What the command line asked for.
struct Options {
    bool headless = false;
    bool unpaced = false;  // headless frames as fast as they come, each still 1/60 s of game time
    int frames = 0;  // 0: until the window closes
    std::string screenshot;
    std::string dataDir;
    std::string font;
    std::string scene;  // start in this scene instead of the first one
    std::string script;     // play this script on the running game
    std::string dumpScene;  // after the last frame, list what is on screen here
    bool verbose = false;
    AdMode ads = AdMode::Fill;  // how the local adverts answer
    bool fullscreen = false;
    std::string lang;     // "ja" or "en": this run's language, over the settings and the locale
    bool status = false;  // print the sill's state from the save and stop
    bool json = false;    // with status: as JSON
    bool help = false;
    bool version = false;

    // nullopt and a message for an unknown option or a missing or bad value
    static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
    static const std::string& Usage();  // in the language in use
};

}  // namespace madobe
