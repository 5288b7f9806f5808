/*
 * Installs the built game into a temporary prefix with cmake and checks the result from outside,
 * through shell commands, files and logs. One test checks the desktop integration files and then
 * plays a few frames from the installed tree. The other removes the installed data and expects a
 * clear refusal to start. Each test uses one temporary folder for the install and another for
 * player data, so what the game writes is kept apart from what was installed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/FileText.hpp"
#include "support/GameProcess.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

// Without the variable the current directory is used, which works only when the test is started
// from the build folder.
std::string BuildDir() {
    const char* bin = std::getenv("MADOBE_BIN_DIR");
    return bin ? bin : ".";
}

// The desktop entry, the metainfo and the icons all use this id as their base name.
constexpr const char* kId = "jp.madobe.Madobe";

// Runs an installed binary headless from its own tree, away from the build folder, and checks
// that it drew, saved and read its pictures from beside itself.
void PlaysFromInstalledTree(const fs::path& prefix, const fs::path& data) {
    const fs::path exe = prefix / "bin" / "madobe";
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_TRUE(fs::exists(exe));
    const fs::path shot = data / "shot.png";
    // Starting in / keeps relative paths from reaching the build or source tree, and dropping
    // MADOBE_ASSETS keeps an inherited setting from choosing the pictures. The dummy driver does
    // without a sound device.
    const GameOutcome run = RunShell("cd / && env -u MADOBE_ASSETS SDL_AUDIODRIVER=dummy " + exe.string() +
                            " --headless --frames 3 --data-dir " + data.string() + " --screenshot " + shot.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_TRUE(fs::exists(data / "save.sqlite3"));
    // Drawing alone would not show where the pictures came from, so the log has to name the data
    // folder under this prefix.
    EXPECT_NE(FileText(data / "madobe.log").find("assets in " + (prefix / "share" / "madobe").string()), std::string::npos)
        << FileText(data / "madobe.log");
}

TEST(InstallTest, InstallsWhereADesktopLooksAndRunsFromThere) {
    TempDir prefix;
    TempDir data;
    const GameOutcome install = RunShell("cmake --install " + BuildDir() + " --prefix " + prefix.path().string());
    ASSERT_EQ(install.status, 0) << install.output;

    const fs::path share = prefix.path() / "share";
    // EXPECT rather than ASSERT, so one run lists every missing file.
    for (const fs::path& file : {share / "applications" / (std::string(kId) + ".desktop"),
                                 share / "metainfo" / (std::string(kId) + ".metainfo.xml"),
                                 share / "icons/hicolor/scalable/apps" / (std::string(kId) + ".svg"),
                                 share / "icons/hicolor/48x48/apps" / (std::string(kId) + ".png"),
                                 share / "icons/hicolor/128x128/apps" / (std::string(kId) + ".png"),
                                 share / "icons/hicolor/256x256/apps" / (std::string(kId) + ".png"),
                                 share / "man/man6/madobe.6", share / "madobe/tables/saboten.json",
                                 share / "madobe/texts/ja.json", share / "madobe/texts/en.json",
                                 share / "madobe/sprites/room/wall.svg"})
        EXPECT_TRUE(fs::exists(file)) << file;

    const GameOutcome desktop = RunShell("desktop-file-validate " + (share / "applications" / (std::string(kId) + ".desktop")).string());
    EXPECT_EQ(desktop.status, 0) << desktop.output;
    // A warning can leave the exit status at 0, so the output has to be empty as well.
    EXPECT_EQ(desktop.output, "") << "warnings from desktop-file-validate";
    const GameOutcome meta = RunShell("appstreamcli validate --no-net " + (share / "metainfo" / (std::string(kId) + ".metainfo.xml")).string());
    EXPECT_EQ(meta.status, 0) << meta.output;
    // the game speaks both languages, and its listings say so in both
    const GameOutcome lists = RunShell("grep -c -e '<lang>ja</lang>' -e '<lang>en</lang>' -e 'summary xml:lang=\"ja\"' " +
                                (share / "metainfo" / (std::string(kId) + ".metainfo.xml")).string());
    EXPECT_EQ(lists.output, "3\n") << "the metainfo lists ja and en and has a Japanese summary";
    // The doubled backslashes reach grep as \[ and \], which match literal brackets. '^Name=' does
    // not match the Name[ja]= line, so the sum is 1 + 1 + 1.
    const GameOutcome names = RunShell("grep -c -e '^Name=' -e '^Name\\[ja\\]=' -e '^Comment\\[ja\\]=' " +
                                (share / "applications" / (std::string(kId) + ".desktop")).string());
    EXPECT_EQ(names.output, "3\n") << "the desktop file names the game in English and Japanese";

    PlaysFromInstalledTree(prefix.path(), data.path());
}

// The Debian packages are built and checked by package_debian_reproducible (labels slow and package).

TEST(InstallTest, AnInstallWithoutItsDataSaysSoInsteadOfReadingTheSourceTree) {
    TempDir prefix;
    TempDir data;
    const GameOutcome install = RunShell("cmake --install " + BuildDir() + " --prefix " + prefix.path().string());
    ASSERT_EQ(install.status, 0) << install.output;
    // Takes away the data but leaves the program, so the runs below reach the game's own check.
    fs::remove_all(prefix.path() / "share" / "madobe");
    const std::string game = (prefix.path() / "bin" / "madobe").string();
    // Both ways of starting must refuse alike. Each string begins with a space because it is
    // appended directly to the program's path.
    for (const std::string& args : {" --headless --frames 3 --data-dir " + data.path().string(),
                                    " --status --data-dir " + data.path().string()}) {
        const GameOutcome run = RunShell("cd / && env -u MADOBE_ASSETS SDL_AUDIODRIVER=dummy " + game + args);
        EXPECT_EQ(run.status, 1) << args << "\n" << run.output;
        EXPECT_NE(run.output.find("madobe: the game's data is missing: nothing at " + (prefix.path() / "share" / "madobe").string()),
                  std::string::npos)
            << run.output;
    }
    EXPECT_FALSE(fs::exists(data.path() / "save.sqlite3")) << "nothing is written without the data";
    // With the variable set, the message has to blame the named folder, not the installed one.
    const GameOutcome named = RunShell("cd / && MADOBE_ASSETS=/nowhere SDL_AUDIODRIVER=dummy " + game + " --headless --frames 3 --data-dir " +
                                data.path().string());
    EXPECT_EQ(named.status, 1);
    EXPECT_NE(named.output.find("MADOBE_ASSETS names /nowhere"), std::string::npos) << named.output;
}

}  // namespace
}  // namespace madobe
