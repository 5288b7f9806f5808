#include "platform/render/FontFinder.hpp"

#ifdef __EMSCRIPTEN__

#include <system_error>

#include "platform/object/Assets.hpp"

namespace madobe {

// A browser has no fontconfig: the rounded font comes in the site's data, under fonts/.
std::string FontFinder::Find(const std::vector<std::filesystem::path>& onlyDirs) {
    for (const auto& dir : onlyDirs.empty() ? std::vector{Assets::Path("fonts")} : onlyDirs) {
        std::error_code ec;
        if (std::filesystem::exists(dir / kRoundedFile, ec)) return (dir / kRoundedFile).string();
    }
    return {};
}

// The site's data also carries a small Latin font for the signs the rounded font lacks (¥, —).
std::string FontFinder::ForCharacter(unsigned) {
    std::error_code ec;
    const std::filesystem::path file = Assets::Path("fonts") / kFallbackFile;
    return std::filesystem::exists(file, ec) ? file.string() : std::string();
}

}  // namespace madobe

#else

#include <fontconfig/fontconfig.h>

#include <memory>

namespace madobe {

namespace {

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct SetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

const FcChar8* Str(const char* s) { return reinterpret_cast<const FcChar8*>(s); }

// Japanese is covered when the font claims the language and has kana and common kanji.
bool CoversJapanese(FcPattern* font) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) != FcResultMatch) return false;
    if (FcLangSetHasLang(langs, Str("ja")) != FcLangEqual) return false;
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    for (FcChar32 c : {0x3042u, 0x30ABu, 0x5186u, 0x6C34u}) {  // あ カ 円 水
        if (!FcCharSetHasChar(chars, c)) return false;
    }
    return true;
}

std::string FileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return {};
    return reinterpret_cast<const char*>(file);
}

// Fonts ordered by how well they answer `pattern`; the first that covers Japanese and, when
// `family` is given, is of that family.
std::string Best(FcConfig* config, const char* pattern, const char* family) {
    std::unique_ptr<FcPattern, PatternDeleter> want(FcNameParse(Str(pattern)));
    if (!want) return {};
    FcConfigSubstitute(config, want.get(), FcMatchPattern);
    FcDefaultSubstitute(want.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcFontSet, SetDeleter> sorted(FcFontSort(config, want.get(), FcFalse, nullptr, &result));
    if (!sorted) return {};
    for (int i = 0; i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        if (family) {
            FcChar8* name = nullptr;
            bool match = false;
            for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
                match = match || FcStrCmpIgnoreCase(name, Str(family)) == 0;
            }
            if (!match) continue;
        }
        if (!CoversJapanese(font)) continue;
        std::string file = FileOf(font);
        if (!file.empty()) return file;
    }
    return {};
}

}  // namespace

std::string FontFinder::ForCharacter(unsigned codepoint) {
    std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config) return {};
    std::unique_ptr<FcPattern, PatternDeleter> want(FcNameParse(Str("sans-serif")));
    if (!want) return {};
    FcCharSet* chars = FcCharSetCreate();
    FcCharSetAddChar(chars, codepoint);
    FcPatternAddCharSet(want.get(), FC_CHARSET, chars);
    FcCharSetDestroy(chars);
    FcConfigSubstitute(config.get(), want.get(), FcMatchPattern);
    FcDefaultSubstitute(want.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcFontSet, SetDeleter> sorted(FcFontSort(config.get(), want.get(), FcFalse, nullptr, &result));
    if (!sorted) return {};
    for (int i = 0; i < sorted->nfont; ++i) {
        FcCharSet* has = nullptr;
        if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, codepoint))
            continue;
        std::string file = FileOf(sorted->fonts[i]);
        // SDL_ttf reads TrueType and OpenType, not the Type 1 fonts fontconfig also lists
        const auto ext = std::filesystem::path(file).extension();
        if (!file.empty() && (ext == ".ttf" || ext == ".otf" || ext == ".ttc")) return file;
    }
    return {};
}

std::string FontFinder::Find(const std::vector<std::filesystem::path>& onlyDirs) {
    // a configuration of our own, let go when done: the library's global one would stay for good
    std::unique_ptr<FcConfig, ConfigDeleter> own(onlyDirs.empty() ? FcInitLoadConfigAndFonts() : FcConfigCreate());
    if (!own) return {};
    for (const auto& dir : onlyDirs) FcConfigAppFontAddDir(own.get(), Str(dir.c_str()));
    FcConfig* config = own.get();
    std::string file = Best(config, (std::string(kRoundedFamily) + ":lang=ja").c_str(), kRoundedFamily);
    if (file.empty()) file = Best(config, "sans-serif:lang=ja", nullptr);
    return file;
}

}  // namespace madobe

#endif
