#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The `matgo` command line. Parse never exits or throws: a bad argument gives an error text, and
// main answers it with exit status 2.
struct MgCommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    // The card gallery instead of the game; with --headless --screenshot, the deck sheet.
    bool gallery = false;
    // Prints "matgo: click NAME" for every node clicked (for the end-to-end tests).
    bool logClicks = false;
    // Prints every game event and every engine call of the views, with the game time.
    bool logEvents = false;
    // Seat 0 played on screen by the computer's rules.
    bool autoplay = false;
    // With --headless --autoplay: the games to play, checked after every engine call, before
    // the run ends with a summary (0: play by --frames instead).
    std::int64_t games = 0;
    // The summary's figures also as one JSON line, the last one printed.
    bool json = false;
    // 0: until the window is closed (headless runs DefaultHeadlessFrames).
    std::int64_t frames = 0;
    std::string screenshot;
    std::optional<std::uint64_t> seed;
    std::string dataDir;
    int windowWidth = 540;
    int windowHeight = 960;
    // Whether --window was given; otherwise the window opens where it was left, or on a first
    // start at about 80% of a landscape screen (540 x 960 on a portrait one).
    bool windowGiven = false;
    // How the advertisements behave: "none" (never loaded: a desktop player sees none), "show"
    // (the stand-in panel) or "fail" (showing fails); the last two are for tests.
    std::string ads = "none";
    // The number of a kept game (the journal's, as the history shows it) to play again.
    std::optional<std::int64_t> replay;

    // A headless run without --frames plays this many frames (five seconds of game time).
    static constexpr std::int64_t DefaultHeadlessFrames = 300;
    // The exit status when --replay names no game, or one that does not play again.
    static constexpr int NoSuchReplay = 3;

    // The options, or the reason they are refused in *error.
    static std::optional<MgCommandLine> Parse(const std::vector<std::string>& args,
                                              std::string* error);
    static std::string Usage();
};
