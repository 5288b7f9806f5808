/*
 * Turns the text of a play script into a list of checked commands, or into one error that names
 * the file and line. Load reads a file and hands its text to Parse, which cuts it into lines,
 * strips comments and gives the rest of each line to a LineParser that fills one ScriptCommand.
 * The number, time and path checkers answer true or false, so the line parser can chain them and
 * return a single message. The first bad line ends the parse, and no part of the script is
 * returned. The helpers work on views into the caller's text, while finished commands own their
 * strings.
 */
#include "app/script/Script.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/store/NumberText.hpp"

#include "platform/time/DateTime.hpp"

namespace madobe {

namespace {

using Kind = ScriptCommand::Kind;

constexpr double kCanvasWidth = 1080;
constexpr double kCanvasHeight = 1920;

// a '#' that starts a word begins a comment; inside "quotes" it is text
std::string_view StripComment(std::string_view line) {
    // Each quote mark flips the state, so a quote left open turns the rest of the line into text,
    // '#' included.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        // The '#' in shop#2 follows a letter and stays, as paths need it; in "tap 5 5 # note" it
        // follows a space and cuts the line. The cast to unsigned char keeps isspace defined for
        // the bytes of UTF-8 text, which can be negative as char.
        if (line[i] == '#' && !quoted && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return line.substr(0, i);
    }
    return line;
}

// The carriage return of a CRLF line counts as space and goes too, so scripts with either line
// ending parse alike.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// the first word and what follows it, trimmed
std::pair<std::string_view, std::string_view> Split(std::string_view s) {
    s = Trim(s);
    // Blank input gives two empty views, which is how the loop in Words knows it has reached the
    // end.
    std::size_t end = 0;
    while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end]))) ++end;
    return {s.substr(0, end), Trim(s.substr(end))};
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    for (auto [word, rest] = Split(s); !word.empty(); std::tie(word, rest) = Split(rest)) out.push_back(word);
    return out;
}

// Integer division rounds down, so a day's ticks times this speed cannot exceed INT64_MAX.
constexpr long long kMaxSpeed = INT64_MAX / DateTime::TicksPerDay;
constexpr long long kMaxClockStep = DateTime::MaxTicks / DateTime::TicksPerSecond;

// The reader must use up the whole word, so "1.5s" is refused, and infinities and NaN are turned
// away as well. One leading '+' is dropped first, which lets "clock +3600" through.
bool Number(std::string_view word, double& out) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    if (word.empty()) return false;
    return NumberText::ReadDouble(word, out) == word.size() && std::isfinite(out);
}

// from_chars takes a minus but no plus, so the plus is removed by hand. A number too big for long
// long sets ec, and "3.5" stops at the dot before the end of the word; both are refused.
bool Whole(std::string_view word, long long& out) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    if (word.empty()) return false;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

// Reads exactly count digits from the front and ignores what follows, so Moment can pass the tail
// of its string without cutting each field to length.
bool Digits(std::string_view s, int count, int& out) {
    if (static_cast<int>(s.size()) < count) return false;
    out = 0;
    for (int i = 0; i < count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[static_cast<std::size_t>(i)]))) return false;
        out = out * 10 + (s[static_cast<std::size_t>(i)] - '0');
    }
    return true;
}

// 2027-01-01T09:00:00Z, the form the log and the dump write
bool Moment(std::string_view s, DateTime& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    // The length is tested first, which makes the fixed indexes after it valid.
    if (s.size() != 20 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':' || s[19] != 'Z')
        return false;
    if (!Digits(s, 4, y) || !Digits(s.substr(5), 2, mo) || !Digits(s.substr(8), 2, d) || !Digits(s.substr(11), 2, h) ||
        !Digits(s.substr(14), 2, mi) || !Digits(s.substr(17), 2, se))
        return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month has to be in range before it indexes kDays below. Seconds stop at 59, so a leap
    // second is refused.
    if (y < 1 || mo < 1 || mo > 12 || h > 23 || mi > 59 || se > 59) return false;
    // By this rule 2028 and 2000 have a 29 February, 2027 and 2100 do not.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int days = kDays[mo - 1] + (mo == 2 && leap ? 1 : 0);
    if (d < 1 || d > days) return false;
    out = DateTime::FromCivil(y, mo, d, h, mi, se);
    return true;
}

