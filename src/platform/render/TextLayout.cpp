#include "platform/render/TextLayout.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/FontCache.hpp"

namespace madobe {

namespace {

struct Glyph {
    std::string utf8;
    int px;
    TTF_Font* font = nullptr;  // the game's font, or a fallback that has this glyph
    int advance = 0;
    bool newline = false;
    // drawn on its own, `shift` pixels right of where it stands (a narrowed separator)
    bool alone = false;
    int shift = 0;
};

struct Line {
    std::vector<Glyph> glyphs;
    int width = 0;
    bool wrapped = false;  // begun by a break at the width, not by '\n'
};

unsigned Codepoint(const std::string& utf8) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    switch (utf8.size()) {
        case 1: return b(0);
        case 2: return ((b(0) & 0x1fu) << 6) | (b(1) & 0x3fu);
        case 3: return ((b(0) & 0x0fu) << 12) | ((b(1) & 0x3fu) << 6) | (b(2) & 0x3fu);
        case 4: return ((b(0) & 0x07u) << 18) | ((b(1) & 0x3fu) << 12) | ((b(2) & 0x3fu) << 6) | (b(3) & 0x3fu);
        default: return 0;
    }
}

std::size_t CodepointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xe) return 3;
    if ((lead >> 3) == 0x1e) return 4;
    return 1;  // a stray byte stands alone
}

// closing marks that must not begin a line
bool NoLineStart(const std::string& g) {
    static const char* marks[] = {"。", "、", "」", "』", "）", ")",  "！", "？", "!",
                                  "?",  ",",  ".",  "ー", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ",
                                  "っ", "ゃ", "ゅ", "ょ", "ッ", "ャ", "ュ", "ョ", "～", "・"};
    return std::any_of(std::begin(marks), std::end(marks), [&](const char* m) { return g == m; });
}

bool IsDigit(const std::string& g) { return g.size() == 1 && g[0] >= '0' && g[0] <= '9'; }

// The font gives ',' and '.' the width of a digit, which opens a gap in "98,765": between
// digits they take only their ink and a hair of space on each side.
void NarrowSeparators(FontCache& fonts, std::vector<Glyph>& glyphs) {
    for (std::size_t i = 1; i + 1 < glyphs.size(); ++i) {
        Glyph& g = glyphs[i];
        if ((g.utf8 != "," && g.utf8 != ".") || !IsDigit(glyphs[i - 1].utf8) || !IsDigit(glyphs[i + 1].utf8))
            continue;
        TTF_Font* font = fonts.At(g.px);
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (!font || TTF_GlyphMetrics(font, static_cast<Uint16>(g.utf8[0]), &minx, &maxx, &miny, &maxy, &advance) != 0)
            continue;
        const int pad = std::max(1, g.px / 14);
        const int narrow = (maxx - minx) + 2 * pad;
        if (narrow >= g.advance) continue;
        g.alone = true;
        g.shift = pad - minx;
        g.advance = narrow;
    }
}

// a glyph of an English word; the yen sign goes with the number it stands before
bool IsWordChar(const std::string& g) {
    if (g == "\xC2\xA5") return true;
    return g.size() == 1 && (std::isalnum(static_cast<unsigned char>(g[0])) || g[0] == '\'' || g[0] == '-');
}

int Shown(const Line& line) {
    return static_cast<int>(std::count_if(line.glyphs.begin(), line.glyphs.end(), [](const Glyph& g) { return !g.newline; }));
}

// A paragraph that wraps must not end on a lone word or mark ("した。" on a line of its own):
// its last line takes glyphs from the end of the line before until it holds a few, never
// starting with a closing mark and never splitting a Latin word.
void BalanceLastLines(std::vector<Line>& lines, float maxWidth) {
    constexpr int kFewest = 4;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        Line& last = lines[k];
        Line& before = lines[k - 1];
        const bool endsParagraph = k + 1 == lines.size() || lines[k + 1].wrapped == false;
        if (!last.wrapped || !endsParagraph || Shown(last) == 0) continue;
        while (Shown(last) < kFewest && Shown(before) > kFewest) {
            // what moves: one glyph, or the whole Latin word it ends
            std::size_t cut = before.glyphs.size() - 1;
            while (cut > 0 && IsWordChar(before.glyphs[cut].utf8) && IsWordChar(before.glyphs[cut - 1].utf8)) --cut;
            // a closing mark goes with the glyph in front of it
            while (cut > 0 && NoLineStart(before.glyphs[cut].utf8)) --cut;
            int moved = 0;
            for (std::size_t i = cut; i < before.glyphs.size(); ++i) moved += before.glyphs[i].advance;
            if (cut == 0 || (maxWidth > 0 && last.width + moved > maxWidth)) break;
            last.glyphs.insert(last.glyphs.begin(), before.glyphs.begin() + static_cast<std::ptrdiff_t>(cut),
                               before.glyphs.end());
            before.glyphs.erase(before.glyphs.begin() + static_cast<std::ptrdiff_t>(cut), before.glyphs.end());
            last.width += moved;
            before.width -= moved;
        }
    }
}

}  // namespace

