#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/frontend/LogLocation.hpp"
#include "support/FileText.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;


TEST(LogLocationTest, TheLogLivesInTheStateFolderAndAnOldOneIsMovedOverOnce) {
    TempDir state, data;
    setenv("XDG_STATE_HOME", state.path().c_str(), 1);
    std::ofstream(data.path() / "madobe.log") << "an older version's line\n";

    const fs::path log = LogLocation::Prepare(data.path(), false);
    EXPECT_EQ(log, state.path() / "madobe" / "madobe.log");
    EXPECT_EQ(FileText(log), "an older version's line\n");
    EXPECT_FALSE(fs::exists(data.path() / "madobe.log"));

    // a log that turns up in the data folder later never replaces the one in the state folder
    std::ofstream(data.path() / "madobe.log") << "another\n";
    EXPECT_EQ(LogLocation::Prepare(data.path(), false), log);
    EXPECT_EQ(FileText(log), "an older version's line\n");

    // a data folder named on the command line keeps its log beside the save
    EXPECT_EQ(LogLocation::Prepare(data.path(), true), data.path() / "madobe.log");
    unsetenv("XDG_STATE_HOME");
}

}  // namespace
}  // namespace madobe
