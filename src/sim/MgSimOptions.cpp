/*
 * Turns the words of matgo-sim's command line into a filled MgSimOptions, or into one sentence
 * saying what is wrong with them. Parse walks the arguments once, from left to right, checks each
 * value as it meets it and remembers the option names. Only after the walk does it check which
 * options go together, so their order on the line does not matter. Numbers go through one strict
 * parser, and Usage holds the help text.
 */
#include "sim/MgSimOptions.h"

#include "engine/MgOpponentLevels.h"

#include <cctype>
#include <charconv>
#include <set>
#include <string_view>

namespace {

// Reads the whole of `text` as a decimal number of T's type. Signs are refused up front, because
// from_chars treats them differently by type: it takes a '-' for signed types only.
template <typename T>
bool parseNumber(std::string_view text, T& value) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    // from_chars skips no blanks, ignores the locale and reports a number too big for T as an
    // error instead of wrapping it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Success alone is not enough: for "12x" from_chars reads 12 without an error and leaves `end`
    // at the x.
    return error == std::errc() && end == text.data() + text.size();
}

// A separate argument that starts like an option is the next option, not this one's value: the
// value was forgotten ("--data-dir --json" must not create a directory named "--json").
bool looksLikeOption(std::string_view text) {
    // A lone "-" and a negative number count as values, so "--games -5" gets the message about the
    // range rather than the one about a forgotten number. The cast is there because isdigit is
    // undefined for negative char values.
    return text.size() > 1 && text[0] == '-' &&
           std::isdigit(static_cast<unsigned char>(text[1])) == 0;
}

}  // namespace

// One string literal, so the pointer stays good for the whole run. The 256 and the level names
// here are not tied to MaxJobs or MgOpponentLevel::Words, which Parse checks against: change them
// together.
const char* MgSimOptions::Usage() {
    return "usage: matgo-sim --games N [--seed S] [--check] [--json] [--data-dir DIR [--journal]]\n"
           "                 [--jobs N] [--shard K/N] [--opponent LEVEL] [--seat0 LEVEL]\n"
           "       matgo-sim --merge FILE... [--json]\n"
           "       matgo-sim --help | --version\n"
           "  --games N       play N complete games (1 or more)\n"
           "  --seed S        seed of the random source (0 to 2^64-1); a fresh one by default\n"
           "  --check         verify the table's invariants after every engine call\n"
           "  --json          end with one line of JSON holding the figures\n"
           "  --data-dir DIR  keep the records in DIR's store as the game does, not in memory\n"
           "  --journal       keep every game in DIR's journal too, as the game does (its\n"
           "                  statistics and history show them); slower, through the game's\n"
           "                  engine\n"
           "  --jobs N        share the games out to N worker processes (1 to 256): runs of\n"
           "                  10000 games, each on a fresh table with a seed of its own, so the\n"
           "                  totals of a seeded run are the same whatever N\n"
           "  --shard K/N     play only the K-th of N equal parts of those runs (with --seed), to\n"
           "                  run the parts on other machines; --json keeps what --merge needs\n"
           "  --merge FILE... add up the parts' outputs (each ending with its --json line) into\n"
           "                  the summary of the whole run\n"
           "  --opponent LEVEL  how the computer (seat 1) plays: normal (the default), strong or\n"
           "                  master (searching the hidden cards)\n"
           "  --seat0 LEVEL   how seat 0 plays: normal (the computer's rules, the default),\n"
           "                  strong or master\n"
           "Each option may be given once; a value that starts with '-' goes after '='\n"
           "(--data-dir=-x).\n";
}

