// The layers are kept by folder: what a file may include depends on the folder it lives in and
// the folder of what it includes. One include root reaches everything, so the compiler does not
// keep the layers by itself; this test reads every #include under src/ and refuses the ones that
// cross the table:
//
//   core      core events engine progress subgame       the standard library, nlohmann, OpenSSL
//             search sim
//   platform  platform                                  + core; native headers in .cpp only
//   backend   platform/sdl platform/headless            + platform, native libraries
//   views     stage services ui subgame/ui table scene  core and the platform's own headers,
//                                                       nlohmann
//   app       app                                       everything
//
// Inside the core the order runs one way too: the rules (core events engine progress subgame)
// know no search; the search stands above them, and the headless table (sim) above both:
//
//   the rules < search < sim
//
// The views stand on each other in one order, each reaching only the folders beneath it:
//
//   stage < services < ui < subgame/ui < table < scene
//
// stage is what every view stands on (input states, screen fitting, card slots, the sound
// player, the bootstrap); the duel's views stand on the dialogs of ui; table, the
// choreography, drives both; scene builds them all and hands each what it needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

enum class Layer { Core, Platform, Backend, Views, App, Config, Unknown };

// The layer of a path relative to src/ ("engine/MgHand.h").
Layer LayerOf(const std::string& path) {
    auto under = [&](const char* folder) { return path.rfind(folder, 0) == 0; };
    if (under("platform/sdl/") || under("platform/headless/")) return Layer::Backend;
    if (under("platform/")) return Layer::Platform;
    if (under("subgame/ui/")) return Layer::Views;
    for (const char* f :
         {"core/", "events/", "engine/", "progress/", "search/", "sim/", "subgame/"})
        if (under(f)) return Layer::Core;
    for (const char* f : {"stage/", "services/", "ui/", "table/", "scene/"})
        if (under(f)) return Layer::Views;
    if (under("app/")) return Layer::App;
    // A generated header of build settings at the root (MgBuildConfig.h).
    if (path.find('/') == std::string::npos) return Layer::Config;
    return Layer::Unknown;
}

// Where a view's folder stands in the order of the views; -1 for a path outside the views.
int ViewRank(const std::string& path) {
    static const char* const order[] = {"stage/",      "services/", "ui/",
                                        "subgame/ui/", "table/",    "scene/"};
    for (int rank = 0; rank < 6; ++rank)
        if (path.rfind(order[rank], 0) == 0) return rank;
    return -1;
}

// Where a core folder stands: the rules, the search above them, the headless table on top.
int CoreRank(const std::string& path) {
    if (path.rfind("search/", 0) == 0) return 1;
    if (path.rfind("sim/", 0) == 0) return 2;
    return 0;
}

std::string FolderOf(const std::string& path) {
    if (path.rfind("subgame/ui/", 0) == 0) return "subgame/ui";
    return path.substr(0, path.find('/'));
}

