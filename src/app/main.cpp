#include <cstdio>
#include <string>
#include <vector>

#include "app/frontend/App.hpp"
#include "app/frontend/Options.hpp"
#include "app/status/StatusCommand.hpp"
#include "platform/object/DataDirectory.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = madobe::Options::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "madobe: %s\n%s", error.c_str(), madobe::Options::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(madobe::Options::Usage(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("madobe %s\n", MADOBE_VERSION);
        return 0;
    }
    if (options->status) {
        if (!options->dataDir.empty()) madobe::DataDirectory::Set(options->dataDir);
        return madobe::StatusCommand::Run(madobe::DataDirectory::Path(), options->json);
    }
    return madobe::App::Run(*options);
}
