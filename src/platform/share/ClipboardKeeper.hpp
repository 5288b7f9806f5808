#pragma once

#include <functional>
#include <string>
#include <vector>

namespace madobe {

// On X11 and Wayland the clipboard is served by the window that copied: it goes with the
// game. A keeper program (wl-copy, xclip) takes the text over at quit and serves it on.
class ClipboardKeeper {
public:
    // runs the program with the text on its standard input, never through a shell
    using Spawner = std::function<bool(const std::vector<std::string>& argv, const std::string& input)>;
    // the value of an environment variable, empty when unset
    using Env = std::function<std::string(const std::string& name)>;
    // the full path of a program on PATH, empty when there is none
    using Finder = std::function<std::string(const std::string& program)>;

    explicit ClipboardKeeper(Spawner spawn = {}, Env env = {}, Finder find = {});

    // the keeper's command for this desktop, empty when it has none
    std::vector<std::string> Command() const;
    bool Available() const { return !Command().empty(); }
    // hands the text over; false when there is no keeper or it did not start
    bool Keep(const std::string& text) const;

    static std::string FindOnPath(const std::string& program);
    static bool SpawnWithInput(const std::vector<std::string>& argv, const std::string& input);

private:
    Spawner spawn_;
    Env env_;
    Finder find_;
};

}  // namespace madobe
