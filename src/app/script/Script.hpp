#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/ScriptCommand.hpp"

namespace madobe {

// A play script: one command a line, '#' starts a comment where it starts a word. Every line
// is checked before anything runs, so a typo is refused with its file and line number.
class Script {
public:
    // nullopt and "FILE:LINE: what was expected" for the first line that does not parse
    static std::optional<Script> Parse(std::string_view text, const std::string& fileName, std::string& error);
    static std::optional<Script> Load(const std::filesystem::path& file, std::string& error);

    const std::string& fileName() const { return fileName_; }
    const std::vector<ScriptCommand>& commands() const { return commands_; }
    // "FILE:LINE" of a command, the start of every message about it
    std::string Where(const ScriptCommand& command) const;
    // the keys a `key` line may press, as the keyboard names them
    static const std::vector<std::string>& KeyNames();

private:
    std::string fileName_;
    std::vector<ScriptCommand> commands_;
};

}  // namespace madobe
