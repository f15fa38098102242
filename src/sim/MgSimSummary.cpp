/*
 * Reports the figures of a run as a text for a reader and as one line of JSON, and reads such a
 * line back for a part of a larger run. One table of named counters, built by specialPlays, serves
 * Print, Json and FromShardJson, so a figure added to it shows up in all three. The figures
 * outside that table are listed by hand in Json and again in FromShardJson, where the keys must
 * stay the same. Standing carries the meter's end, and its Add joins the ends of several parts.
 */
#include "sim/MgSimSummary.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <vector>

#include "engine/MgConst.h"
#include "progress/MgMeter.h"
#include "subgame/MgSubGameContextTypes.h"

namespace {

// A figure of the summary: its JSON name, its count, and what it counts.
template <typename Count>
struct Line {
    // Also the key in the JSON line, so a new name makes lines written under the old one
    // unreadable.
    const char* name;
    // Points into the counters themselves. Its type follows their constness: Print and Json get
    // pointers to const, FromShardJson ones it can write through.
    Count* count;
    const char* what;
};

double ratio(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// std::int64_t is long on some platforms and long long on others, while %lld wants a long long.
long long ll(std::int64_t v) {
    return static_cast<long long>(v);
}

// The figures in the order both the text and the JSON line show them; through a counters that
// may be written, for reading a part's JSON back.
template <typename Counters>
auto specialPlays(Counters& c) {
    using W = MgConst::WindowInfoTypes;
    using R = MgSubGameResultTypes;
    using Count = std::remove_reference_t<decltype((c.games))>;
    const auto paid = [&](W w) { return &c.firstTurnPayments[static_cast<int>(w)]; };
    const auto duel = [&](R r) { return &c.duelResults[static_cast<int>(r)]; };
    // The addresses hold only as long as `c` lives. Two lines repeat counters that Json also
    // writes as draws and voids: nagari is c.draws and chongtong_void_deals is c.voids.
    return std::vector<Line<Count>>{
        {"shakes", &c.shakes, "three of a month shown, doubling the pay"},
        {"bombs", &c.bombs, "three of a month played onto the fourth"},
        {"bbucks", &c.bbucks, "piles of three stuck on the floor"},
        {"bbuck_captures", &c.getBbucks, "stuck piles taken, a pee from the other seat"},
        {"own_bbuck_captures", &c.getMyBbucks, "stuck piles taken by the seat that made them"},
        {"first_turn_bbuck", paid(W::_1bbuck), "bbucks paid at once in a seat's first turn"},
        {"first_two_turns_bbuck", paid(W::_2bbuck), "bbucks in both first turns, paid at once"},
        {"first_turn_jjock", paid(W::_1jjock), "jjocks paid at once in a first turn"},
        {"first_turn_ddadak", paid(W::_1ddadak), "ddadaks paid at once in a first turn"},
        {"jjocks", &c.jjocks, "a played card captured by its own flip"},
        {"ddadaks", &c.ddadaks, "two pairs of a month taken at once"},
        {"sweeps", &c.sweeps, "floors cleared (sseul)"},
        {"bonus_plays", &c.bonusPlays, "bonus cards played from a hand"},
        {"floor_choices", &c.choices, "choices between two floor cards asked of seat 0"},
        {"mung2pees", &c.mung2Pees, "month-9 animals counted as a double pee"},
        {"goes", &c.goes, "go decisions, both seats"},
        {"stops", &c.stops, "stop decisions, both seats"},
        {"last_turn_stops", &c.lastTurnStops, "games ended by a score in the last turn"},
        {"chongtong_offers", &c.chongtongOffers, "four of a month in seat 0's hand offered"},
        {"chongtong_finishes", &c.chongtongFinishes, "games seat 0 ended with four of a month"},
        {"chongtong_void_deals", &c.voids, "deals voided by four of a month on the floor"},
        {"three_bbucks", &c.threeBbucks, "games won by a seat's third bbuck"},
        {"nagari", &c.draws, "drawn games, doubling the next stake"},
        {"gobak", &c.gobaks, "losers who had gone paying double"},
        {"pibak", &c.pibaks, "losers with too few pees paying double"},
        {"mungbak", &c.mungbaks, "losers without animals paying double"},
        {"gwangbak", &c.gwangbaks, "losers without brights paying double"},
        {"level_ups", &c.levelUps, "the computer broke, a richer one met"},
        {"bankruptcies", &c.bankruptcies, "seat 0 broke and refilled"},
        {"big_games", &c.bigGames, "every sixth game, its stake multiplied"},
        {"ads", &c.ads, "advertisements asked for; none loads here"},
        {"review_requests", &c.reviewRequests, "review requests asked for"},
        {"double_ups", &c.doubleUps, "double-up duels taken after a win"},
        {"duel_win", duel(R::Win), "duels won"},
        {"duel_win_amhaeng", duel(R::WinAmhaeng), "duels won by the amhaeng-eosa rule"},
        {"duel_win_thangjab", duel(R::WinThangJab), "duels won by the ddaeng-catcher rule"},
        {"duel_lose", duel(R::Lose), "duels lost"},
        {"duel_lose_amhaeng", duel(R::LoseAmhaeng), "duels lost by the amhaeng-eosa rule"},
        {"duel_lose_thangjab", duel(R::LoseThangJab), "duels lost by the ddaeng-catcher rule"},
        {"duel_draw", duel(R::Draw), "duels drawn and dealt again"},
        {"duel_rematch_94", duel(R::Rematch94), "duels dealt again for a 9-4 hand"},
        {"duel_rematch_m94", duel(R::RematchM94), "duels dealt again for a 9-4 animal hand"},
    };
}

// The duels by how they ended: won, lost, dealt again.
struct Duels {
    std::int64_t won = 0, lost = 0, again = 0;
};

// Folds the nine results into three sums; with 4 Win, 1 WinAmhaeng and 2 WinThangJab, `won` is 7.
// A duel dealt again is neither won nor lost.
Duels duels(const MgTableCounters& c) {
    using R = MgSubGameResultTypes;
    const auto duel = [&](R r) { return c.duelResults[static_cast<int>(r)]; };
    return {duel(R::Win) + duel(R::WinAmhaeng) + duel(R::WinThangJab),
            duel(R::Lose) + duel(R::LoseAmhaeng) + duel(R::LoseThangJab),
            duel(R::Draw) + duel(R::Rematch94) + duel(R::RematchM94)};
}

// 0 for a run without measured time; an infinity would come out as null in the JSON.
double gamesPerSecond(const MgSimSummary& s) {
    return s.seconds > 0 ? static_cast<double>(s.counters.games) / s.seconds : 0.0;
}

}  // namespace

// Filled by position, so the order must follow the fields of Standing. The last 1 is one run: one
// meter stands for one table.
MgSimSummary::Standing MgSimSummary::Standing::Of(const MgMeter& meter) {
    return {meter.Level(), meter.Credits(), meter.ComCredits(), meter.GamesPlayed(), 1};
}

// A level 3 with 500 credits joined by a level 5 with 200 gives level 5 and 700 credits in 2 runs.
// Start from the first part's standing: a default one already counts as a run.
void MgSimSummary::Standing::Add(const Standing& other) {
    level = std::max(level, other.level);
    credits += other.credits;
    comCredits += other.comCredits;
    gamesPlayed += other.gamesPlayed;
    runs += other.runs;
}

void MgSimSummary::Print(std::FILE* out) const {
    const MgTableCounters& c = counters;
    std::fprintf(out, "games           %lld played to their result%s\n", ll(c.games),
                 views ? " through the views" : "");
    std::fprintf(out, "seat 0          %lld won, %lld lost, %lld drawn (nagari), %lld void deals\n",
                 ll(c.wins), ll(c.losses), ll(c.draws), ll(c.voids));
    // Each average is over the games that seat won, so draws do not lower it: 210 points in 30
    // wins print 7.00.
    std::fprintf(out, "average points  %.2f per game won by seat 0, %.2f per game won by seat 1\n",
                 ratio(c.pointsWon, c.wins), ratio(c.pointsLost, c.losses));
    // Summed credits belong to no single table, so a run in parts gets a wording of its own.
    if (standing.runs > 1)
        std::fprintf(out,
                     "level reached   %d at most in %d runs; seat 0 holds %lld credits, the "
                     "computer %lld credits, summed over the runs\n",
                     standing.level, standing.runs, ll(standing.credits), ll(standing.comCredits));
    else
        std::fprintf(out,
                     "level reached   %d; seat 0 holds %lld credits, the computer %lld credits\n",
                     standing.level, ll(standing.credits), ll(standing.comCredits));
    std::fprintf(out, "turns           %lld (%.2f per game, replays after a bonus card included)\n",
                 ll(c.turns), ratio(c.turns, c.games));
    std::fprintf(out, "special plays and events: count, per 1000 games, what is counted\n");
    // 25 of something in 2000 games print as 12.50 per 1000. The name column is 22 wide; a longer
    // name would push its figures out of line.
    for (const auto& [name, count, what] : specialPlays(c))
        std::fprintf(out, "  %-22s %12lld %10.2f  %s\n", name, ll(*count),
                     1000.0 * ratio(*count, c.games), what);
    if (views) {
        const Duels d = duels(c);
        std::fprintf(out,
                     "double-ups      %lld duels taken: %lld won, %lld lost, %lld dealt again\n",
                     ll(c.doubleUps), ll(d.won), ll(d.lost), ll(d.again));
        std::fprintf(out,
                     "advertisements  %lld asked for, %lld shown and closed, %lld rewards earned\n",
                     ll(c.ads), ll(views->adsClosed), ll(views->rewards));
        std::fprintf(out,
                     "engine calls    %lld made by the views, %lld of them ignored by the "
                     "engines\n",
                     ll(views->engineCalls), ll(views->ignoredCalls));
    }
    std::fprintf(out, "seconds         %.3f of play (wall clock)\n", seconds);
    std::fprintf(out, "games/second    %.*f\n", views ? 1 : 0, gamesPerSecond(*this));
    // A stall in the views is told with the wait and the game count at that point; otherwise only
    // a count above 0 is shown.
    if (views && views->stalled)
        std::fprintf(out, "stalls          game %lld waited %.0f s of game time for a call\n",
                     ll(c.games), views->stallSeconds);
    else if (c.stalls > 0)
        std::fprintf(out, "stalls          %lld games never reached their result\n", ll(c.stalls));
    // Without checks the count says nothing, so the line is left out rather than showing a 0.
    if (checked)
        std::fprintf(out, "violations      %lld of the table's invariants\n", ll(violations));
}

// ordered_json keeps the keys in the order they are set here; the plain json type would sort them.
std::string MgSimSummary::Json() const {
    const MgTableCounters& c = counters;
    nlohmann::ordered_json j;
    // The timings rounded as a reader wants them: microseconds, tenths of a game.
    j["games"] = c.games;
    // 12.3456789 seconds become 12.345679, and 1234.56 games per second become 1234.6.
    j["seconds"] = std::round(seconds * 1e6) / 1e6;
    j["games_per_second"] = std::round(gamesPerSecond(*this) * 10.0) / 10.0;
    j["violations"] = violations;
    j["checked"] = checked;
    j["seed"] = seed;
    // A JSON reader that holds numbers as doubles would round a 64-bit seed.
    j["seed_string"] = std::to_string(seed);
    j["wins"] = c.wins;
    j["losses"] = c.losses;
    j["draws"] = c.draws;
    j["voids"] = c.voids;
    j["points_won"] = c.pointsWon;
    j["points_lost"] = c.pointsLost;
    j["level"] = standing.level;
    j["credits"] = standing.credits;
    j["com_credits"] = standing.comCredits;
    // standing.runs is not among these keys: for a part it travels as "runs" in the shard object.
    j["games_played"] = standing.gamesPlayed;
    j["turns"] = c.turns;
    j["stalls"] = c.stalls;
    j["unsaved_games"] = c.unsavedGames;
    for (const auto& [name, count, what] : specialPlays(c))
        j[name] = *count;
    // For a run without views these keys are absent rather than 0. FromShardJson does not read
    // them.
    if (views) {
        const Duels d = duels(c);
        j["duels_won"] = d.won;
        j["duels_lost"] = d.lost;
        j["duels_again"] = d.again;
        j["ads_closed"] = views->adsClosed;
        j["rewards"] = views->rewards;
        j["engine_calls"] = views->engineCalls;
        j["ignored_calls"] = views->ignoredCalls;
    }
    if (shard) {
        j["shard"] = {{"index", shard->index},       {"count", shard->count},
                      {"games", shard->games},       {"runs", shard->runs},
                      {"opponent", shard->opponent}, {"seat0", shard->seat0}};
    }
    return j.dump();
}

// `error` must be empty on entry: any text in it is taken for a failure at the end. Reading goes
// on after a bad figure, and the first one at fault stays named.
std::optional<MgSimSummary> MgSimSummary::FromShardJson(const std::string& line,
                                                        std::string& error) {
    // The false turns exceptions off: bad JSON gives a discarded value instead of a throw.
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "no JSON line";
        return std::nullopt;
    }
    // Every figure is a whole number; one that is missing or not one spoils the sum.
    const auto whole = [&](const nlohmann::json& in, const char* key, auto& into) {
        // is_number_integer holds for signed and unsigned numbers but not for 12.0, which is
        // parsed as floating point.
        const auto it = in.find(key);
        if (it == in.end() || !it->is_number_integer()) {
            if (error.empty()) error = std::string("no whole number \"") + key + "\"";
            return;
        }
        into = it->get<std::remove_reference_t<decltype(into)>>();
    };
    MgSimSummary s;
    MgTableCounters& c = s.counters;
    whole(j, "games", c.games);
    whole(j, "violations", s.violations);
    whole(j, "seed", s.seed);
    whole(j, "wins", c.wins);
    whole(j, "losses", c.losses);
    whole(j, "draws", c.draws);
    whole(j, "voids", c.voids);
    whole(j, "points_won", c.pointsWon);
    whole(j, "points_lost", c.pointsLost);
    whole(j, "level", s.standing.level);
    whole(j, "credits", s.standing.credits);
    whole(j, "com_credits", s.standing.comCredits);
    whole(j, "games_played", s.standing.gamesPlayed);
    whole(j, "turns", c.turns);
    whole(j, "stalls", c.stalls);
    whole(j, "unsaved_games", c.unsavedGames);
    for (const auto& [name, count, what] : specialPlays(c))
        whole(j, name, *count);
    // Unlike the counts, seconds and checked may be missing: they then stay 0.0 and false, without
    // an error.
    if (const auto seconds = j.find("seconds"); seconds != j.end() && seconds->is_number())
        s.seconds = seconds->get<double>();
    if (const auto checked = j.find("checked"); checked != j.end() && checked->is_boolean())
        s.checked = checked->get<bool>();
    const auto part = j.find("shard");
    // Returns at once, since `part` is dereferenced below. A figure found missing earlier keeps
    // its message.
    if (part == j.end() || !part->is_object()) {
        if (error.empty()) error = "no \"shard\": not the output of matgo-sim --shard K/N --json";
        return std::nullopt;
    }
    Shard shard;
    whole(*part, "index", shard.index);
    whole(*part, "count", shard.count);
    whole(*part, "games", shard.games);
    whole(*part, "runs", shard.runs);
    whole(*part, "opponent", shard.opponent);
    whole(*part, "seat0", shard.seat0);
    if (!error.empty()) return std::nullopt;
    // A part may have played many tables, not the 1 that Standing starts with; parts of 5 and 4
    // runs add up to 9 in Add.
    s.standing.runs = static_cast<int>(shard.runs);
    s.shard = shard;
    return s;
}
