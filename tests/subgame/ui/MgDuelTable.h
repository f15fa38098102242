#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/MgApplication.h"
#include "platform/MgNode.h"
#include "scene/MgTableScene.h"
#include "subgame/MgSubGameContext.h"
#include "subgame/MgSubGameContextRig.h"
#include "support/MgTableRig.h"
#include "support/MgViewHarness.h"
#include "ui/MgUiTitle.h"

// The whole table scene for a duel, on a phone unless the options say otherwise, with the card
// pictures painted once for every test.
class MgDuelTable : public ::testing::Test {
protected:
    explicit MgDuelTable(const MgViewHarness::Options& options = {}) : h(options) {
        MgTableScene::Options o = MgTableRig::Options(h);
        views = MgTableScene::Build(h.Root(), o);
        h.Frame();
        // A duel follows a won game: the title screen is long gone.
        views.title->container->SetActive(false);
        MgApplication::SetUrlOpener([](const std::string&) { return true; });
    }
    ~MgDuelTable() override { MgApplication::SetUrlOpener(nullptr); }

    // The user's card 0 against `com`, the floor's first card (1 unless asked) making the
    // user's month pair.
    void Deal(std::vector<int> com, std::vector<int> floor = {1, 12 + 4, 20, 24 + 4},
              std::int64_t bets = 100) {
        MgSubGameContextRig::Deal(h.subGame, std::move(com), 0, std::move(floor), bets);
    }
    double Time(const std::string& name, int n = 0) const {
        const auto t = h.TimeOf(name, n);
        return t ? *t : -1.0;
    }
    bool DealShown() {
        return h.RunUntil([&] { return Time("SubGame.DrawFinished") >= 0; }, 10.0);
    }
    // The picture of what is on screen, when MATGO_SHOTS names a folder.
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("MATGO_SHOTS")) {
            h.Frame();
            h.backend.Screenshot(std::string(dir) + "/" + name + ".png");
        }
    }

    MgViewHarness h;
    MgTableScene::Views views;
};
