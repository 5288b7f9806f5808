#pragma once

#include <string>
#include <utility>
#include <vector>

namespace madobe {

// The names of the top-level windows shown on an X display (Xlib kept to its own file: its
// macros clash with GoogleTest's names).
std::vector<std::string> ShownWindows(const std::string& display);
// The size of the shown top-level window of that name, {0, 0} when there is none.
std::pair<int, int> ShownWindowSize(const std::string& display, const std::string& name);
// The display takes a client.
bool DisplayReady(const std::string& display);

}  // namespace madobe
