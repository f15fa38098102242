/*
 * Turns the argument list into one options record, or into a one-line reason for refusing it, and
 * holds the help text. Parse walks the arguments once: it splits off an inline value, asks
 * valueNeeded and isFlag what the name is, fetches the value, refuses a repeat, then converts and
 * stores. Rules that tie options together are tested after the walk, so the order of the arguments
 * does not matter to them. An option's name stands in a lookup helper, in Parse's chain and in the
 * help text, and the three must change together.
 */
#include "app/MgCommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <set>

namespace {

// Succeeds when the whole text is one number within min and max, both included. `out` is written
// on success alone, so a refused value leaves the caller's default in place. from_chars skips no
// blanks and takes no plus sign: " 5" and "+5" are refused.
template <typename T>
bool parseNumber(const std::string& text, T& out, T min, T max) {
    if (text.empty()) return false;
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A `ptr` short of `end` means trailing text: "12x" reads 12 and stops at the x. A number too
    // large for T arrives as an error in `ec`, not as a wrapped value.
    if (ec != std::errc() || ptr != end || value < min || value > max) return false;
    out = value;
    return true;
}

// Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" for the
// height, which parseNumber refuses. A good width is already stored when the height fails; that
// does no harm because Parse then drops the whole record.
bool parseWindow(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), w, 120, 16384) &&
           parseNumber(text.substr(x + 1), h, 120, 16384);
}

// A separate argument that starts like an option is the next option, not this one's value: the
// value was forgotten ("--data-dir --headless" must not create a directory named "--headless").
// A negative number is left to the option to refuse with its own reason.
bool looksLikeOption(const std::string& text) {
    // A lone "-" counts as a value, and so does "-5", which the option's own range check then
    // answers. The cast is needed because isdigit is undefined for negative char values.
    return text.size() > 1 && text[0] == '-' &&
           std::isdigit(static_cast<unsigned char>(text[1])) == 0;
}

bool endsWithPng(const std::string& name) {
    // For a shorter name size() - 4 would wrap to a huge position and substr would throw.
    if (name.size() < 4) return false;
    std::string suffix = name.substr(name.size() - 4);
    // Lower-cased first, so "TABLE.PNG" passes as well.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix == ".png";
}

// The options that take a value, and what the value is, for the message when it is missing.
const char* valueNeeded(const std::string& option) {
    // A null result means that the name takes no value or is unknown; Parse asks isFlag to tell
    // the two apart.
    if (option == "--frames") return "a number of frames";
    if (option == "--games") return "a number of games";
    if (option == "--screenshot") return "a file name";
    if (option == "--seed") return "a number";
    if (option == "--data-dir") return "a directory";
    if (option == "--window") return "a size, WIDTHxHEIGHT";
    if (option == "--ads") return "show, none or fail";
    if (option == "--replay") return "a game's number";
    return nullptr;
}

// "-h" is not listed, since Parse has already renamed it by the time it asks.
bool isFlag(const std::string& option) {
    return option == "--help" || option == "--version" || option == "--headless" ||
           option == "--gallery" || option == "--log-clicks" || option == "--log-events" ||
           option == "--autoplay" || option == "--json";
}

}  // namespace

