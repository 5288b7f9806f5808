#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/Event.hpp"

namespace madobe {

enum class Language { Japanese, English };

// Every word the player sees, one table per language (assets/texts/ja.json, en.json): code
// holds keys, never words. A key the English table lacks reads the Japanese one and is logged
// once, so a forgotten line still shows something a player of the first language can read.
class Texts {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    // the text of `key` in the language in use; the key itself (logged once) when no table has it
    static const std::string& Get(std::string_view key);
    // Get with each "{name}" replaced by its value
    static std::string Format(std::string_view key, std::initializer_list<std::pair<std::string_view, std::string>> args);
    // a catalogue column: the English one when English is in use and the row has it, else
    // the Japanese; `where` names the row for the once-only log line ("saboten.json row 3 name")
    static const std::string& Column(const std::string& ja, const std::string& en, std::string_view where);

    static Language Current();
    // switches the language at once; every listener of Changed() relabels
    static void Use(Language language);
    // Use, then hand the choice to whoever keeps the settings (the menu's language button)
    static void Choose(Language language);
    static void SetKeeper(std::function<void(Language)> keeper);
    static Event<>& Changed();

    static const char* Code(Language language);  // "ja", "en"
    static std::optional<Language> Parse(std::string_view code);
    // the system's choice: the first of LC_ALL, LC_MESSAGES and LANG that is set; Japanese
    // when it starts with "ja", English for anything else (C, POSIX, none)
    static Language FromLocale(const char* lcAll, const char* lcMessages, const char* lang);
    static Language FromEnvironment();

    // the tables, read from the assets on first use; a table that will not read is empty and
    // its fault is kept for start-up to report
    static const Table& TableOf(Language language);
    static const std::string& LoadError();
    // reads the tables again from the assets (after the assets' root has moved)
    static void Reload();
    // reads one table file; the error names the file and what is wrong
    static std::optional<Table> ReadTable(const std::string& path, std::string& error);

    // A listener of Changed() for as long as its owner lives.
    class Hook {
    public:
        Hook() = default;
        Hook(const Hook&) = delete;
        Hook& operator=(const Hook&) = delete;
        ~Hook();
        void Listen(std::function<void()> relabel);

    private:
        int handle_ = 0;
    };
};

}  // namespace madobe
