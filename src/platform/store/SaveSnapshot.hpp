#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace madobe {

class KeyValueStore;

// A look at a save without touching it: nothing beside the save is created or changed. The file
// is opened as immutable, so not even SQLite's side files appear; when a running or killed game
// left commits in its -wal, the save and that log are copied to a temporary folder and read
// there (a -wal of another save is left out). Every key is copied into an in-memory store.
class SaveSnapshot {
public:
    // null with a reason when there is no save, or it is not a readable save. `dated`, when
    // given, is set when the log's commits could not be read (no room for the copy): the figures
    // may then be a second or so old.
    static std::unique_ptr<KeyValueStore> Read(const std::filesystem::path& file, std::string& error,
                                               bool* dated = nullptr);
};

}  // namespace madobe
