/*
 * Converts floats to their shortest text and reads doubles from the start of a string.
 * ShortestFloat and ReadDouble are thin switches: a macro set at compile time sends them either to
 * the library's charconv or to the Portable pair, which rebuilds the same results from snprintf
 * and strtod. No state is kept between calls.
 */
#include "platform/store/NumberText.hpp"

#include <cctype>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
// _LIBCPP_VERSION is defined by the library's own headers, so this test has to come after the
// includes.
#define NO_FLOAT_CHARCONV 1
#endif

namespace madobe {

std::string NumberText::PortableShortestFloat(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // the fewest significant digits that read back as the same float
    char text[64];
    // Nine significant digits identify any float, so the last pass always fits. %e counts digits
    // after the point, hence digits - 1.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        if (static_cast<float>(std::strtod(text, nullptr)) == value) break;
    }
    std::string e = text;  // [-]d[.ddd]e±XX
    // The sign is taken from the text rather than by comparing with zero, so -0.0 keeps its minus.
    const bool negative = e[0] == '-';
    if (negative) e.erase(0, 1);
    const std::size_t mark = e.find('e');
    const int exponent = std::atoi(e.c_str() + mark + 1);
    std::string digits;
    for (char c : e.substr(0, mark)) {
        if (c != '.') digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int n = static_cast<int>(digits.size());
    // to_chars writes whichever of the plain and the scientific form is shorter, plain on a tie
    const int size = exponent < 0 ? -exponent : exponent;
    const std::string scientific = digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : "") + "e" +
                                   (exponent < 0 ? "-" : "+") + (size < 10 ? "0" : "") + std::to_string(size);
    std::string plain;
    if (exponent >= n - 1) {
        // a whole number in the plain form is written exactly, as %.0f does
        std::snprintf(text, sizeof text, "%.0f", std::fabs(static_cast<double>(value)));
        plain = text;
    } else if (exponent >= 0) {
        // 1234.5 has digits 12345 and exponent 3, so the point goes after the fourth digit.
        plain = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    } else {
        // 0.00123 has digits 123 and exponent -3, which puts two zeros after the point.
        plain = "0." + std::string(-exponent - 1, '0') + digits;
    }
    // 10000 ties with 1e+04 at five characters and stays plain; 100000 loses to 1e+05.
    const std::string& best = plain.size() <= scientific.size() ? plain : scientific;
    return negative ? "-" + best : best;
}

std::size_t NumberText::PortableReadDouble(std::string_view text, double& out) {
    // strtod also takes spaces, '+' and hexadecimal, which from_chars does not: "0x10" is a 0
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+') return 0;
    // The copy also supplies the terminator that strtod needs and a string_view may lack.
    const std::string copy(text.substr(0, text.find_first_of("xX")));
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str()) return 0;
    out = value;
    // The copy is a prefix of the input, so this count holds for the caller's text too.
    return static_cast<std::size_t>(end - copy.c_str());
}

std::string NumberText::ShortestFloat(float value) {
#ifdef NO_FLOAT_CHARCONV
    return PortableShortestFloat(value);
#else
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminator, so the end pointer sets the length.
    return std::string(text, written.ptr);
#endif
}

std::size_t NumberText::ReadDouble(std::string_view text, double& out) {
#ifdef NO_FLOAT_CHARCONV
    return PortableReadDouble(text, out);
#else
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc()) return 0;
    return static_cast<std::size_t>(ptr - text.data());
#endif
}

}  // namespace madobe
