#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace madobe {

// A stretch of label text drawn at one font size. Newlines stay inside the run's text; the
// renderer breaks lines where it meets them, so a run may span lines.
struct TextRun {
    std::string text;
    int size = 0;

    bool operator==(const TextRun&) const = default;
};

// Splits label markup into runs. The one tag understood is <size=N>...</size> (N a positive
// whole number, no spaces), nested to any depth; anything else that looks like a tag, an
// opening tag never closed and a closing tag never opened are shown as the literal characters.
// Adjacent runs of one size are merged and empty runs dropped. UTF-8 passes through untouched.
std::vector<TextRun> ParseRich(std::string_view markup, int baseSize);

}  // namespace madobe