// Stops at the first fault, so *error gets a single reason; it is left untouched on success, and a
// null `error` is accepted.
std::optional<MgCommandLine> MgCommandLine::Parse(const std::vector<std::string>& args,
                                                  std::string* error) {
    MgCommandLine options;
    auto fail = [&](std::string message) -> std::optional<MgCommandLine> {
        if (error != nullptr) *error = std::move(message);
        return std::nullopt;
    };
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A copy, because the name is cut at '=' below while args[i] must stay whole for the
        // message about an unknown argument.
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (arg.rfind("--", 0) == 0)
            if (const auto eq = arg.find('='); eq != std::string::npos) {
                // The split is at the first '=', so "--data-dir=a=b" keeps "a=b" as its value.
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
            }
        // Renamed before the test for repeats, so "-h --help" counts as --help given twice.
        if (arg == "-h") arg = "--help";
        const char* needed = valueNeeded(arg);
        if (!needed && !isFlag(arg)) return fail("unknown argument \"" + args[i] + "\"");
        // An empty inline value is still a value: "--json=" is refused here too.
        if (!needed && inlineValue) return fail(arg + " takes no value");
        std::string value;
        if (needed) {
            // An inline value skips looksLikeOption, which is how a directory named "-x" can be
            // given. It may be empty, so the branches below must cope with empty text.
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size() && !looksLikeOption(args[i + 1])) {
                // Advancing `i` consumes the value; otherwise the next pass would read it as an
                // argument of its own.
                value = args[++i];
            } else {
                return fail(arg + " needs " + needed);
            }
        }
        // Which of two values was meant cannot be told, so neither is taken.
        if (!seen.insert(arg).second) return fail(arg + " is given twice");
        // Every name that gets here passed one of the two helpers, so the chain has no final else.
        // A name added to a helper but not here would be accepted and have no effect.
        if (arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--gallery") {
            options.gallery = true;
        } else if (arg == "--log-clicks") {
            options.logClicks = true;
        } else if (arg == "--log-events") {
            options.logEvents = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--games") {
            // The lower bound of 1 keeps 0 free to mean "not given", which the checks after the
            // loop rely on.
            if (!parseNumber<std::int64_t>(value, options.games, 1,
                                           std::numeric_limits<std::int64_t>::max()))
                return fail("--games needs a whole number of games, at least 1, not \"" + value +
                            "\"");
        } else if (arg == "--frames") {
            if (!parseNumber<std::int64_t>(value, options.frames, 1,
                                           std::numeric_limits<std::int64_t>::max()))
                return fail("--frames needs a whole number of frames, at least 1, not \"" + value +
                            "\"");
        } else if (arg == "--screenshot") {
            // Reached by "--screenshot=" or an empty argument; tested before the ending so that
            // the message speaks of a missing name.
            if (value.empty()) return fail("--screenshot needs a file name");
            if (!endsWithPng(value))
                return fail(
                    "--screenshot writes a PNG picture: give a name ending in .png, not \"" +
                    value + "\"");
            options.screenshot = value;
        } else if (arg == "--seed") {
            // Read into a local because options.seed is an optional that must stay unset until the
            // text is valid; 0 is itself a seed and cannot stand for "none". For an unsigned type
            // from_chars takes no minus sign, so "-1" is refused, not wrapped.
            std::uint64_t seed = 0;
            if (!parseNumber<std::uint64_t>(value, seed, 0,
                                            std::numeric_limits<std::uint64_t>::max()))
                return fail("--seed needs a whole number from 0 to 18446744073709551615, not \"" +
                            value + "\"");
            options.seed = seed;
        } else if (arg == "--data-dir") {
            if (value.empty()) return fail("--data-dir needs a directory");
            options.dataDir = value;
        } else if (arg == "--window") {
            if (!parseWindow(value, options.windowWidth, options.windowHeight))
                return fail("--window needs WIDTHxHEIGHT in points, each 120 to 16384, not \"" +
                            value + "\"");
            // The default size could also be typed by hand, so the numbers alone cannot show
            // whether the option was given.
            options.windowGiven = true;
        } else if (arg == "--replay") {
            std::int64_t game = 0;
            if (!parseNumber<std::int64_t>(value, game, 1,
                                           std::numeric_limits<std::int64_t>::max()))
                return fail("--replay needs a game's number from the history, 1 or more, not \"" +
                            value + "\"");
            options.replay = game;
        } else if (arg == "--ads") {
            // Only these exact lower-case words pass; the text is kept as it is, and main turns it
            // into a mode.
            if (value != "show" && value != "none" && value != "fail")
                return fail("--ads needs show, none or fail, not \"" + value + "\"");
            options.ads = value;
        }
    }
    // Checked once all arguments are read, so "--games 5 --headless --autoplay" works in any
    // order.
    if (options.games > 0 && !(options.headless && options.autoplay))
        return fail(
            "--games plays games headless by the computer's rules: give --headless --autoplay");
    // Together with the check above, --json also implies --headless and --autoplay.
    if (options.json && options.games == 0) return fail("--json prints the summary of --games");
    if (options.games > 0 && options.frames > 0)
        return fail("--games and --frames both say when to stop: give one");
    // --replay with --games is caught here as well, since --games has already been made to require
    // --autoplay.
    if (options.replay && (options.autoplay || options.gallery))
        return fail(
            "--replay plays a kept game again: it goes with neither --autoplay nor "
            "--gallery");
    // --help does not skip the checks above: "--help --json" is refused for lack of --games.
    return options;
}

// main writes this text unchanged, so it carries its own final newline. The 300 frames, the
// 540x960 size and exit status 3 repeat constants and defaults of the header by hand and must
// follow them.
std::string MgCommandLine::Usage() {
    return "Usage: matgo [OPTION]...\n"
           "Matgo, the two-seat Go-Stop card game, against the computer.\n"
           "\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "  --headless          run without a window on a virtual clock (1/60 s a frame);\n"
           "                      stops after 300 frames unless --frames says otherwise\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   write the last frame to FILE, a PNG picture (FILE ends in .png)\n"
           "  --seed S            seed the shuffles and the computer's choices (0 and up)\n"
           "  --data-dir DIR      keep the saved progress in DIR\n"
           "  --window WxH        window size in points at the desktop's scale, shrunk to the\n"
           "                      screen keeping its shape (default: where the window was left;\n"
           "                      at first about 80% of a landscape screen); headless: pixels,\n"
           "                      540x960 unless given\n"
           "  --ads MODE          how advertisements behave, for tests: none (default; none is\n"
           "                      ever shown), show (a panel stands for each, closed by its\n"
           "                      button after a countdown) or fail (they fail to show)\n"
           "  --gallery           show every card face and play every sound on a click;\n"
           "                      with --headless --screenshot FILE, write the deck to FILE\n"
           "  --log-clicks        print the name of every node clicked on\n"
           "  --autoplay          seat 0 is played on screen by the computer's rules\n"
           "  --games N           with --headless --autoplay: play N games, the table's rules\n"
           "                      checked after every call into them, print a summary and\n"
           "                      exit (status 1 when a check failed or a game stalled)\n"
           "  --json              with --games: the summary also as one JSON line, the last\n"
           "  --log-events        print every game event and every call the table makes into\n"
           "                      the rules, with the game time (\"12.350 call TakeCards\")\n"
           "  --replay N          play game N of the history again on the table (N as\n"
           "                      matgo-record --history and the history list number them),\n"
           "                      both hands face up; nothing is saved; closing it ends the run\n"
           "\n"
           "The game reads in Korean, or in English when LANGUAGE (or LC_ALL, LC_MESSAGES,\n"
           "LANG) names it and the menu's language row has not chosen otherwise.\n"
           "\n"
           "A value may follow its option as the next argument or after '=' (--seed=7); a value\n"
           "that starts with '-' must be given after '='. Each option may be given once.\n"
           "\n"
           "Exit status: 0 when all went well, 1 when the window or the screenshot failed or\n"
           "--games met a broken rule or a stalled game,\n"
           "2 for a bad argument, 3 when --replay names no game of the history or one that does\n"
           "not play again in this build.\n";
}
