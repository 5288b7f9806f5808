/*
 * Turns the command line into one action: an error with the usage text, help, version, a status
 * report or the game itself. The first that applies wins, in that order, and its result becomes
 * the exit code. Exceptions from any of them end in main.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/frontend/App.hpp"
#include "app/frontend/GameIdentity.hpp"
#include "app/frontend/Options.hpp"
#include "app/status/StatusCommand.hpp"
#include "platform/object/DataDirectory.hpp"

namespace {

int Run(int argc, char** argv) {
    madobe::GameIdentity::PlaceAssets();
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = madobe::Options::Parse(args, error);
    // Comes before both uses of Usage(), and also runs when parsing failed, with an empty string
    // as there are no options to read.
    madobe::App::ChooseLanguage(options ? options->lang : std::string());
    if (!options) {
        std::fprintf(stderr, "madobe: %s\n%s", error.c_str(), madobe::Options::Usage().c_str());
        // A bad command line exits with 2, apart from the 1 that main gives for an exception.
        return 2;
    }
    if (options->help) {
        std::fputs(madobe::Options::Usage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("madobe %s\n", MADOBE_VERSION);
        return 0;
    }
    if (options->status) {
        // The folder has to be set before Path() is read on the next line.
        madobe::DataDirectory::Set(madobe::GameIdentity::DataFolder(options->dataDir));
        return madobe::StatusCommand::Run(madobe::DataDirectory::Path(), options->json);
    }
    return madobe::App::Run(*options);
}

}  // namespace

// Whatever goes wrong at start-up (a folder gone from under the game, no memory) is said in a
// line and an exit code, never an abort.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "madobe: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "madobe: an unknown error stopped the game\n");
    }
    // Both handlers fall through to here.
    return 1;
}
