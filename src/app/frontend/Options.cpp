#include "app/frontend/Options.hpp"

#include <charconv>

namespace madobe {

const char* Options::Usage() {
    return "usage: madobe [options]\n"
           "  (no options)           play in a window\n"
           "  --headless             run without a window\n"
           "  --frames N             stop after N frames (at 60 frames per second)\n"
           "  --screenshot FILE      write the last frame as PNG\n"
           "  --data-dir DIR         keep the save, the log and pictures in DIR\n"
           "  --font FILE            draw text with this TTF/OTF font\n"
           "  --scene NAME           start in the named scene\n"
           "  --script FILE          play the commands in FILE (headless, --frames is optional)\n"
           "  --dump-scene FILE      after the last frame, list the objects on screen in FILE\n"
           "  --fullscreen           play fullscreen (F11 switches)\n"
           "  --status               print the sill's state from the save, without changing it\n"
           "  --json                 with --status: print it as JSON\n"
           "  --ads MODE             how the local adverts answer: fill (the default),\n"
           "                         no-fill, fail-show or silent\n"
           "  --verbose              also log the per-frame diagnostic lines\n"
           "  --help                 show this help\n"
           "  --version              show the version\n";
}

std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--status") {
            o.status = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--frames") {
            std::string n;
            if (!value(n)) return std::nullopt;
            const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), o.frames);
            if (ec != std::errc() || end != n.data() + n.size() || o.frames <= 0) {
                error = "--frames needs a positive whole number, not \"" + n + "\"";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--font") {
            if (!value(o.font)) return std::nullopt;
        } else if (a == "--ads") {
            std::string mode;
            if (!value(mode)) return std::nullopt;
            const auto parsed = ParseAdMode(mode);
            if (!parsed) {
                error = "--ads needs fill, no-fill, fail-show or silent, not \"" + mode + "\"";
                return std::nullopt;
            }
            o.ads = *parsed;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--dump-scene") {
            if (!value(o.dumpScene)) return std::nullopt;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    // a script ends the run by itself
    if (o.headless && o.frames == 0 && o.script.empty()) {
        error = "--headless needs --frames N (or --script FILE)";
        return std::nullopt;
    }
    return o;
}

}  // namespace madobe
