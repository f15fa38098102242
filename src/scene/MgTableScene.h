#pragma once

#include <filesystem>
#include <memory>

#include "scene/MgAdsBuilder.h"
#include "scene/MgDialogsBuilder.h"
#include "scene/MgHudBuilder.h"
#include "scene/MgMenuBuilder.h"
#include "scene/MgServicesBuilder.h"
#include "scene/MgSubGameBuilder.h"

class MgCardTextures;
class MgEngines;
class MgKeyValueStore;
class MgNode;
class MgGameManager;
class MgUiCardManager;
class MgSoundBank;
class MgUiHint;
class MgUiKeyFocus;
class MgUiReplayBar;
class MgUiReview;
class MgUiRulesGuide;
class MgUiStatistics;
class MgUiHistory;
class MgUiTitle;

// The table scene: the bootstrap and input views, the sound player, the blanket, the deck, the
// 64 cards, the hand hints, the overlays of the game (banners, dust, trails, the go and stop
// announcement, the level-up), the title screen, and the dialogs over it all. Built under the
// canvas root; the views wake up in the order the bootstrap needs (the bootstrap first, the card
// slots before any card).
class MgTableScene {
public:
    struct Options {
        // Where the records are kept; nullptr for the game's own store in the data directory.
        MgKeyValueStore* store = nullptr;
        // Paints the card pictures ahead on a worker thread. The sounds' warm-up is the caller's
        // to start (views.sounds->WarmUp()), once the first frame is shown.
        bool warmUp = true;
        // The engines when they exist already (the view tests' harness); none, and the
        // bootstrap builds them.
        MgEngines* engines = nullptr;
        // Card pictures painted before, for a test that builds many scenes; nullptr paints them.
        MgCardTextures* cards = nullptr;
        // The cloud account's folder; empty for the default one.
        std::filesystem::path cloudFolder = {};
        // How the desktop's advertisements behave; the view tests see none loaded unless they
        // ask for more.
        MgDesktopAdsSdk::ModeTypes ads = MgDesktopAdsSdk::ModeTypes::None;
        // A kept game played again (on `engines`, which are the replay's own): no title, no
        // menu button nor hint, both hands face up, and the replay's controls in the top bar's
        // place.
        bool replay = false;
    };

    struct Views {
        MgGameManager* manager = nullptr;
        MgUiCardManager* cards = nullptr;
        MgHudBuilder::Views hud;
        MgUiTitle* title = nullptr;
        MgNode* root = nullptr;
        MgServicesBuilder::Views services;
        MgMenuBuilder::Views menu;
        MgAdsBuilder::Views ads;
        MgSubGameBuilder::Views subGame;
        MgUiRulesGuide* rulesGuide = nullptr;
        // Built again for a new layout while it is closed (MgTableRelay): past a re-laying, the
        // one that runs is MgUiStatistics::Instance.
        MgUiStatistics* statistics = nullptr;
        MgUiHistory* history = nullptr;
        MgUiHint* hint = nullptr;
        MgSoundBank* sounds = nullptr;
        MgUiReview* review = nullptr;
        // A replay's controls; none in a game.
        MgUiReplayBar* replay = nullptr;
        // The keyboard's ring on the top bar's and the duel's buttons.
        MgUiKeyFocus* keyFocus = nullptr;
        // The table's dialogs.
        MgDialogsBuilder::Views dialogs;
    };

    // The card pictures are painted for the hand's size, the one the player reads most.
    static constexpr float CardPaintScale = 1.4f;

    static Views Build(MgNode& root, const Options& options);
    // The same scene built off screen for the screen as it is now, only to be laid out from
    // (MgTableRelay): on `options.cards`, with no sounds of its own, nothing of it ever runs.
    static void BuildTwin(MgNode& root, const Options& options);

private:
    static Views _build(MgNode& root, const Options& options, bool twin);
};
