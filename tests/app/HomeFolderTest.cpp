#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/frontend/WindowSettings.hpp"
#include "platform/object/DataDirectory.hpp"
#include "platform/object/HomeFolder.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

// Unsets the variables for the test's span and puts them back after.
class Unset {
public:
    explicit Unset(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
            unsetenv(name);
        }
    }
    ~Unset() {
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name, value->c_str(), 1);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// With HOME unset the player's own home still holds the sill and the settings, not the folder
// the game happened to start in.
TEST(HomeFolderTest, AnUnsetHomeFindsTheAccountsOwnHome) {
    const passwd* pw = getpwuid(getuid());
    ASSERT_TRUE(pw && pw->pw_dir && pw->pw_dir[0] == '/');
    const fs::path home = pw->pw_dir;
    Unset unset{"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    EXPECT_EQ(HomeFolder::Path(), home);
    EXPECT_EQ(DataDirectory::Default("madobe"), home / ".local" / "share" / "madobe");
    EXPECT_EQ(WindowSettings::DefaultFile(), home / ".config" / "madobe" / "settings.ini");
}

// In a folder removed from under it, with HOME unset, --status says what it found and exits;
// it never aborts on an exception. (--status never writes, so the real home is safe.)
TEST(HomeFolderTest, StatusInARemovedFolderWithNoHomeEndsWithAnAnswer) {
    const char* bin = std::getenv("MADOBE_BIN_DIR");
    const std::string exe = fs::absolute(fs::path(bin ? bin : ".") / "madobe").string();
    for (const char* extra : {"", "--json"}) {
        SCOPED_TRACE(extra);
        std::optional<TempDir> gone;
        gone.emplace();
        const fs::path where = gone->path();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (chdir(where.c_str()) != 0) _exit(90);
            if (rmdir(where.c_str()) != 0) _exit(91);
            unsetenv("HOME");
            unsetenv("XDG_DATA_HOME");
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            if (*extra) {
                execl(exe.c_str(), exe.c_str(), "--status", extra, nullptr);
            } else {
                execl(exe.c_str(), exe.c_str(), "--status", nullptr);
            }
            _exit(127);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_LE(WEXITSTATUS(status), 1);
        gone.reset();
    }
}

}  // namespace
}  // namespace madobe
