// matgo-record: sets figures of the saved progress in a data directory, as the game keeps it,
// so that a test can start the game from a prepared record (a broke computer, a rich user).
//
//   matgo-record --data-dir DIR [--credits N] [--com-credits N] [--games N]
//
// The record is read first (the defaults when there is none), the figures given are changed,
// and it is saved back through the game's own store and cipher.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/MgDataDirectory.h"
#include "platform/MgSqliteKeyValueStore.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecovery.h"

namespace {

constexpr const char* kUsage =
    "usage: matgo-record --data-dir DIR [--credits N] [--com-credits N] [--games N]\n"
    "  --data-dir DIR     the game's data directory (it must exist)\n"
    "  --credits N        the user's credits (0 or more)\n"
    "  --com-credits N    the computer's credits (0 or more)\n"
    "  --games N          the games played, no fewer than the record's (the games added count\n"
    "                     as lost ones)\n";

std::optional<std::int64_t> amount(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

int refuse(const std::string& why) {
    std::fprintf(stderr, "matgo-record: %s\n%s", why.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    std::optional<std::int64_t> credits, comCredits, games;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return refuse(std::string(arg) + " needs a value");
        const std::string_view value = argv[++i];
        if (arg == "--data-dir" && dir.empty()) {
            dir = value;
        } else if (arg == "--credits" && !credits) {
            if (!(credits = amount(value))) return refuse("--credits needs an amount of 0 or more");
        } else if (arg == "--com-credits" && !comCredits) {
            if (!(comCredits = amount(value)))
                return refuse("--com-credits needs an amount of 0 or more");
        } else if (arg == "--games" && !games) {
            if (!(games = amount(value)) || *games > 1'000'000)
                return refuse("--games needs a number from 0 to 1000000");
        } else {
            return refuse("unknown or repeated option " + std::string(arg));
        }
    }
    if (dir.empty()) return refuse("--data-dir is needed");
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return refuse("no directory \"" + dir + "\"");

    MgSqliteKeyValueStore store(std::filesystem::path(dir) / MgDataDirectory::DatabaseFileName);
    if (!store.Refusal().empty()) {
        std::fprintf(stderr, "matgo-record: %s\n", store.Refusal().c_str());
        return 1;
    }
    MgMeter meter;
    MgOption option;
    MgRecovery recovery(nullptr, store);
    recovery.LoadAll();
    if (credits) meter.SetCredits(*credits);
    if (comCredits) meter.SetComCredits(*comCredits);
    if (games && *games < meter.GamesPlayed())
        return refuse("--games cannot take back the " + std::to_string(meter.GamesPlayed()) +
                      " games the record has played");
    // The meter counts a game only as it ends.
    while (games && meter.GamesPlayed() < *games)
        meter.Lose();
    if (!recovery.Save(MgRecovery::Types::Meter)) {
        std::fprintf(stderr, "matgo-record: the record was not kept: %s\n",
                     recovery.LastSaveError().c_str());
        return 1;
    }
    std::printf("credits %lld, computer %lld, games %d, level %d\n",
                static_cast<long long>(meter.Credits()), static_cast<long long>(meter.ComCredits()),
                meter.GamesPlayed(), meter.Level());
    return 0;
}
