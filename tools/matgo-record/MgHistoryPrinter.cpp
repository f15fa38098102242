/*
 * Turns the journal's games into text for people, JSON or CSV. Print collects the newest games and
 * writes them to the given stream, while Export streams the games straight into a file row by row.
 * Both read through MgGameHistory and share the helpers that name levels and baks. Warnings and
 * errors go to stderr, which keeps the JSON output parseable.
 */
#include "MgHistoryPrinter.h"

#include <ctime>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "core/MgJournalStore.h"
#include "progress/MgGameHistory.h"

namespace {

using Game = MgGameHistory::Game;

// Used for the readable list only, in the machine's own time zone; JSON and CSV keep the raw
// seconds. The format needs 16 characters for a four-digit year, well within the buffer.
std::string localTime(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    ::localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

const char* levelName(int level) {
    switch (level) {
        case 0:
            return "normal";
        case 1:
            return "strong";
        case 2:
            return "master";
        default:
            return "?";
    }
}

// Each bak is one bit, and the names are joined in the order of the table: 10 is 2 + 8 and gives
// "pee+gwang", and 0 gives an empty text. With "+" as the separator, the CSV field needs no
// quotes.
std::string baksText(int baks) {
    std::string text;
    for (const auto& [bit, name] : {std::pair{1, "go"}, {2, "pee"}, {4, "mung"}, {8, "gwang"}})
        if ((baks & bit) != 0) text += (text.empty() ? "" : "+") + std::string(name);
    return text;
}

// The ordered type keeps the members in the order they are set here. "decisions" is only their
// number, and "duel" is missing altogether when the game had none.
nlohmann::ordered_json toJson(const Game& g) {
    const MgGameRecord& r = g.record;
    nlohmann::ordered_json j;
    j["game"] = g.id;
    j["started"] = r.started;
    j["ended"] = r.ended;
    j["result"] = MgGameHistory::ResultWord(r);
    j["amount"] = r.amount;
    j["level"] = r.level;
    j["stake"] = r.stake;
    j["opponent"] = levelName(r.opponentLevel);
    j["first"] = r.first;
    j["score"] = r.score;
    j["factor"] = r.factor;
    j["baks"] = baksText(r.baks);
    j["creditsBefore"] = r.creditsBefore;
    j["creditsAfter"] = r.creditsAfter;
    j["decisions"] = r.decisions.size();
    j["hints"] = r.hints;
    for (int seat = 0; seat < 2; ++seat) {
        const auto& p = r.plays[static_cast<std::size_t>(seat)];
        j[seat == 0 ? "you" : "computer"] = {{"goes", p.goes},     {"shakes", p.shakes},
                                             {"bombs", p.bombs},   {"bbucks", p.bbucks},
                                             {"jjocks", p.jjocks}, {"ddadaks", p.ddadaks},
                                             {"sweeps", p.sweeps}, {"steals", p.steals}};
    }
    if (r.duel)
        j["duel"] = {{"stake", r.duel->stake}, {"result", r.duel->result}, {"paid", r.duel->paid}};
    return j;
}

// Called after the games have been read and written. Damaged games cause only a warning; the exit
// status stays 0.
void sayDamaged(const MgGameHistory& history) {
    if (history.Damaged() > 0)
        std::fprintf(stderr,
                     "matgo-record: warning: %lld game(s) of the journal could not be read and "
                     "were left out\n",
                     static_cast<long long>(history.Damaged()));
}

}  // namespace

int MgHistoryPrinter::Print(MgJournalStore& store, int last, bool json, std::FILE* out) {
    MgGameHistory history(store);
    // Zero or less means no limit.
    const int count = last > 0 ? last : std::numeric_limits<int>::max();
    const std::vector<Game> games = history.Newest(count);
    if (json) {
        nlohmann::ordered_json all = nlohmann::ordered_json::array();
        for (const Game& g : games)
            all.push_back(toJson(g));
        // With no games this still prints a valid empty array, "[]", not the sentence used for the
        // plain list.
        std::fprintf(out, "%s\n", all.dump().c_str());
    } else {
        if (games.empty()) std::fprintf(out, "no games in the journal yet\n");
        for (const Game& g : games) {
            const MgGameRecord& r = g.record;
            std::fprintf(out, "%6lld  %s  %-4s %14lld  level %d  %s  %d points\n",
                         static_cast<long long>(g.id), localTime(r.started).c_str(),
                         MgGameHistory::ResultWord(r), static_cast<long long>(r.amount), r.level,
                         levelName(r.opponentLevel), r.score);
        }
    }
    sayDamaged(history);
    return 0;
}

int MgHistoryPrinter::Export(MgJournalStore& store, const std::string& file) {
    // Opened before the journal is read, so a bad path fails early. An existing file is emptied at
    // this point.
    std::ofstream csv(file, std::ios::trunc);
    if (!csv) {
        std::fprintf(stderr, "matgo-record: cannot write %s\n", file.c_str());
        return 1;
    }
    // These 27 names must stay in step with the order of the values written for each row below.
    csv << "game,started,ended,result,amount,level,stake,opponent,first,score,factor,baks,"
           "credits_before,credits_after,decisions,goes,shakes,bombs,bbucks,jjocks,ddadaks,"
           "sweeps,steals,duel_stake,duel_result,duel_paid,hints\n";
    MgGameHistory history(store);
    std::int64_t rows = 0;
    history.ForEach([&](const Game& g) {
        const MgGameRecord& r = g.record;
        // Only the user's plays are exported; the computer's appear in the JSON form alone.
        const auto& p = r.plays[0];
        csv << g.id << ',' << r.started << ',' << r.ended << ',' << MgGameHistory::ResultWord(r)
            << ',' << r.amount << ',' << r.level << ',' << r.stake << ','
            << levelName(r.opponentLevel) << ',' << r.first << ',' << r.score << ',' << r.factor
            << ',' << baksText(r.baks) << ',' << r.creditsBefore << ',' << r.creditsAfter << ','
            << r.decisions.size() << ',' << p.goes << ',' << p.shakes << ',' << p.bombs << ','
            << p.bbucks << ',' << p.jjocks << ',' << p.ddadaks << ',' << p.sweeps << ',' << p.steals
            << ',';
        // A game without a duel writes two commas here, which leaves its three duel fields empty
        // and keeps hints in the last column.
        if (r.duel)
            csv << r.duel->stake << ',' << r.duel->result << ',' << r.duel->paid;
        else
            csv << ",,";
        csv << ',' << r.hints << '\n';
        ++rows;
        return true;
    });
    // Pushes out buffered rows first, so that a late write failure, such as a full disk, shows in
    // the stream's state before success is reported.
    csv.flush();
    if (!csv) {
        std::fprintf(stderr, "matgo-record: cannot write %s\n", file.c_str());
        return 1;
    }
    sayDamaged(history);
    std::printf("%lld games written to %s\n", static_cast<long long>(rows), file.c_str());
    return 0;
}
