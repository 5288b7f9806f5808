#pragma once

#include <SDL2/SDL.h>

#include <string>
#include <vector>

namespace madobe {

class FontCache;

// One run of a label: text at one size (canvas pixels).
struct TextPiece {
    std::string text;
    float size;
};

enum class TextHAlign { Left, Center, Right };

// Lays out runs into lines (breaking at '\n' and, when wrapping, at the width) and rasterises
// them in white, so a label's colour is a tint and changing it costs nothing.
class TextLayout {
public:
    struct Result {
        SDL_Surface* surface = nullptr;  // owned by the caller; null for empty text
        int width = 0;
        int height = 0;
    };
    // scale: window pixels per canvas pixel; maxWidth in window pixels (<= 0: no wrapping);
    // maxHeight in window pixels drops the lines that do not fit (<= 0: keep all; the first
    // line always stays)
    static Result Render(FontCache& fonts, const std::vector<TextPiece>& pieces, float scale, float maxWidth,
                         float maxHeight, TextHAlign align, float lineSpacing);
};

}  // namespace madobe
