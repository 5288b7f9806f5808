#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.hpp"
#include "platform/ui/RichText.hpp"

namespace madobe {

// Where the block of lines sits in the rect, and how each line aligns.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalOverflow {
    Wrap,      // lines break at the rect's width
    Overflow,  // lines run past the rect's edges
};

enum class VerticalOverflow {
    Truncate,  // lines that do not fit the rect's height are not drawn
    Overflow,  // lines run past the top or bottom
};

// A label. The renderer measures and lays out the glyphs; this holds what it needs.
class Text : public Graphic {
public:
    ComponentRole role() const override { return ComponentRole::Text; }
    std::string text;   // UTF-8; '\n' breaks a line
    int fontSize = 40;  // canvas pixels
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1;  // times the font's line height
    bool richText = true;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;

    // the text as sized runs: the size markup parsed when richText is on, else one run
    std::vector<TextRun> Runs() const;
};

}  // namespace madobe