TextLayout::Result TextLayout::Render(FontCache& fonts, const std::vector<TextPiece>& pieces, float scale,
                                      float maxWidth, float maxHeight, TextHAlign align, float lineSpacing) {
    std::vector<Glyph> glyphs;
    for (const TextPiece& piece : pieces) {
        const int px = std::max(4, static_cast<int>(std::lround(piece.size * scale)));
        for (std::size_t i = 0; i < piece.text.size();) {
            const std::size_t n =
                std::min(CodepointLength(static_cast<unsigned char>(piece.text[i])), piece.text.size() - i);
            Glyph g{piece.text.substr(i, n), px};
            if (g.utf8 == "\n") {
                g.newline = true;
            } else if (g.utf8 != "\r") {
                int w = 0, h = 0;
                g.font = fonts.For(Codepoint(g.utf8), px);
                if (g.font) TTF_SizeUTF8(g.font, g.utf8.c_str(), &w, &h);
                g.advance = w;
            } else {
                i += n;
                continue;
            }
            glyphs.push_back(std::move(g));
            i += n;
        }
    }

    NarrowSeparators(fonts, glyphs);

    std::vector<Line> lines(1);
    int lastPx = glyphs.empty() ? 16 : glyphs.front().px;
    for (Glyph& g : glyphs) {
        Line* line = &lines.back();
        if (g.newline) {
            line->glyphs.push_back(g);  // remembers the size for an empty line
            lines.emplace_back();
            continue;
        }
        if (maxWidth > 0 && !line->glyphs.empty() && line->width + g.advance > maxWidth && g.utf8 != " ") {
            // an English word moves whole to the next line when it can, and so does the word a
            // full stop or comma ends; a Japanese closing mark stays at the end of its line
            const bool mark = NoLineStart(g.utf8);
            const bool latinMark = mark && g.utf8.size() == 1 && IsWordChar(line->glyphs.back().utf8);
            auto& v = line->glyphs;
            auto space = v.rend();
            if (IsWordChar(g.utf8) || latinMark)
                space = std::find_if(v.rbegin(), v.rend(), [](const Glyph& x) { return x.utf8 == " "; });
            if (!mark || space != v.rend()) {
                Line next;
                if (space != v.rend()) {
                    auto cut = space.base();
                    next.glyphs.assign(cut, v.end());
                    // the space the line broke at is not part of it: a centred line stays centred
                    v.erase(cut - 1, v.end());
                    line->width = 0;
                    for (const Glyph& x : v) line->width += x.advance;
                    for (const Glyph& x : next.glyphs) next.width += x.advance;
                }
                // a line that ends where a space ran past the width does not count the space
                while (!v.empty() && v.back().utf8 == " ") {
                    line->width -= v.back().advance;
                    v.pop_back();
                }
                next.wrapped = true;
                lines.push_back(std::move(next));
                line = &lines.back();
            }
        }
        line->glyphs.push_back(g);
        line->width += g.advance;
        lastPx = g.px;
    }

    BalanceLastLines(lines, maxWidth);

    struct Metrics {
        int ascent = 0;
        int height = 0;
    };
    std::vector<Metrics> metrics;
    int width = 0;
    int height = 0;
    for (const Line& line : lines) {
        Metrics m;
        int px = lastPx;
        for (const Glyph& g : line.glyphs) {
            TTF_Font* font = fonts.At(g.px);
            if (!font) continue;
            m.ascent = std::max(m.ascent, TTF_FontAscent(font));
            m.height =
                std::max(m.height, static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing)));
            px = g.px;
        }
        if (m.height == 0) {
            if (TTF_Font* font = fonts.At(px)) {
                m.ascent = TTF_FontAscent(font);
                m.height = static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing));
            }
        }
        if (maxHeight > 0 && !metrics.empty() && height + m.height > maxHeight + 0.5f) break;
        metrics.push_back(m);
        width = std::max(width, line.width);
        height += m.height;
    }
    lines.resize(metrics.size());
    Result result;
    if (width <= 0 || height <= 0) return result;

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return result;
    // transparent white, so blended glyph edges keep their colour
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    int y = 0;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        int x = 0;
        if (align == TextHAlign::Center) x = (width - line.width) / 2;
        if (align == TextHAlign::Right) x = width - line.width;
        // render runs of one size together so the font's own spacing is kept
        for (std::size_t i = 0; i < line.glyphs.size();) {
            if (line.glyphs[i].newline) {
                ++i;
                continue;
            }
            const Glyph& first = line.glyphs[i];
            const int px = first.px;
            std::string run;
            std::size_t j = i;
            if (first.alone) {
                run = first.utf8;
                ++j;
            } else {
                while (j < line.glyphs.size() && line.glyphs[j].px == px && line.glyphs[j].font == first.font &&
                       !line.glyphs[j].newline && !line.glyphs[j].alone) {
                    run += line.glyphs[j].utf8;
                    ++j;
                }
            }
            i = j;
            TTF_Font* font = first.font ? first.font : fonts.At(px);
            if (!font || run.empty()) continue;
            SDL_Surface* text = TTF_RenderUTF8_Blended(font, run.c_str(), white);
            if (!text) continue;
            SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
            SDL_Rect dst{x + (first.alone ? first.shift : 0), y + metrics[li].ascent - TTF_FontAscent(font), text->w,
                         text->h};
            SDL_BlitSurface(text, nullptr, surface, &dst);
            x += first.alone ? first.advance : text->w;
            SDL_FreeSurface(text);
        }
        y += metrics[li].height;
    }
    result.surface = surface;
    result.width = width;
    result.height = height;
    return result;
}

}  // namespace madobe