// Why `file` may not include `header` (written between quotes, or between angle brackets when
// `angled`); empty when it may.
std::string Refusal(const std::string& file, const std::string& header, bool angled) {
    const Layer from = LayerOf(file);
    if (from == Layer::Unknown) return "lies in a folder the layer table does not know";
    if (from == Layer::App || from == Layer::Backend) {
        if (!angled && LayerOf(header) == Layer::Views && from == Layer::Backend)
            return "is a backend and may not reach the views";
        return {};
    }
    if (angled) {
        // The standard library's headers have plain names (<vector>, <cstdint>).
        static const std::regex standard("[a-z_0-9]+");
        if (std::regex_match(header, standard)) return {};
        const bool json = header.rfind("nlohmann/", 0) == 0;
        const bool library = json || header.rfind("openssl/", 0) == 0;
        if (from == Layer::Core && library) return {};
        // The JSON library is plain C++ with nothing native under it: the views' records too.
        if (from == Layer::Views && json) return {};
        const bool source = file.size() > 4 && file.compare(file.size() - 4, 4, ".cpp") == 0;
        if (from == Layer::Platform && source) return {};
        return from == Layer::Platform ? "is a platform header and may not show a native header"
                                       : "may not include a native library header";
    }
    const Layer to = LayerOf(header);
    if (to == Layer::Config) return {};
    // Only the rules draw from the rules' stream: whatever else draws (the views, the effects)
    // takes MgViewRandom, so that it never changes the cards dealt.
    if (header == "core/MgRandom.h" && from != Layer::Core && from != Layer::App)
        return from == Layer::Views ? "is a view and must draw from MgViewRandom"
                                    : "is not the rules and must draw from MgViewRandom";
    if (to == Layer::Unknown)
        return "includes a header from a folder the layer table does not know";
    switch (from) {
        case Layer::Core:
            if (to != Layer::Core) return "is core and may reach only core";
            if (CoreRank(header) > CoreRank(file))
                return CoreRank(file) == 0
                           ? "is the rules and may not reach up into " + FolderOf(header)
                           : "stands below " + FolderOf(header) + " and may not reach up into it";
            return {};
        case Layer::Platform:
            if (to != Layer::Core && to != Layer::Platform)
                return "is the platform's own and may reach only core and the platform";
            return {};
        case Layer::Views:
            if (to == Layer::Backend) return "is a view and may not reach a backend";
            if (to == Layer::App) return "is a view and may not reach the app";
            if (to == Layer::Views && ViewRank(header) > ViewRank(file))
                return "stands below " + FolderOf(header) + " and may not reach up into it";
            return {};
        default:
            return {};
    }
}

