// matgo-record: prints the saved progress in a data directory, or sets figures of it as the game
// keeps it, so that a test can start the game from a prepared record (a broke computer, a rich
// user, a long career).
//
//   matgo-record --data-dir DIR [--credits N] [--com-credits N] [--games N]
//   matgo-record --data-dir DIR --history [--json] [--last N]
//   matgo-record --data-dir DIR --export FILE.csv
//
// With --data-dir alone the record is only read and printed; nothing is written. With --history or
// --export it only reads the journal of games and changes nothing. With figures,
// the record is read first (the defaults when there is none), the figures are changed, checked as
// the game checks a record it loads, and saved back through the game's own store and cipher. A
// record that is there but cannot be read is left as it is, with a message and status 1.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "MgHistoryPrinter.h"
#include "platform/MgDataDirectory.h"
#include "platform/MgSqliteJournalStore.h"
#include "platform/MgSqliteKeyValueStore.h"
#include "progress/MgJsonObject.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecovery.h"

namespace {

constexpr const char* kUsage =
    "usage: matgo-record --data-dir DIR [--credits N] [--com-credits N] [--games N]\n"
    "       matgo-record --data-dir DIR --history [--json] [--last N]\n"
    "       matgo-record --data-dir DIR --export FILE.csv\n"
    "  prints the saved progress in DIR; with figures, changes them and saves it back\n"
    "  --data-dir DIR     the game's data directory (it must exist)\n"
    "  --credits N        the user's credits (0 or more)\n"
    "  --com-credits N    the computer's credits (0 or more; the two together at most\n"
    "                     1000000000000000000, as the game loads them)\n"
    "  --games N          the games played, no fewer than the record's and at most 2147483647\n"
    "                     (the games added count as lost ones)\n"
    "  --history          print the games kept, newest first (--json: as one JSON array;\n"
    "                     --last N: the newest N only)\n"
    "  --export FILE.csv  write every game kept to FILE.csv, oldest first\n"
    "  --help             prints this and ends\n";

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

// The record's compact text with one whole-number member set to another value; the text is the
// meter's own, which writes every member once.
std::string withMember(std::string text, const std::string& key, std::int64_t value) {
    const std::string name = "\"" + key + "\":";
    const auto at = text.find(name);
    if (at == std::string::npos) return text;
    const auto from = at + name.size();
    const auto to = text.find_first_of(",}", from);
    return text.replace(from, to - from, std::to_string(value));
}

void print(const MgMeter& meter) {
    std::printf("credits %lld, computer %lld, games %d, level %d\n",
                static_cast<long long>(meter.Credits()), static_cast<long long>(meter.ComCredits()),
                meter.GamesPlayed(), meter.Level());
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    std::optional<std::int64_t> credits, comCredits, games, last;
    bool history = false, json = false;
    std::string exportFile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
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
            if (!(games = amount(value)) || *games > std::numeric_limits<int>::max())
                return refuse("--games needs a number from 0 to 2147483647");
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
    // Read as the cloud copy is, in memory only: a record that cannot be used is neither set
    // aside again nor replaced.
    const std::string stored = store.GetString("Meter");
    if (!store.ReadError().empty()) {
        std::fprintf(stderr, "matgo-record: the saved progress in %s could not be read: %s\n",
                     store.File().c_str(), store.ReadError().c_str());
        return 1;
    }
    if (!stored.empty() &&
        !recovery.LoadFromCloud(
            std::span(reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size()))) {
        std::fprintf(stderr,
                     "matgo-record: the saved progress in %s cannot be used (damaged, cut short, "
                     "from another record key, or with figures the game never writes); it is "
                     "left as it is\n",
                     store.File().c_str());
        return 1;
    }
    if (!credits && !comCredits && !games) {
        print(meter);
        return 0;
    }

    if (games && *games < meter.GamesPlayed())
        return refuse("--games cannot take back the " + std::to_string(meter.GamesPlayed()) +
                      " games the record has played");
    if (credits) meter.SetCredits(*credits);
    if (comCredits) meter.SetComCredits(*comCredits);
    std::string text = meter.Save();
    // The games added are lost ones, as the meter counts a lost game.
    if (games && *games > meter.GamesPlayed()) {
        text = withMember(text, "gamesLost", meter.GamesLost() + (*games - meter.GamesPlayed()));
        text = withMember(text, "gamesPlayed", *games);
        text = withMember(text, "streak", 0);
    }
    // The figures the game would refuse as it loads the record are refused here.
    const auto record = MgJsonObject::Parse(text);
    if (!record || !meter.Load(*record))
        return refuse(
            "the game would not load these figures (the two credit stocks together "
            "may hold at most " +
            std::to_string(MgMeter::MaxTotalCredits) + ")");
    if (!recovery.Save(MgRecovery::Types::Meter)) {
        std::fprintf(stderr, "matgo-record: the record was not kept: %s\n",
                     recovery.LastSaveError().c_str());
        return 1;
    }
    print(meter);
    return 0;
}
