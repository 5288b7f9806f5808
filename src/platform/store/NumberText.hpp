#pragma once

#include <string>
#include <string_view>

namespace madobe {

// Numbers as text, the way std::to_chars and std::from_chars write and read them. An older
// libc++ (the web build's) lacks their floating-point forms, so they are found here.
class NumberText {
public:
    // the shortest decimal that reads back as the same float
    static std::string ShortestFloat(float value);
    // reads a double from the start of `text` as from_chars does (no leading space, no '+');
    // the number of characters it took, 0 when there is no number there
    static std::size_t ReadDouble(std::string_view text, double& out);

    // the forms used where the library has no floating-point charconv (public for the tests)
    static std::string PortableShortestFloat(float value);
    static std::size_t PortableReadDouble(std::string_view text, double& out);
};

}  // namespace madobe
