// matgo-record: sets figures of the saved progress in a data directory, as the game keeps it,
// so that a test can start the game from a prepared record (a broke computer, a rich user).
//
//   matgo-record --data-dir DIR [--credits N] [--com-credits N] [--games N]
//   matgo-record --data-dir DIR --history [--json] [--last N]
//   matgo-record --data-dir DIR --export FILE.csv
//
// The record is read first (the defaults when there is none), the figures given are changed,
// and it is saved back through the game's own store and cipher. With --history or --export it
// only reads the journal of games and changes nothing.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "MgHistoryPrinter.h"
#include "platform/MgDataDirectory.h"
#include "platform/MgSqliteJournalStore.h"
#include "platform/MgSqliteKeyValueStore.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecovery.h"

namespace {

constexpr const char* kUsage =
    "usage: matgo-record --data-dir DIR [--credits N] [--com-credits N] [--games N]\n"
    "       matgo-record --data-dir DIR --history [--json] [--last N]\n"
    "       matgo-record --data-dir DIR --export FILE.csv\n"
    "  --data-dir DIR     the game's data directory (it must exist)\n"
    "  --credits N        the user's credits (0 or more)\n"
    "  --com-credits N    the computer's credits (0 or more)\n"
    "  --games N          the games played, no fewer than the record's (the games added count\n"
    "                     as lost ones)\n"
    "  --history          print the games kept, newest first (--json: as one JSON array;\n"
    "                     --last N: the newest N only)\n"
    "  --export FILE.csv  write every game kept to FILE.csv, oldest first\n";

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
    std::optional<std::int64_t> credits, comCredits, games, last;
    bool history = false, json = false;
    std::string exportFile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--history" && !history) {
            history = true;
            continue;
        }
        if (arg == "--json" && !json) {
            json = true;
            continue;
        }
        if (i + 1 >= argc) return refuse(std::string(arg) + " needs a value");
        const std::string_view value = argv[++i];
        if (arg == "--data-dir" && dir.empty()) {
            dir = value;
        } else if (arg == "--credits" && !credits) {
            if (!(credits = amount(value))) return refuse("--credits needs an amount of 0 or more");
        } else if (arg == "--com-credits" && !comCredits) {
            if (!(comCredits = amount(value)))
                return refuse("--com-credits needs an amount of 0 or more");
        } else if (arg == "--last" && !last) {
            if (!(last = amount(value)) || *last < 1 || *last > 1'000'000'000)
                return refuse("--last needs a number of 1 or more");
        } else if (arg == "--export" && exportFile.empty() && !value.empty()) {
            exportFile = value;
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

    const bool reading = history || !exportFile.empty();
    if (reading && (credits || comCredits || games))
        return refuse("--history and --export read the journal; they change no figure");
    if ((json || last) && !history) return refuse("--json and --last go with --history");
    if (history && !exportFile.empty()) return refuse("--history or --export, one at a time");

    MgSqliteKeyValueStore store(std::filesystem::path(dir) / MgDataDirectory::DatabaseFileName);
    if (!store.Refusal().empty()) {
        std::fprintf(stderr, "matgo-record: %s\n", store.Refusal().c_str());
        return 1;
    }
    MgSqliteJournalStore journal(store);
    if (!journal.Refusal().empty()) {
        std::fprintf(stderr, "matgo-record: %s\n", journal.Refusal().c_str());
        return 1;
    }
    if (history)
        return MgHistoryPrinter::Print(journal, static_cast<int>(last.value_or(0)), json, stdout);
    if (!exportFile.empty()) return MgHistoryPrinter::Export(journal, exportFile);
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
