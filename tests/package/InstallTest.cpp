#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/GameProcess.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

using Outcome = GameOutcome;

Outcome Shell(const std::string& command) { return RunShell(command); }

std::string BuildDir() {
    const char* bin = std::getenv("MADOBE_BIN_DIR");
    return bin ? bin : ".";
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr const char* kId = "jp.madobe.Madobe";

// Runs an installed binary headless from its own tree, away from the build folder, and checks
// that it drew, saved and read its pictures from beside itself.
void PlaysFromInstalledTree(const fs::path& prefix, const fs::path& data) {
    const fs::path exe = prefix / "bin" / "madobe";
    ASSERT_TRUE(fs::exists(exe));
    const fs::path shot = data / "shot.png";
    const Outcome run = Shell("cd / && env -u MADOBE_ASSETS SDL_AUDIODRIVER=dummy " + exe.string() +
                            " --headless --frames 3 --data-dir " + data.string() + " --screenshot " + shot.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_TRUE(fs::exists(data / "save.sqlite3"));
    EXPECT_NE(Read(data / "madobe.log").find("assets in " + (prefix / "share" / "madobe").string()), std::string::npos)
        << Read(data / "madobe.log");
}

TEST(InstallTest, InstallsWhereADesktopLooksAndRunsFromThere) {
    TempDir prefix;
    TempDir data;
    const Outcome install = Shell("cmake --install " + BuildDir() + " --prefix " + prefix.path().string());
    ASSERT_EQ(install.status, 0) << install.output;

    const fs::path share = prefix.path() / "share";
    for (const fs::path& file : {share / "applications" / (std::string(kId) + ".desktop"),
                                 share / "metainfo" / (std::string(kId) + ".metainfo.xml"),
                                 share / "icons/hicolor/scalable/apps" / (std::string(kId) + ".svg"),
                                 share / "icons/hicolor/48x48/apps" / (std::string(kId) + ".png"),
                                 share / "icons/hicolor/128x128/apps" / (std::string(kId) + ".png"),
                                 share / "icons/hicolor/256x256/apps" / (std::string(kId) + ".png"),
                                 share / "man/man6/madobe.6", share / "madobe/tables/saboten.json",
                                 share / "madobe/sprites/room/wall.svg"})
        EXPECT_TRUE(fs::exists(file)) << file;

    const Outcome desktop = Shell("desktop-file-validate " + (share / "applications" / (std::string(kId) + ".desktop")).string());
    EXPECT_EQ(desktop.status, 0) << desktop.output;
    EXPECT_EQ(desktop.output, "") << "warnings from desktop-file-validate";
    const Outcome meta = Shell("appstreamcli validate --no-net " + (share / "metainfo" / (std::string(kId) + ".metainfo.xml")).string());
    EXPECT_EQ(meta.status, 0) << meta.output;

    PlaysFromInstalledTree(prefix.path(), data.path());
}

TEST(InstallTest, DebianPackageCarriesTheGameItsLibrariesAndFonts) {
    TempDir out;
    TempDir root;
    TempDir data;
    const Outcome pack = Shell("cd " + out.path().string() + " && cpack -G DEB -B " + out.path().string() + " --config " +
                             BuildDir() + "/CPackConfig.cmake");
    ASSERT_EQ(pack.status, 0) << pack.output;
    fs::path deb;
    for (const auto& entry : fs::directory_iterator(out.path()))
        if (entry.path().extension() == ".deb") deb = entry.path();
    ASSERT_FALSE(deb.empty()) << pack.output;

    const Outcome depends = Shell("dpkg-deb -f " + deb.string() + " Depends");
    ASSERT_EQ(depends.status, 0) << depends.output;
    for (const char* lib : {"libsdl2-2.0-0", "libsdl2-image", "libsdl2-ttf", "libsdl2-mixer", "libsqlite3", "fonts-motoya-l-maruberi"})
        EXPECT_NE(depends.output.find(lib), std::string::npos) << lib << " missing from: " << depends.output;
    const Outcome contents = Shell("dpkg-deb -c " + deb.string());
    for (const char* file : {"./usr/bin/madobe", "./usr/share/applications/jp.madobe.Madobe.desktop",
                             "./usr/share/madobe/tables/saboten.json"})
        EXPECT_NE(contents.output.find(file), std::string::npos) << file;

    const Outcome unpack = Shell("dpkg -x " + deb.string() + " " + root.path().string());
    ASSERT_EQ(unpack.status, 0) << unpack.output;
    PlaysFromInstalledTree(root.path() / "usr", data.path());
}

}  // namespace
}  // namespace madobe
