/*
 * Reads the command line into an Options, or stops at the first mistake with a message for the
 * player. getopt_long splits the words, and the loop checks each value as it arrives. Rules
 * between options wait until the loop is done, so the order in which they were typed does not
 * matter. A half-filled result never gets out: a mistake returns nullopt.
 */
#include "app/frontend/Options.hpp"

#include <getopt.h>

#include <charconv>

#include "core/Texts.hpp"

namespace madobe {

const std::string& Options::Usage() { return Texts::Get("cli.usage"); }

std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
    // Ids start at 1000, above any character code, so they cannot clash with 'h', '?' or ':'.
    // kHeadless has to stay the first, as the test for a long option below compares against it.
    enum : int { kHeadless = 1000, kUnpaced, kFrames, kScreenshot, kDataDir, kFont, kScene, kScript, kDumpScene, kFullscreen,
                 kStatus, kJson, kAds, kLang, kVerbose, kHelp, kVersion };
    // Being static, the table can be read by nameOf without a capture. The row of zeros ends it
    // for getopt_long.
    static const option kLong[] = {
        {"headless", no_argument, nullptr, kHeadless},
        {"unpaced", no_argument, nullptr, kUnpaced},
        {"frames", required_argument, nullptr, kFrames},
        {"screenshot", required_argument, nullptr, kScreenshot},
        {"data-dir", required_argument, nullptr, kDataDir},
        {"font", required_argument, nullptr, kFont},
        {"scene", required_argument, nullptr, kScene},
        {"script", required_argument, nullptr, kScript},
        {"dump-scene", required_argument, nullptr, kDumpScene},
        {"fullscreen", no_argument, nullptr, kFullscreen},
        {"status", no_argument, nullptr, kStatus},
        {"json", no_argument, nullptr, kJson},
        {"ads", required_argument, nullptr, kAds},
        {"lang", required_argument, nullptr, kLang},
        {"verbose", no_argument, nullptr, kVerbose},
        {"help", no_argument, nullptr, kHelp},
        {"version", no_argument, nullptr, kVersion},
        {nullptr, 0, nullptr, 0},
    };
    // getopt_long wants a C argv it may permute; it gets copies
    std::vector<std::string> words;
    words.reserve(args.size() + 1);
    // getopt_long skips the first word as the program's name, so args must come without one.
    words.emplace_back("madobe");
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // Pointers are taken only once words is complete; adding to it later could move the strings
    // and leave argv dangling.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());
    const auto nameOf = [](int id) {
        for (const option& o : kLong)
            if (o.val == id) return std::string("--") + o.name;
        return std::string("the option");
    };

    Options o;
    optind = 0;  // start afresh: a test parses many command lines in one process
    opterr = 0;  // the messages below say it in the game's words
    int id = 0;
    // The leading ':' makes a missing value come back as ':' instead of '?', which keeps the two
    // messages apart.
    while ((id = getopt_long(argc, argv.data(), ":h", kLong, nullptr)) != -1) {
        const std::string value = optarg ? optarg : "";
        // A value given to a flag, as in --json=1, leaves the flag's own id in optopt.
        if (id == '?' && optopt >= kHeadless) {
            error = nameOf(optopt) + " takes no value";
            return std::nullopt;
        }
        if (id == '?') {
            // For an unknown letter optopt holds it, so -x is shown as "-x". For an unknown long
            // option it is 0, and the word is the one getopt has just stepped past.
            const std::string word = optopt ? std::string("-") + static_cast<char>(optopt) : argv[optind - 1];
            error = "unknown option \"" + word + "\"";
            return std::nullopt;
        }
        if (id == ':') {
            error = nameOf(optopt) + " needs a value";
            return std::nullopt;
        }
        // Catches --font= with nothing after it. An empty string in Options can thus stand for
        // "not given".
        if (optarg && value.empty()) {
            error = nameOf(id) + " needs a value";
            return std::nullopt;
        }
        switch (id) {
        case kHeadless: o.headless = true; break;
        case kUnpaced: o.unpaced = true; break;
        case kVerbose: o.verbose = true; break;
        case kFullscreen: o.fullscreen = true; break;
        case kStatus: o.status = true; break;
        case kJson: o.json = true; break;
        case 'h':
        case kHelp: o.help = true; break;
        case kVersion: o.version = true; break;
        case kFrames: {
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), o.frames);
            // Each test catches something else: ec a word that is no number or one too big for
            // int, end a tail as in "12x", and the last one zero and negatives. Zero must not
            // pass, as it means no limit was given.
            if (ec != std::errc() || end != value.data() + value.size() || o.frames <= 0) {
                error = "--frames needs a positive whole number, not \"" + value + "\"";
                return std::nullopt;
            }
            break;
        }
        case kScreenshot: o.screenshot = value; break;
        case kDataDir: o.dataDir = value; break;
        case kFont: o.font = value; break;
        case kScene: o.scene = value; break;
        case kScript: o.script = value; break;
        case kDumpScene: o.dumpScene = value; break;
        case kAds: {
            const auto parsed = ParseAdMode(value);
            if (!parsed) {
                error = "--ads needs fill, no-fill, fail-show or silent, not \"" + value + "\"";
                return std::nullopt;
            }
            o.ads = *parsed;
            break;
        }
        case kLang: {
            // Parse serves only as a check; the text itself is what gets stored.
            if (!Texts::Parse(value)) {
                error = "--lang needs ja or en, not \"" + value + "\"";
                return std::nullopt;
            }
            o.lang = value;
            break;
        }
        }
    }
    // the game takes no file names of its own; after "--" too a word is a mistake
    if (optind < argc) {
        // getopt_long moves plain words behind the options, so optind points at the first of them
        // even if options followed it.
        error = "unexpected argument \"" + std::string(argv[optind]) + "\"";
        return std::nullopt;
    }
    if (o.json && !o.status) {
        error = "--json needs --status";
        return std::nullopt;
    }
    if (o.unpaced && !o.headless) {
        error = "--unpaced needs --headless";
        return std::nullopt;
    }
    // a script ends the run by itself
    if (o.headless && o.frames == 0 && o.script.empty()) {
        // frames can be 0 here only when --frames was not given; with no window to close, such a
        // run would have no end.
        error = "--headless needs --frames N (or --script FILE)";
        return std::nullopt;
    }
    return o;
}

}  // namespace madobe
