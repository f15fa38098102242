#include "app/MgCommandLine.h"

#include <charconv>
#include <limits>

namespace {

template <typename T>
bool parseNumber(const std::string& text, T& out, T min, T max) {
    if (text.empty()) return false;
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min || value > max) return false;
    out = value;
    return true;
}

bool parseWindow(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), w, 120, 16384) &&
           parseNumber(text.substr(x + 1), h, 120, 16384);
}

}  // namespace

std::optional<MgCommandLine> MgCommandLine::Parse(const std::vector<std::string>& args,
                                                  std::string* error) {
    MgCommandLine options;
    auto fail = [&](std::string message) -> std::optional<MgCommandLine> {
        if (error != nullptr) *error = std::move(message);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (arg.rfind("--", 0) == 0)
            if (const auto eq = arg.find('='); eq != std::string::npos) {
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
            }
        const bool takesValue = arg == "--frames" || arg == "--screenshot" || arg == "--seed" ||
                                arg == "--data-dir" || arg == "--window";
        if (!takesValue && inlineValue) return fail(arg + " takes no value");
        std::string value;
        if (takesValue) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return fail(arg + " needs a value");
            }
        }
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--gallery") {
            options.gallery = true;
        } else if (arg == "--log-clicks") {
            options.logClicks = true;
        } else if (arg == "--frames") {
            if (!parseNumber<std::int64_t>(value, options.frames, 1,
                                           std::numeric_limits<std::int64_t>::max()))
                return fail("--frames needs a whole number of frames, at least 1, not \"" + value +
                            "\"");
        } else if (arg == "--screenshot") {
            if (value.empty()) return fail("--screenshot needs a file name");
            options.screenshot = value;
        } else if (arg == "--seed") {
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
        } else {
            return fail("unknown argument \"" + arg + "\"");
        }
    }
    return options;
}

std::string MgCommandLine::Usage() {
    return "Usage: matgo [OPTION]...\n"
           "Matgo, the two-seat Go-Stop card game, against the computer.\n"
           "\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "  --headless          run without a window on a virtual clock (1/60 s a frame);\n"
           "                      stops after 300 frames unless --frames says otherwise\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   write the last frame to FILE as a PNG picture\n"
           "  --seed S            seed the shuffles and the computer's choices (0 and up)\n"
           "  --data-dir DIR      keep the saved progress in DIR\n"
           "  --window WxH        window size in points (default 540x960)\n"
           "  --gallery           show every card face and play every sound on a click;\n"
           "                      with --headless --screenshot FILE, write the deck to FILE\n"
           "  --log-clicks        print the name of every node clicked on\n"
           "\n"
           "Exit status: 0 when all went well, 1 when the window or the screenshot failed,\n"
           "2 for a bad argument.\n";
}
