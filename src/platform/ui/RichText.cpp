#include "platform/ui/RichText.hpp"

#include <charconv>
#include <cstddef>

namespace madobe {

namespace {

struct Token {
    enum Kind { Literal, Open, Close } kind = Literal;
    std::string_view text;  // the characters, shown as they are when the tag goes unmatched
    int size = 0;
    bool matched = false;
};

constexpr std::string_view kOpen = "<size=";
constexpr std::string_view kClose = "</size>";

// "<size=N>" at the start of s: its length and N, or 0 when it is not one
std::size_t ReadOpenTag(std::string_view s, int& size) {
    if (!s.starts_with(kOpen)) return 0;
    const std::size_t end = s.find('>', kOpen.size());
    if (end == std::string_view::npos) return 0;
    const std::string_view digits = s.substr(kOpen.size(), end - kOpen.size());
    if (digits.empty()) return 0;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars would take a leading '-' and stop early on junk; only plain digits count
    if (ec != std::errc() || ptr != digits.data() + digits.size() || digits[0] == '-' || value <= 0) return 0;
    size = value;
    return end + 1;
}

std::vector<Token> Tokenise(std::string_view s) {
    std::vector<Token> tokens;
    std::size_t literalStart = 0;
    const auto flushLiteral = [&](std::size_t upTo) {
        if (upTo > literalStart)
            tokens.push_back({Token::Literal, s.substr(literalStart, upTo - literalStart)});
    };
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        int size = 0;
        std::size_t length = ReadOpenTag(s.substr(i), size);
        Token::Kind kind = Token::Open;
        if (length == 0 && s.substr(i).starts_with(kClose)) {
            length = kClose.size();
            kind = Token::Close;
        }
        if (length == 0) {
            ++i;  // a '<' that starts no tag is an ordinary character
            continue;
        }
        flushLiteral(i);
        tokens.push_back({kind, s.substr(i, length), size});
        i += length;
        literalStart = i;
    }
    flushLiteral(s.size());
    return tokens;
}

void Append(std::vector<TextRun>& runs, std::string_view text, int size) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().size == size) {
        runs.back().text.append(text);
    } else {
        runs.push_back({std::string(text), size});
    }
}

}  // namespace

std::vector<TextRun> ParseRich(std::string_view markup, int baseSize) {
    std::vector<Token> tokens = Tokenise(markup);

    // Pair each closing tag with the innermost open one; the leftovers are text.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Close && !open.empty()) {
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }

    std::vector<TextRun> runs;
    std::vector<int> sizes{baseSize};
    for (const Token& t : tokens) {
        if (t.kind == Token::Literal || !t.matched) {
            Append(runs, t.text, sizes.back());
        } else if (t.kind == Token::Open) {
            sizes.push_back(t.size);
        } else {
            sizes.pop_back();
        }
    }
    return runs;
}

}  // namespace madobe
