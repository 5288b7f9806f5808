/*
 * Turns a label's string into sized runs; empty plain text gives none.
 */
#include "platform/ui/Text.hpp"

namespace madobe {

std::vector<TextRun> Text::Runs() const {
    if (richText) return ParseRich(text, fontSize);
    if (text.empty()) return {};
    return {TextRun{text, fontSize}};
}

}  // namespace madobe
