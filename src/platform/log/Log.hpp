#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace madobe {

enum class LogLevel { Debug, Info, Error };

// The engine's diagnostic log: plain lines and error lines, never shown to the player.
// Lines go to stderr, to the log file once one is open, and to a sink if one is set.
// Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message);  // dropped unless verbose
    static void Info(std::string_view message);
    static void Error(std::string_view message);

    static void SetVerbose(bool verbose);
    static bool Verbose();

    // Appends to the file from now on. On failure the log keeps going on stderr.
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();
    static void SetEchoToStderr(bool echo);

    // Receives each line without its time stamp. An empty sink removes it; once SetSink
    // returns, the old sink is no longer called. A sink must not log.
    static void SetSink(Sink sink);

private:
    static void Write(LogLevel level, std::string_view message);
};

}  // namespace madobe
