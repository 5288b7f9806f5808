/*
 * Prints a report on the saved game to standard output, as text or JSON, and returns 0, or 1 when
 * something needed is missing. The steps run in order and each failure ends the run with a message
 * on standard error, so standard output carries the report alone and can be piped.
 */
#include "app/status/StatusCommand.hpp"

#include <cstdio>

#include "app/status/StatusReport.hpp"
#include "core/CatalogueLoader.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Assets.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/store/SaveSnapshot.hpp"
#include "platform/time/Clock.hpp"

namespace madobe {

int StatusCommand::Run(const std::filesystem::path& dataDir, bool json) {
    // the repairs a load makes are the game's business; a report of them here would read as trouble
    Log::SetEchoToStderr(false);
    if (const std::optional<std::string> missing = Assets::Missing()) {
        std::fprintf(stderr, "madobe: %s\n", missing->c_str());
        return 1;
    }
    std::string error;
    bool dated = false;
    const std::unique_ptr<KeyValueStore> snapshot = SaveSnapshot::Read(dataDir / "save.sqlite3", error, &dated);
    if (!snapshot) {
        std::fprintf(stderr, "madobe: %s\n", error.c_str());
        return 1;
    }
    // Only a warning: the run goes on with the snapshot it has, and the exit status stays 0.
    if (dated) std::fprintf(stderr, "madobe: the game's latest commits could not be read; the figures may be a second old\n");
    // Checked before the tables are loaded, so a save without this key gets a hint to play first
    // and no report.
    if (!snapshot->HasKey("SYOKAI")) {
        std::fprintf(stderr, "madobe: the save in %s has no sill yet; play once first\n", dataDir.string().c_str());
        return 1;
    }
    const CatalogueLoader::Result tables = CatalogueLoader(Assets::Path("tables")).Load();
    if (!tables.tables) {
        std::fprintf(stderr, "madobe: %s\n", tables.error.c_str());
        return 1;
    }
    const SaveState state = SaveState::Load(*snapshot);
    const StatusReport report = StatusReport::Of(state, tables.tables->SabotenData, Clock::UtcNow());
    const std::string text = json ? report.Json() : report.Text();
    // Written by length with nothing added, so a closing newline has to come from the report.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

}  // namespace madobe