std::string MgSimOptions::Parse(const std::vector<std::string>& args, MgSimOptions& options) {
    options = MgSimOptions{};
    bool haveGames = false;
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view value;
        bool inlineValue = false;
        // Cut at the first '=', so "--data-dir=a=b" names the directory "a=b".
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // Taking the next argument moves the loop's own `i` past it, so it is not read again as an
        // option. An inline value counts as given even when it is empty or starts with '-'.
        const auto takeValue = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= args.size() || looksLikeOption(args[i + 1])) return false;
            value = args[++i];
            return true;
        };
        // Which of two values was meant cannot be told, so neither is taken.
        if (arg == "-h") arg = "--help";
        // emplace gives false as its second part when the name was already there. -h has become
        // --help by now, so "-h --help" counts as twice.
        if (arg.starts_with("--") && !seen.emplace(arg).second)
            return std::string(arg) + " is given twice";

        if (arg == "--help" || arg == "--version") {
            if (inlineValue) return std::string(arg) + " takes no value";
            (arg == "--help" ? options.help : options.version) = true;
        } else if (arg == "--check" || arg == "--json" || arg == "--journal") {
            if (inlineValue) return std::string(arg) + " takes no value";
            (arg == "--check"  ? options.check
             : arg == "--json" ? options.json
                               : options.journal) = true;
        } else if (arg == "--games") {
            if (!takeValue()) return "--games needs a number of games";
            if (!parseNumber(value, options.games) || options.games < 1 || options.games > MaxGames)
                return "--games wants a whole number from 1 to " + std::to_string(MaxGames) +
                       ", not \"" + std::string(value) + "\"";
            haveGames = true;
        } else if (arg == "--seed") {
            if (!takeValue()) return "--seed needs a number";
            std::uint64_t seed = 0;
            if (!parseNumber(value, seed))
                return "--seed wants a whole number from 0 to 18446744073709551615, not \"" +
                       std::string(value) + "\"";
            // Kept only once it has parsed. A given seed of 0 differs from no seed, which the
            // check for --shard after the loop relies on.
            options.seed = seed;
        } else if (arg == "--data-dir") {
            if (!takeValue() || value.empty()) return "--data-dir needs a directory";
            options.dataDir = std::string(value);
        } else if (arg == "--opponent" || arg == "--seat0") {
            const std::string name(arg);
            if (!takeValue()) return name + " needs a level (normal, strong or master)";
            // A level is stored as the index of its word, compared letter for letter, case
            // included; -1 means that none matched.
            int level = -1;
            for (int l = 0; l < MgOpponentLevel::Count; ++l)
                if (value == MgOpponentLevel::Words[static_cast<std::size_t>(l)]) level = l;
            if (level < 0)
                return name + " wants normal, strong or master, not \"" + std::string(value) + "\"";
            (arg == "--opponent" ? options.opponent : options.seat0) = level;
        } else if (arg == "--jobs") {
            if (!takeValue()) return "--jobs needs a number of workers";
            if (!parseNumber(value, options.jobs) || options.jobs < 1 || options.jobs > MaxJobs)
                return "--jobs wants a whole number from 1 to " + std::to_string(MaxJobs) +
                       ", not \"" + std::string(value) + "\"";
        } else if (arg == "--shard") {
            if (!takeValue()) return "--shard needs K/N, the part K of N parts";
            // For "3/8" the slash is at 1, giving shard 3 of 8. With "1/2/3" the second number
            // would be "2/3", which parseNumber refuses.
            const auto slash = value.find('/');
            const bool parsed = slash != std::string_view::npos &&
                                parseNumber(value.substr(0, slash), options.shard) &&
                                parseNumber(value.substr(slash + 1), options.shards);
            if (!parsed || options.shards < 1 || options.shards > MaxShards || options.shard < 1 ||
                options.shard > options.shards)
                return "--shard wants K/N with 1 <= K <= N <= " + std::to_string(MaxShards) +
                       ", not \"" + std::string(value) + "\"";
        } else if (arg == "--merge") {
            if (inlineValue) options.merge.emplace_back(value);
            // Takes every argument up to the next one starting with "--", so "--merge a b --json"
            // reads two files. A name with a single dash is still a file here, unlike in
            // looksLikeOption.
            while (i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--"))
                options.merge.push_back(args[++i]);
            if (options.merge.empty()) return "--merge needs the files of the parts";
        } else {
            return "unknown argument \"" + args[i] + "\"";
        }
    }
    // Looks at the names seen, not the values: "--opponent normal" leaves opponent at its default
    // 0 and is refused all the same. A merge returns before --games is asked for.
    if (!options.merge.empty()) {
        // A merge plays nothing: what chose the games is in the parts.
        for (const char* other : {"--games", "--seed", "--check", "--data-dir", "--journal",
                                  "--jobs", "--shard", "--opponent", "--seat0"})
            if (seen.contains(std::string_view(other)))
                return std::string(other) + " does not go with --merge, which plays nothing";
        return {};
    }
    if (!options.help && !options.version && !haveGames) return "--games N is required";
    // The parts of a run on other machines must play the same games.
    if (options.shards > 0 && !options.seed) return "--shard needs --seed, the same for each part";
    if (options.shards > 0 && !options.dataDir.empty())
        return "--shard and --data-dir do not go together";
    // Workers on fresh tables keep no record; one record file cannot follow several tables.
    if (options.jobs > 0 && !options.dataDir.empty())
        return "--jobs and --data-dir do not go together";
    // The journal lives in the records' file, beside them.
    if (options.journal && options.dataDir.empty())
        return "--journal needs --data-dir, whose matgo.db keeps the games";
    return {};
}
