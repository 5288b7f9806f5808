#pragma once

#include <cstdint>
#include <string>

#include "platform/time/DateTime.hpp"

namespace madobe {

// One line of a play script, checked and ready to run.
struct ScriptCommand {
    enum class Kind {
        Wait,        // a: seconds
        Frames,      // count
        Tap,         // a, b: canvas x, y
        Drag,        // a, b to c, d over e seconds
        Wheel,       // a, b: where; count: notches, up positive
        Press,       // path
        Key,         // text: the key's name, as Script::KeyNames lists them
        ExpectActive,
        ExpectInactive,
        ExpectText,  // path, text
        Screenshot,  // text: the file
        ClockShift,  // a: seconds, either sign
        ClockSet,    // moment
        Speed,       // a: times frame time
        Seed,        // seed
        Quit,
    };

    Kind kind = Kind::Wait;
    int line = 0;
    std::string source;  // the line as written, for messages
    double a = 0, b = 0, c = 0, d = 0, e = 0;
    long long count = 0;
    std::string path;
    std::string text;
    DateTime moment;
    std::uint64_t seed = 0;
};

}  // namespace madobe