// names joined by '/', none empty; the last may end in #N to pick one of objects named alike
bool PathSyntax(std::string_view path) {
    if (path.empty()) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // A leading, trailing or doubled '/' shows up here as an empty segment. For "shop/" the
        // second segment starts at the end of the string, which substr allows.
        const std::string_view segment = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (segment.empty()) return false;
        const std::size_t hash = segment.find('#');
        if (hash != std::string_view::npos) {
            // A '#' is accepted only in the last segment, with a name before it and a number after
            // it: "menuboad/shop#2" passes, while "shop#2/icon", "#2" and "shop#" fail. A second
            // '#' fails the digit test below.
            if (slash != std::string_view::npos || hash == 0 || hash + 1 == segment.size()) return false;
            for (char c : segment.substr(hash + 1)) {
                if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            }
        }
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// \n, \t and \\ in expected text, as the dump writes them; "quotes" keep outer spaces
std::string Unescape(std::string_view text) {
    // Quotes come off only as a pair at both ends; a single quote mark remains part of the text.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            // Other pairs keep their backslash, as does one at the very end. Skipping the second
            // character means a doubled backslash followed by n gives a backslash and an n, not a
            // line break.
            if (next == 'n' || next == 't' || next == '\\') {
                out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Checks one line and fills the command it was given. Fields may already be written when a check
// fails, so the command is good only if Parse returned an empty string; Script::Parse drops it
// otherwise.
class LineParser {
public:
    LineParser(std::string_view body, ScriptCommand& out) : body_(body), out_(out), words_(Words(body)) {}

    // empty when the line is good, else what was expected
    std::string Parse() {
        // The body must hold at least one word. Script::Parse sees to that by skipping lines that
        // are blank once their comment is gone.
        const std::string_view verb = words_[0];
        if (verb == "wait") return Seconds(Kind::Wait, "wait needs one number of seconds, 0 or more (wait 1.5)");
        if (verb == "frames") {
            // The word count comes first in this and the other checks, since || stops there and
            // the indexes after it are then never out of range.
            if (words_.size() != 2 || !Whole(words_[1], out_.count) || out_.count < 1)
                return "frames needs one whole number of frames, 1 or more (frames 30)";
            out_.kind = Kind::Frames;
            return {};
        }
        if (verb == "tap") {
            if (words_.size() != 3 || !Point(1, out_.a, out_.b))
                return "tap needs X (0-1080 across) and Y (0-1920 down) (tap 540 960)";
            out_.kind = Kind::Tap;
            return {};
        }
        if (verb == "drag") {
            if (words_.size() != 6 || !Point(1, out_.a, out_.b) || !Point(3, out_.c, out_.d) || !Number(words_[5], out_.e) ||
                out_.e < 0)
                return "drag needs X1 Y1 X2 Y2 on the canvas (0-1080 across, 0-1920 down) and the seconds it takes "
                       "(drag 540 1200 540 1000 0.5)";
            out_.kind = Kind::Drag;
            return {};
        }
        if (verb == "wheel") {
            // Zero notches are refused, while either sign is accepted for the direction.
            if (words_.size() != 4 || !Point(1, out_.a, out_.b) || !Whole(words_[3], out_.count) || out_.count == 0)
                return "wheel needs X Y on the canvas and a whole number of notches, up positive (wheel 540 900 -3)";
            out_.kind = Kind::Wheel;
            return {};
        }
        if (verb == "press") {
            if (words_.size() != 2 || !PathSyntax(words_[1]))
                return "press needs one object path, names joined by / (press menuboad/shop)";
            out_.kind = Kind::Press;
            out_.path = words_[1];
            return {};
        }
        if (verb == "key") {
            const std::vector<std::string>& names = Script::KeyNames();
            // The name must match exactly, case included, so "tab" is refused and the message
            // lists what would do.
            if (words_.size() != 2 || std::find(names.begin(), names.end(), words_[1]) == names.end()) {
                std::string list;
                for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
                return "key needs one key's name: " + list + " (key Tab)";
            }
            out_.kind = Kind::Key;
            out_.text = words_[1];
            return {};
        }
        if (verb == "expect") return Expect();
        if (verb == "screenshot") {
            // Splits the body rather than using words_, so a file name may contain spaces.
            // Unescape applies to it, so a backslash meant literally before n or t has to be
            // doubled.
            const auto [word, file] = Split(body_);
            if (file.empty()) return "screenshot needs the PNG file to write (screenshot sill.png)";
            out_.kind = Kind::Screenshot;
            out_.text = Unescape(file);
            return {};
        }
        if (verb == "clock") return ClockLine();
        if (verb == "speed") {
            const std::string wrong = Seconds(Kind::Speed, "speed needs how many times faster the clock runs, 0 or more (speed 60)");
            if (!wrong.empty()) return wrong;
            // a day of play at this speed must still fit the clock's 64-bit ticks
            if (out_.a > kMaxSpeed) return "speed may be at most " + std::to_string(kMaxSpeed) + ", or a day of it runs past the clock";
            return {};
        }
        if (verb == "seed") {
            long long n = 0;
            // The number is read as signed, so the largest seed a script can give is INT64_MAX
            // although the field is unsigned.
            if (words_.size() != 2 || !Whole(words_[1], n) || n < 0)
                return "seed needs one whole number, 0 or more (seed 7)";
            out_.kind = Kind::Seed;
            out_.seed = static_cast<std::uint64_t>(n);
            return {};
        }
        if (verb == "quit") {
            if (words_.size() != 1) return "quit takes nothing after it";
            out_.kind = Kind::Quit;
            return {};
        }
        return "\"" + std::string(verb) +
               "\" is not a command; expected wait, frames, tap, drag, wheel, press, key, expect, screenshot, clock, "
               "speed, seed or quit";
    }

private:
    // Shared by wait and speed, which both take one number of 0 or more in a; the caller supplies
    // the message.
    std::string Seconds(Kind kind, const char* expected) {
        if (words_.size() != 2 || !Number(words_[1], out_.a) || out_.a < 0) return expected;
        out_.kind = kind;
        return {};
    }

    // Reads the words at and at + 1, so callers must have checked the word count. Both edges count
    // as on the canvas: 1080 across and 1920 down are accepted.
    bool Point(std::size_t at, double& x, double& y) const {
        return Number(words_[at], x) && Number(words_[at + 1], y) && x >= 0 && x <= kCanvasWidth && y >= 0 &&
               y <= kCanvasHeight;
    }

    std::string Expect() {
        constexpr const char* expected =
            "expect needs PATH active, PATH inactive or text PATH TEXT (expect menuboad/shop active)";
        // The word "text" in second place selects this form whatever follows. "expect text active"
        // is therefore read as a path "active" with no text, and refused.
        if (words_.size() >= 2 && words_[1] == "text") {
            // the text runs to the end of the line
            const auto [verb, rest] = Split(body_);
            const auto [textWord, rest2] = Split(rest);
            const auto [path, text] = Split(rest2);
            if (!PathSyntax(path) || text.empty()) return "expect text needs PATH and the TEXT it shows (expect text money_plate_text 90 円)";
            out_.kind = Kind::ExpectText;
            out_.path = path;
            out_.text = Unescape(text);
            return {};
        }
        if (words_.size() != 3 || !PathSyntax(words_[1]) || (words_[2] != "active" && words_[2] != "inactive"))
            return expected;
        out_.kind = words_[2] == "active" ? Kind::ExpectActive : Kind::ExpectInactive;
        out_.path = words_[1];
        return {};
    }

    std::string ClockLine() {
        constexpr const char* expected =
            "clock needs +S or -S seconds, or = and a UTC time (clock +3600, clock = 2027-01-01T09:00:00Z)";
        // The '=' must stand as a word of its own, with space on both sides.
        if (words_.size() == 3 && words_[1] == "=") {
            if (!Moment(words_[2], out_.moment)) return expected;
            out_.kind = Kind::ClockSet;
            return {};
        }
        // The sign is required, so "clock 3600" is refused and cannot be mistaken for an absolute
        // time.
        if (words_.size() != 2 || (words_[1].front() != '+' && words_[1].front() != '-') || !Number(words_[1], out_.a))
            return expected;
        // a step past the range of a stored moment would wrap the clock round
        if (std::abs(out_.a) > kMaxClockStep) {
            return "clock may step at most " + std::to_string(kMaxClockStep) + " seconds either way, the range of a stored moment";
        }
        out_.kind = Kind::ClockShift;
        return {};
    }

    std::string_view body_;
    ScriptCommand& out_;
    std::vector<std::string_view> words_;
};

}  // namespace

const std::vector<std::string>& Script::KeyNames() {
    static const std::vector<std::string> names = {"Tab",  "Shift+Tab", "Return", "Space",    "Up", "Down", "Left",
                                                   "Right", "PageUp",   "PageDown", "Escape", "M",  "F11"};
    return names;
}

std::optional<Script> Script::Parse(std::string_view text, const std::string& fileName, std::string& error) {
    Script script;
    script.fileName_ = fileName;
    int number = 0;
    while (!text.empty()) {
        ++number;
        // A last line without a newline gives npos: substr then takes all that is left, and text
        // becomes empty to end the loop.
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::string_view body = Trim(StripComment(line));
        // Blank and comment lines are skipped after being counted, so the numbers in messages
        // match the file. A script with nothing else in it is valid and has no commands.
        if (body.empty()) continue;
        ScriptCommand command;
        command.line = number;
        // Copied because body points into text, which may be gone while the script still runs;
        // Load passes a temporary.
        command.source = std::string(body);
        const std::string expected = LineParser(body, command).Parse();
        if (!expected.empty()) {
            error = fileName + ":" + std::to_string(number) + ": " + expected;
            return std::nullopt;
        }
        script.commands_.push_back(std::move(command));
    }
    return script;
}

std::optional<Script> Script::Load(const std::filesystem::path& file, std::string& error) {
    // Binary mode hands over the bytes as they are, and Trim deals with carriage returns.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), error);
}

std::string Script::Where(const ScriptCommand& command) const {
    return fileName_ + ":" + std::to_string(command.line);
}

}  // namespace madobe
