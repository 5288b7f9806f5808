#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace madobe {

class KeyValueStore;

// A look at a save without touching it: the file is opened read-only (and, when no game has a
// journal open on it, as immutable, so not even SQLite's side files appear), every key is
// copied into an in-memory store, and the file is let go. Safe while the game runs.
class SaveSnapshot {
public:
    // null with a reason when there is no save, or it is not a readable madobe save
    static std::unique_ptr<KeyValueStore> Read(const std::filesystem::path& file, std::string& error);
};

}  // namespace madobe
