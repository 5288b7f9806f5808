#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace madobe {

// Whether the -wal beside a save belongs to it, read from the bytes alone (nothing is opened
// through SQLite, so nothing is replayed). The store writes its save's mark (a random number in
// the header's user version) into every commit, so each commit's frames carry the first page
// with that mark: a log whose committed first pages carry another mark, or none, was written
// for another save. A save without a mark (written before marks) cannot tell and keeps its log.
class WalCheck {
public:
    // Empty when the log may be replayed (or there is none); else why it is not this save's.
    static std::string Foreign(const std::filesystem::path& file);
    // The mark in the save's header; 0 for none or no readable header.
    static std::uint32_t MarkOf(const std::filesystem::path& file);
};

}  // namespace madobe
