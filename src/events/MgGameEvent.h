/*
 * Declares the events through which the game reports to whatever subscribes, one instance of each
 * for the whole program. Emission is synchronous and passes lists and texts by reference, so a
 * handler that needs them after it returns must copy them. A new event also needs its line in
 * MgGameEventForEach; the compiler does not notice an omission, and the event would be absent from
 * logs and recordings.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/MgConst.h"
#include "engine/MgGameContextTypes.h"
#include "events/MgEvent.h"
#include "subgame/MgSubGameContextTypes.h"

// A forward declaration is enough because Result passes the player by reference; a handler that
// reads it must include engine/MgPlayer.h.
class MgPlayer;

// The catalogue of the game's events. Every event's first argument is the sender. Lists and
// texts are passed by reference, so that emitting never copies or allocates.
struct MgGameEvent {
    using Sender = const void*;
    using Cards = const std::vector<int>&;
    using Text = const std::string&;

    // Input and navigation, credits, level and stage.
    static inline MgEvent<Sender> ClickBackButton;
    static inline MgEvent<Sender, float> SyncCredits;
    static inline MgEvent<Sender> SyncAllCards;
    static inline MgEvent<Sender, int> LevelUp;
    static inline MgEvent<Sender, std::int64_t, std::int64_t> Bankruptcy;
    static inline MgEvent<Sender> DialogJackpot;
    static inline MgEvent<Sender> RequestReview;
    static inline MgEvent<Sender, Text, float> Ad;

    // The main game.
    static inline MgEvent<Sender, int, Cards, Cards, Cards, Cards, Cards, Cards> NewGame;
    // The nine ints look alike to the compiler: reordering them still builds, so emitters and
    // handlers must change together.
    static inline MgEvent<Sender, int, int, int, int, int, int, int, int, int> ScoreChanged;
    static inline MgEvent<Sender, int> ChooseChongtong;
    static inline MgEvent<Sender, int, Cards> ChooseWave;
    static inline MgEvent<Sender, int, Cards> ShowWave;
    static inline MgEvent<Sender, int, int> SelectCard;
    static inline MgEvent<Sender, int> CardSelected;
    static inline MgEvent<Sender, int> SelectMung2Pee;
    static inline MgEvent<Sender, int, std::int64_t, bool> SelectGoStop;
    // The computer may play from inside this emission. The events of its move then reach a handler
    // subscribed after it before that handler hears TurnStarted itself.
    static inline MgEvent<Sender, int, int> TurnStarted;
    static inline MgEvent<Sender, int> DisplayInfoGoStop;
    static inline MgEvent<Sender, Cards, bool, bool, MgConst::DisplayInfoTypes> PickCard;
    // MgEventText writes the array like a card list: 0, 1, 0, 0, 2 becomes [0,1,0,0,2].
    static inline MgEvent<Sender, const std::array<int, 5>&> BisangChanged;
    static inline MgEvent<Sender, int, int, int, int, int, int> UpdateIcons;
    static inline MgEvent<Sender, MgGameResultTypes, int, const MgPlayer&, int> Result;
    static inline MgEvent<Sender, Text> Earthquake;
    static inline MgEvent<Sender> RequestNewGame;

    // The double-up duel.
    static inline MgEvent<Sender, Cards, Cards, Cards> SubGameNewGame;
    static inline MgEvent<Sender> SubGameTurnStarted;
    static inline MgEvent<Sender, int> SubGamePickCard;
    static inline MgEvent<Sender, int> SubGamePickCardOpenFinished;
    static inline MgEvent<Sender, int, int, int, Text> SubGamePaytable;
    static inline MgEvent<Sender, MgSubGameResultTypes, std::int64_t> SubGameResult;

    // Advertising placements.
    static inline MgEvent<Sender, Text> AdRequested;
    static inline MgEvent<Sender, Text, bool> AdLoaded;
    static inline MgEvent<Sender, Text> AdNotShowNotLoadedYet;
    static inline MgEvent<Sender, Text> AdImpressionRecorded;
    static inline MgEvent<Sender, Text> AdFullScreenContentOpened;
    static inline MgEvent<Sender, Text> AdFullScreenContentClosed;
    static inline MgEvent<Sender, Text, Text> AdFullScreenContentFailed;

    // The cloud account.
    static inline MgEvent<Sender, int> GpgsSignedIn;
};
