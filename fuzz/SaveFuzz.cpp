// libFuzzer: a save built from the input (keys from the game's own key set with values of
// every SQLite type, extreme numbers and random text, or the input's bytes as the whole file),
// then the start-up and a few hundred frames of the real Game scene. Nothing may crash or hang,
// and afterwards every value the game holds and saves lies in the range the game itself writes.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "core/GameManager.hpp"
#include "platform/time/DateTime.hpp"
#include "support/GameWorld.hpp"
#include "support/SaveRanges.hpp"

namespace {

namespace fs = std::filesystem;
using madobe::DateTime;

std::vector<std::string> Keys() {
    std::vector<std::string> keys{"MONEY", "WATER", "WATER_TIME", "POTTED", "VOL", "ADS", "HORI", "SYOKAI", "BONUS"};
    for (int i = 0; i <= 20; ++i) keys.push_back("ITEM" + std::to_string(i));
    for (const char* prefix : {"PICT", "X", "Y", "SIZE_NOW", "KIND", "TIME", "LOVE", "REA"}) {
        for (int i = 0; i < 10; ++i) keys.push_back(prefix + std::to_string(i));
    }
    return keys;
}

const DateTime kNow = DateTime::FromCivil(2024, 5, 1, 12);

void Bind(sqlite3_stmt* put, FuzzedDataProvider& in) {
    static const long long kInts[] = {0, 1, -1, 2, 5, 6, 9, 10, 14, 15, 16, 19, 20, 38, 39, 100, 999'999, 1'000'000,
                                      9'999'999, 10'000'000, 2147483647LL, -2147483648LL, 2147483648LL,
                                      std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()};
    static const double kReals[] = {0.0, 0.1, 0.3, 1.0, 2.0, 2.5, -0.5, 100.0, 1000.0, 1e7, 3.4e38, 3.5e38,
                                    -3.4e38, 1e308, -1e308, std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(), 1e-45, -340.0, 340.0, 5000.0};
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
        case 0:
            sqlite3_bind_int64(put, 2, in.PickValueInArray(kInts));
            break;
        case 1:
            sqlite3_bind_int64(put, 2, in.ConsumeIntegral<long long>());
            break;
        case 2:
            sqlite3_bind_double(put, 2, in.PickValueInArray(kReals));
            break;
        case 3:
            sqlite3_bind_double(put, 2, in.ConsumeFloatingPoint<double>());
            break;
        case 4: {
            // a moment: now, long ago, far ahead, the largest there is, or not a moment at all
            const long long ticks[] = {kNow.ticks, kNow.ticks - 3 * DateTime::TicksPerDay, kNow.ticks + 400 * DateTime::TicksPerDay,
                                       (1LL << 62) - 1, 0, kNow.ticks - in.ConsumeIntegral<int>() * 10'000'000LL};
            const std::string text = in.ConsumeBool() ? DateTime{in.PickValueInArray(ticks)}.ToBinaryText()
                                                      : std::to_string(in.ConsumeIntegral<long long>());
            sqlite3_bind_text(put, 2, text.c_str(), -1, SQLITE_TRANSIENT);
            break;
        }
        case 5: {
            const std::string text = in.ConsumeRandomLengthString(40);
            sqlite3_bind_text(put, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case 6: {
            const std::string bytes = in.ConsumeRandomLengthString(16);
            sqlite3_bind_blob(put, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_bind_null(put, 2);
            break;
    }
}

void WriteSave(const fs::path& file, FuzzedDataProvider& in) {
    static const std::vector<std::string> keys = Keys();
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &put, nullptr);
    // most saves are a played sill with a few odd values
    if (in.ConsumeBool()) sqlite3_exec(db, "INSERT INTO prefs VALUES('SYOKAI', 1), ('MONEY', 500), ('ITEM0', 1)", nullptr, nullptr, nullptr);
    const int count = in.ConsumeIntegralInRange<int>(0, 60);
    for (int n = 0; n < count && in.remaining_bytes() > 0; ++n) {
        const std::string& key = keys[in.ConsumeIntegralInRange<std::size_t>(0, keys.size() - 1)];
        sqlite3_bind_text(put, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        Bind(put, in);
        sqlite3_step(put);
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "out of range: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static madobe::GameWorld* game = new madobe::GameWorld;  // one temp folder for the whole run
    FuzzedDataProvider in(data, size);
    game->Fresh();
    game->world.reset();
    const fs::path file = game->dir.path() / "save.sqlite3";
    std::error_code ec;
    fs::remove(file, ec);
    if (in.ConsumeIntegralInRange<int>(0, 9) == 0) {
        const std::string bytes = in.ConsumeRemainingBytesAsString();
        std::ofstream(file, std::ios::binary) << bytes;
    } else {
        WriteSave(file, in);
    }
    game->Reopen();
    if (!game->StartGame()) return 0;  // a start-up fault names itself; not a crash
    const int frames = 120;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame % 40 == 0) game->Advance(600);  // growth to catch up with
        game->Step();
        if (const std::string why = madobe::SaveRanges::Check(game->gm()); !why.empty()) Fail(why);
    }
    game->world.reset();  // quitting saves; the save must reopen with the same ranges
    game->Reopen();
    if (const std::string why = madobe::SaveRanges::CheckStore(game->store()); !why.empty()) Fail("saved: " + why);
    return 0;
}
