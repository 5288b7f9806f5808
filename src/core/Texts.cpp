/*
 * Turns keys into words through one process-wide State: the language in use, both tables and the
 * keys already logged. The first lookup loads both tables under a lock, and Reload refills them
 * under the same lock. Get tries the current table, then the Japanese one, then falls back to the
 * key itself. Use stores the new language before it tells the listeners, so a label that looks its
 * text up again from there gets the new words.
 */
#include "core/Texts.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/log/Log.hpp"
#include "platform/object/Assets.hpp"

namespace madobe {

namespace {

struct State {
    Language current = Language::Japanese;
    std::function<void(Language)> keeper;
    Event<> changed;
    std::set<std::string, std::less<>> logged;  // keys already reported missing
    std::mutex loading;
    bool loaded = false;
    Texts::Table tables[2];
    std::string loadError;
};

State& The() {
    static State state;
    return state;
}

// Both callers hold `loading`, which is not recursive, so nothing in here may go through TableOf
// or LoadError. A table that fails stays empty and the other is still read. Only the first fault
// is kept and logged: with both files gone, LoadError names ja.json.
void Load(State& s) {
    s.loadError.clear();
    s.logged.clear();
        for (Language l : {Language::Japanese, Language::English}) {
            std::string error;
            const std::string path = Assets::Path(std::string("texts/") + Texts::Code(l) + ".json").string();
            s.tables[static_cast<int>(l)].clear();
            if (auto table = Texts::ReadTable(path, error)) {
                s.tables[static_cast<int>(l)] = std::move(*table);
            } else if (s.loadError.empty()) {
                s.loadError = error;
                Log::Error(error);
            }
        }
    // Set after a failure too, so a bad file is not read again on every lookup; Reload is the way
    // to retry.
    s.loaded = true;
}

void LoadOnce() {
    State& s = The();
    const std::lock_guard<std::mutex> lock(s.loading);
    if (!s.loaded) Load(s);
}

void LogOnce(std::string_view what, std::string_view line) {
    State& s = The();
    if (s.logged.find(what) != s.logged.end()) return;
    s.logged.emplace(what);
    Log::Info(line);
}

}  // namespace

// All or nothing: a single value that is not a string rejects the file, and the caller never gets
// half a table.
std::optional<Texts::Table> Texts::ReadTable(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "texts: cannot open " + path;
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        error = "texts: " + path + " is not valid JSON at byte " + std::to_string(e.byte);
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "texts: " + path + " should hold one object of keys and texts";
        return std::nullopt;
    }
    Table table;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it->is_string()) {
            error = "texts: " + path + ": \"" + it.key() + "\" should be text";
            return std::nullopt;
        }
        table.emplace(it.key(), it->get<std::string>());
    }
    return table;
}

const Texts::Table& Texts::TableOf(Language language) {
    LoadOnce();
    return The().tables[static_cast<int>(language)];
}

void Texts::Reload() {
    State& s = The();
    const std::lock_guard<std::mutex> lock(s.loading);
    Load(s);
}

const std::string& Texts::LoadError() {
    LoadOnce();
    return The().loadError;
}

const std::string& Texts::Get(std::string_view key) {
    const Language now = Current();
    const Table& chosen = TableOf(now);
    if (auto it = chosen.find(key); it != chosen.end()) return it->second;
    const Table& first = TableOf(Language::Japanese);
    if (auto it = first.find(key); it != first.end()) {
        LogOnce(key, "texts: no " + std::string(Code(now)) + " text for \"" + std::string(key) + "\"; showing the Japanese");
        return it->second;
    }
    LogOnce(key, "texts: no text at all for \"" + std::string(key) + "\"");
    // LogOnce has made sure the set holds this key, so find cannot miss. The set's own copy is
    // returned because `key` is only a view, whose characters may be gone after the call.
    State& s = The();
    return *s.logged.find(key);
}

std::string Texts::Format(std::string_view key, std::initializer_list<std::pair<std::string_view, std::string>> args) {
    std::string out = Get(key);
    for (const auto& [name, value] : args) {
        const std::string mark = "{" + std::string(name) + "}";
        // The search goes on behind the inserted value, so a value that holds its own mark is not
        // expanded again. "{n}{n}" with n "5" finds marks at 0 and then 1, and gives "55".
        for (std::size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + value.size()))
            out.replace(at, mark.size(), value);
    }
    return out;
}

const std::string& Texts::Column(const std::string& ja, const std::string& en, std::string_view where) {
    if (Current() == Language::Japanese) return ja;
    if (!en.empty()) return en;
    LogOnce(where, "texts: no English for " + std::string(where) + "; showing the Japanese");
    return ja;
}

Language Texts::Current() { return The().current; }

void Texts::Use(Language language) {
    State& s = The();
    if (s.current == language) return;
    s.current = language;
    s.changed.Invoke();
}

void Texts::Choose(Language language) {
    Use(language);
    // Runs even when the language was already in use, and after the listeners have relabelled.
    if (The().keeper) The().keeper(language);
}

void Texts::SetKeeper(std::function<void(Language)> keeper) { The().keeper = std::move(keeper); }

Event<>& Texts::Changed() { return The().changed; }

const char* Texts::Code(Language language) { return language == Language::Japanese ? "ja" : "en"; }

std::optional<Language> Texts::Parse(std::string_view code) {
    if (code == "ja") return Language::Japanese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

// An empty variable counts as unset, but the first filled one decides: LC_ALL "C" gives English
// even with LANG "ja_JP.UTF-8".
Language Texts::FromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* v : {lcAll, lcMessages, lang}) {
        if (!v || !*v) continue;
        return std::string_view(v).substr(0, 2) == "ja" ? Language::Japanese : Language::English;
    }
    return Language::English;
}

Language Texts::FromEnvironment() {
    return FromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

Texts::Hook::~Hook() {
    if (handle_) Changed().RemoveListener(handle_);
}

void Texts::Hook::Listen(std::function<void()> relabel) {
    // A handle of 0 means not listening. A second Listen drops the first callback, so a hook holds
    // one at most.
    if (handle_) Changed().RemoveListener(handle_);
    handle_ = Changed().AddListener(std::move(relabel));
}

}  // namespace madobe
