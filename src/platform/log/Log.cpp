#include "platform/log/Log.hpp"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

#include "platform/time/Clock.hpp"

namespace madobe {

namespace {

struct LogState {
    std::mutex mutex;
    std::atomic<bool> verbose{false};
    bool echo = true;
    std::FILE* file = nullptr;
    Log::Sink sink;
};

// Never destroyed, so that objects torn down at exit can still log.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

// A sink that logs would lock the mutex it is called under.
thread_local bool t_inSink = false;

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return " DEBUG ";
        case LogLevel::Info:
            return " INFO  ";
        case LogLevel::Error:
            return " ERROR ";
    }
    return " ";
}

}  // namespace

void Log::Debug(std::string_view message) {
    if (Verbose()) Write(LogLevel::Debug, message);
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }

void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::SetVerbose(bool verbose) { State().verbose = verbose; }

bool Log::Verbose() { return State().verbose; }

bool Log::OpenFile(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "ae");
    {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        if (state.file) std::fclose(state.file);
        state.file = file;
    }
    if (!file) Error("Cannot open the log file " + path.string() + "; logging to stderr only");
    return file != nullptr;
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);
    state.file = nullptr;
}

void Log::SetEchoToStderr(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

void Log::SetSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

void Log::Write(LogLevel level, std::string_view message) {
    if (t_inSink) return;
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file || state.echo) {
        std::string line = Clock::UtcNow().ToIso();
        line += Prefix(level);
        // one line per event: a message's own line breaks would make lines without a stamp
        for (const char c : message) {
            if (c == '\n') {
                line += "\\n";
            } else if (c != '\r') {
                line += c;
            }
        }
        line += '\n';
        // One write per line and a flush after it: a crash keeps every line logged before it.
        if (state.file) {
            std::fwrite(line.data(), 1, line.size(), state.file);
            std::fflush(state.file);
        }
        if (state.echo) std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (state.sink) {
        t_inSink = true;
        state.sink(level, message);
        t_inSink = false;
    }
}

}  // namespace madobe
