#pragma once

#include <string>
#include <vector>

namespace madobe {

// The names of the top-level windows shown on an X display (Xlib kept to its own file: its
// macros clash with GoogleTest's names).
std::vector<std::string> ShownWindows(const std::string& display);
// The display takes a client.
bool DisplayReady(const std::string& display);

}  // namespace madobe
