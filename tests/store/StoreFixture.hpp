#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/log/Log.hpp"
#include "support/TempDir.hpp"

namespace madobe {

// A save folder of the test's own, with the log caught: errors and the other lines apart.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        Log::SetSink([this](LogLevel level, std::string_view message) {
            (level == LogLevel::Error ? errors_ : infos_).emplace_back(message);
        });
    }
    void TearDown() override {
        Log::SetSink({});
        Log::SetEchoToStderr(true);
    }
    std::filesystem::path File() const { return dir_.path() / "save.sqlite3"; }

    TempDir dir_;
    std::vector<std::string> errors_;
    std::vector<std::string> infos_;
};

}  // namespace madobe
