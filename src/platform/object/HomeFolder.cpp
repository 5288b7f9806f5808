/*
 * Takes HOME only when it is an absolute path, then the password entry of the real user id under
 * the same test.
 */
#include "platform/object/HomeFolder.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace madobe {

std::filesystem::path HomeFolder::Path() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
    return {};
}

}  // namespace madobe