TEST(MgLayers, TheTableOfWhatMayIncludeWhat) {
    struct Case {
        const char* file;
        const char* header;
        bool angled;
        bool allowed;
    };
    const Case cases[] = {
        {"engine/MgHand.cpp", "core/MgUtils.h", false, true},
        {"subgame/MgSubGameContext.cpp", "events/MgGameEvent.h", false, true},
        {"progress/MgCrypto.cpp", "openssl/evp.h", true, true},
        {"progress/MgRecordCipher.cpp", "immintrin.h", true, false},
        {"engine/MgGameContextDeal.cpp", "vector", true, true},
        {"engine/MgGameContext.h", "platform/MgTime.h", false, false},
        {"sim/MgHeadlessTable.cpp", "table/MgUiCard.h", false, false},
        {"events/MgEvent.h", "SDL.h", true, false},
        {"subgame/MgSubGameContext.h", "subgame/ui/MgUiSubGame.h", false, false},
        {"platform/MgNode.cpp", "core/MgUtils.h", false, true},
        {"platform/MgParticleEmitter.cpp", "core/MgRandom.h", false, false},
        {"app/main.cpp", "core/MgRandom.h", false, true},
        {"platform/MgFontLocator.cpp", "fontconfig/fontconfig.h", true, true},
        {"platform/MgText.h", "cairo.h", true, false},
        {"platform/MgRuntime.cpp", "platform/sdl/MgSdlBackend.h", false, false},
        {"platform/MgView.h", "ui/MgUiDialogBase.h", false, false},
        {"platform/sdl/MgSdlBackend.cpp", "SDL.h", true, true},
        {"platform/headless/MgHeadlessBackend.cpp", "table/MgUiCard.h", false, false},
        {"table/MgUiCard.cpp", "platform/MgNode.h", false, true},
        {"ui/MgUiDialogBase.cpp", "engine/MgGameContext.h", false, true},
        {"subgame/ui/MgUiSubGame.cpp", "ui/MgUiDialogBase.h", false, true},
        {"scene/MgCardArt.cpp", "core/MgViewRandom.h", false, true},
        {"scene/MgCardArt.cpp", "core/MgRandom.h", false, false},
        {"table/MgUiCard.cpp", "platform/headless/MgHeadlessBackend.h", false, false},
        {"services/MgAds.cpp", "platform/sdl/MgSdlBackend.h", false, false},
        {"services/MgDesktopNotificationService.cpp", "nlohmann/json.hpp", true, true},
        {"services/MgDesktopNotificationService.cpp", "openssl/evp.h", true, false},
        {"scene/MgTableArt.cpp", "cairo.h", true, false},
        {"ui/MgUiExit.cpp", "unistd.h", true, false},
        {"table/MgUiCard.cpp", "app/MgCommandLine.h", false, false},
        {"app/main.cpp", "platform/sdl/MgSdlBackend.h", false, true},
        {"platform/MgApplication.cpp", "MgBuildConfig.h", false, true},
        {"widgets/MgThing.cpp", "core/MgUtils.h", false, false},
        // The core, one way: the rules know no search.
        {"engine/MgRulesKernel.cpp", "search/MgSearchOpponent.h", false, false},
        {"engine/MgAutoPlayer.cpp", "search/MgSearchOpponent.h", false, false},
        {"engine/MgAutoPlayer.cpp", "engine/MgSeatPolicy.h", false, true},
        {"search/MgSearchOpponent.cpp", "engine/MgGameContext.h", false, true},
        {"search/MgSearchOpponent.cpp", "sim/MgHeadlessTable.h", false, false},
        {"sim/MgSearchPolicy.h", "search/MgSearchOpponent.h", false, true},
        {"progress/MgMeter.cpp", "sim/MgHeadlessTable.h", false, false},
        // The views, one way: each reaches down, never up.
        {"ui/MgUiMenu.cpp", "stage/MgInput.h", false, true},
        {"ui/MgUiMenu.cpp", "services/MgGpgs.h", false, true},
        {"ui/MgUiMenu.cpp", "table/MgUiCardManager.h", false, false},
        {"ui/MgUiJackpot.cpp", "scene/MgSceneTexts.h", false, false},
        {"stage/MgAudio.cpp", "scene/MgSoundBank.h", false, false},
        {"stage/MgUiCardPosition.cpp", "ui/MgUiDialogBase.h", false, false},
        {"services/MgGpgs.cpp", "ui/MgUiDialogToast.h", false, false},
        {"services/MgGpgs.cpp", "stage/MgInput.h", false, true},
        {"subgame/ui/MgUiDialogSubGameInfo.h", "ui/MgUiDialogBase.h", false, true},
        {"ui/MgUiDialogBase.h", "subgame/ui/MgUiDialogSubGameInfo.h", false, false},
        {"table/MgUiCardManagerDuel.cpp", "subgame/ui/MgUiSubGameOverCard.h", false, true},
        {"subgame/ui/MgUiSubGameButtons.cpp", "table/MgUiCard.h", false, false},
        {"table/MgUiCard.cpp", "scene/MgCardTextures.h", false, false},
        {"scene/MgTableScene.cpp", "table/MgUiCardManager.h", false, true},
        {"scene/MgHudBuilder.cpp", "stage/MgAudio.h", false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Refusal(c.file, c.header, c.angled).empty(), c.allowed)
            << c.file << " including " << c.header;
}

TEST(MgLayers, NoIncludeUnderSrcCrossesTheTable) {
    namespace fs = std::filesystem;
    const fs::path src = fs::path(MATGO_SOURCE_DIR) / "src";
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> crossings;
    int seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            ++seen;
            const std::string why = Refusal(file, m[2], m[1] == "<");
            if (!why.empty())
                crossings.push_back(file + ":" + std::to_string(number) + " includes " +
                                    m[2].str() + ": " + file + " " + why);
        }
    }
    EXPECT_GT(seen, 500);  // the walk found the sources
    std::string all;
    for (const std::string& c : crossings)
        all += "\n  " + c;
    EXPECT_TRUE(crossings.empty()) << "includes that cross the layers:" << all;
}

}  // namespace
