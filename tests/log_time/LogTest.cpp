/*
 * Checks what the logger passes to its sink and what it writes to its file: level filtering, line
 * format, flushing, line breaks, failed opens and writing from several threads. The logger is
 * process-wide state, so the fixture points it at a recording sink, a fresh temporary directory
 * and a fixed clock, and undoes this after each test. The sink gets the bare message, while file
 * lines carry stamp and level; the tests compare lines_ with the file's contents to tell the two
 * apart.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/log/Log.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/ManualUtcClock.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

// Line ends are stripped, and a file that cannot be opened gives an empty list, which shows up as
// a wrong line count.
std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() replaces the six X characters in place, so the path has to be a writable
        // string, and it then holds the real directory name.
        std::string pattern = (fs::temp_directory_path() / "madobe-log-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        Log::SetEchoToStderr(false);
        Log::SetSink(
            [this](LogLevel level, std::string_view message) { lines_.emplace_back(level, message); });
        // The clock stands still, so each stamp in the file is exactly 2020-01-01T00:00:00Z and
        // whole lines can be compared.
        Clock::Install(std::make_shared<ManualUtcClock>(DateTime::FromCivil(2020, 1, 1)));
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be gone before the fixture is destroyed.
        Log::SetSink({});
        Log::CloseFile();
        Log::SetVerbose(false);
        Log::SetEchoToStderr(true);
        Clock::Install(nullptr);
        // The overload with an error code does not throw when the directory cannot be removed, so
        // cleanup cannot break a test.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

TEST_F(LogTest, DebugOnlyWhenVerbose) {
    Log::Debug("hidden");
    Log::Info("info");
    Log::Error("error");
    Log::SetVerbose(true);
    EXPECT_TRUE(Log::Verbose());
    Log::Debug("shown");
    // The first debug message is dropped for good; turning verbose on later does not bring it
    // back.
    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Info, "info"}, {LogLevel::Error, "error"}, {LogLevel::Debug, "shown"}};
    EXPECT_EQ(lines_, expected);
}

TEST_F(LogTest, FileLinesCarryUtcStampAndLevelAndAreOnDiskAtOnce) {
    const fs::path file = dir_ / "madobe.log";
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Info("first");
    Log::Error("second");
    // Read while the file is still open: each line must already be flushed.
    EXPECT_EQ(ReadLines(file), (std::vector<std::string>{"2020-01-01T00:00:00Z INFO  first",
                                                         "2020-01-01T00:00:00Z ERROR second"}));
    Log::CloseFile();
    Log::Info("not in the file");

    // Opening the same file again appends. Two old lines and one new one make three, which also
    // shows that the message logged while the file was closed was not kept for later.
    ASSERT_TRUE(Log::OpenFile(file));
    Log::SetVerbose(true);
    Log::Debug("appended");
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "2020-01-01T00:00:00Z DEBUG appended");
    // The sink sees the bare message.
    EXPECT_EQ(lines_.back(), (std::pair<LogLevel, std::string>{LogLevel::Debug, "appended"}));
}

TEST_F(LogTest, AMessageWithLineBreaksStaysOneStampedLine) {
    const fs::path file = dir_ / "madobe.log";
    ASSERT_TRUE(Log::OpenFile(file));
    // Each break, whether \n or \r\n, is written to the file as a backslash and an n, so one
    // message cannot pass for several entries.
    Log::Error("Cannot load\nsecond line\r\nthird");
    Log::Info("next");
    EXPECT_EQ(ReadLines(file), (std::vector<std::string>{"2020-01-01T00:00:00Z ERROR Cannot load\\nsecond line\\nthird",
                                                         "2020-01-01T00:00:00Z INFO  next"}));
    EXPECT_EQ(lines_[0].second, "Cannot load\nsecond line\r\nthird") << "the sink sees the message as it was";
}

TEST_F(LogTest, UnopenableFileIsReportedAndLoggingGoesOn) {
    // The parent directory does not exist and is not created, so the open fails; the error goes to
    // the sink and names the path.
    EXPECT_FALSE(Log::OpenFile(dir_ / "missing" / "madobe.log"));
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0].first, LogLevel::Error);
    EXPECT_NE(lines_[0].second.find("missing"), std::string::npos);
    Log::Info("still here");
    EXPECT_EQ(lines_.back().second, "still here");
}

TEST_F(LogTest, EmptySinkRemovesItAndSinkMayNotRecurse) {
    // Replaces the fixture's sink. The inner message is not recorded, which is why a single entry
    // is expected.
    Log::SetSink([this](LogLevel level, std::string_view message) {
        lines_.emplace_back(level, message);
        Log::Info("from inside the sink");  // must neither deadlock nor recurse
    });
    Log::Info("outer");
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0].second, "outer");
    Log::SetSink({});
    Log::Error("unseen");
    EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(LogTest, LinesFromManyThreadsStayWhole) {
    const fs::path file = dir_ / "madobe.log";
    ASSERT_TRUE(Log::OpenFile(file));
    Log::SetSink({});
    constexpr int Threads = 4, PerThread = 300;
    std::vector<std::thread> writers;
    for (int t = 0; t < Threads; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < PerThread; ++i) {
                const std::string text = "thread " + std::to_string(t) + " line " + std::to_string(i);
                if (i % 2) {
                    Log::Error(text);
                } else {
                    Log::Info(text);
                }
            }
        });
    }
    // All writers must have finished before the file is read, or the line count would depend on
    // timing.
    for (auto& writer : writers) writer.join();
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(Threads * PerThread));
    // INFO is padded to the width of ERROR, so both levels take five characters and the offsets
    // used below hold for either.
    const std::regex whole(R"(2020-01-01T00:00:00Z (INFO |ERROR) thread \d line \d+)");
    // Holds the next line number expected from each thread. Threads may interleave freely, but
    // each one's own lines must appear in the order they were logged.
    std::vector<int> next(Threads, 0);
    for (const std::string& line : lines) {
        ASSERT_TRUE(std::regex_match(line, whole)) << line;
        // The stamp takes 20 characters, and with the level and two spaces the text starts at 27.
        // "thread " puts the digit at 34, and " line " puts the number at 41. This works only
        // while thread numbers have one digit.
        const int t = line[34] - '0';
        EXPECT_EQ(line.substr(41), std::to_string(next[t]++)) << line;
    }
}

}  // namespace
}  // namespace madobe
