#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/MgConst.h"
#include "events/MgGameEvent.h"
#include "platform/MgSequence.h"
#include "platform/MgSubscription.h"
#include "platform/MgVec3.h"
#include "platform/MgView.h"

class MgGameContext;
class MgNode;
class MgParticleEmitter;
class MgUiCard;
class MgUiDeck;
class MgUiRenderOrder;

// The pace of the game: it owns the 64 card views, turns each event of the match engine into a
// timed sequence of card moves, and tells the engine when an animated phase has gone far enough
// for the rules to go on. The computer's turns go through the same sequences as the user's.
//
// Sources by part: MgUiCardManager.cpp (start-up, draw order, the start of a turn, the user's
// hand), MgUiCardManagerDeal.cpp (the deal), MgUiCardManagerTurn.cpp (a played card and
// the deck's flips), MgUiCardManagerSync.cpp (every card re-laid from the engine's state and
// the end of a turn), MgUiCardManagerSelect.cpp (the choice between two floor cards),
// MgUiCardManagerResult.cpp (the end of a game), MgUiCardManagerRequests.cpp (the next
// game asked for), MgUiCardManagerAds.cpp (advertisements between games),
// MgUiCardManagerDuel.cpp (the double-up duel).
class MgUiCardManager : public MgView {
public:
    static constexpr int NumCards = 64;
    static inline MgUiCardManager* Instance = nullptr;

    // Scene values: the builder of one card view (called 64 times at start), the parent of
    // the cards (its origin is the layout origin of the slots), the deck, further views drawn
    // in order with the cards, and the dust of a flip that captured nothing when the scene has
    // no dust overlay.
    std::function<std::unique_ptr<MgNode>()> cardTemplate;
    MgNode* container = nullptr;
    MgUiDeck* deck = nullptr;
    std::vector<MgUiRenderOrder*> renderWithCards;
    MgParticleEmitter* dust = nullptr;
    // The computer's hand is shown face up (a replay shows both hands).
    bool openComputerHand = false;

    // The new-game button: asks the engine for a game.
    void OnClickForNewGame();
    // Puts the cards and the views drawn with them in order of z-index at the end of the frame
    // (equal z-indexes in card-index order, so pictures are reproducible).
    void SortCards();
    // Plays the dust of a flip that captured nothing at a place of the card container.
    void PlayDust(const MgVec3& position);

    MgUiCard& Card(int index) const { return *_cards[static_cast<std::size_t>(index)]; }
    // Whether the deal of the last NewGame is still being animated.
    bool Dealing() const { return _dealSequence.IsRunning(); }
    // Whether a played card's turn is still being animated (up to its last report).
    bool Playing() const { return _turnSequence.IsRunning() || _syncSequence.IsRunning(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    using DisplayInfoTypes = MgConst::DisplayInfoTypes;

    void _sortNow();
    // Builds the cards, once; true when the table can play (every card and the engine there).
    void _startUp();

    // The deal, or a running game laid as it stands.
    MgSequence _newGame();
    void _layRunningGame();
    MgSequence _replayHandCard(int card);
    // A played card: the lift, the deck's flips, the capture.
    MgSequence _pickCard();
    // Every card re-laid from the engine's state (the cards in `order` are delayed by their
    // place in it); a re-laying still running is dropped with its remaining steps.
    void _syncAllCards(const std::vector<int>* order = nullptr, bool turnFinished = false,
                       bool dust = false);
    MgSequence _syncAllCardsSequence(bool turnFinished, bool dust);
    float _delayOf(int card, float running) const;
    // One frame, then the next game.
    void _requestNewGame();
    MgSequence _requestNewGameSequence();
    // An advertisement between games.
    MgSequence _showAd(std::string name, float delay);
    static bool _isPlacement(const std::string& name);
    // The double-up duel: the deal, the pick under its cover, the reveal.
    MgSequence _subGameNewGame(std::vector<int> badaks, std::vector<int> myHands,
                               std::vector<int> comHands);
    MgSequence _subGamePickCard(int index);
    MgSequence _subGamePickCardOpenFinished(int index);
    // The user's hand shrinks while a turn plays and grows back at the user's turn.
    void _smallMyCards();
    void _restoreMyCards();

    void _onNewGame(const void*, int first, const std::vector<int>& firstBadak,
                    const std::vector<int>& firstHand0, const std::vector<int>& firstHand1,
                    const std::vector<int>& secondBadak, const std::vector<int>& secondHand0,
                    const std::vector<int>& secondHand1);
    void _onPickCard(const void*, const std::vector<int>& cards, bool bonus, bool skip,
                     DisplayInfoTypes displayInfo);
    void _onTurnStarted(const void*, int playerIndex, int turn);
    void _onSubGameNewGame(const void*, const std::vector<int>& badaks,
                           const std::vector<int>& myHands, const std::vector<int>& comHands);
    void _onSubGamePickCard(const void*, int index);
    void _onSubGamePickCardOpenFinished(const void*, int index);
    void _onCardSelected(const void*, int index);
    void _onSyncAllCards(const void*);
    void _onResult(const void*, MgGameResultTypes type, int winPlayerIndex, const MgPlayer& winner,
                   int numNagaries);
    void _onRequestReview(const void*);
    void _onRequestNewGame(const void*);
    void _onAd(const void*, const std::string& name, float delay);
    void _onAdNotShowNotLoadedYet(const void*, const std::string& name);
    void _onAdImpressionRecorded(const void*, const std::string& name);
    void _onAdFullScreenContentClosed(const void*, const std::string& name);
    void _onAdFullScreenContentFailed(const void*, const std::string& name,
                                      const std::string& error);

    using M = MgUiCardManager;
    using E = MgGameEvent;
    MgSubscription _newGameSubscription = WhileExists<&M::_onNewGame>(E::NewGame);
    MgSubscription _pickCardSubscription = WhileExists<&M::_onPickCard>(E::PickCard);
    MgSubscription _turnStartedSubscription = WhileExists<&M::_onTurnStarted>(E::TurnStarted);
    MgSubscription _subGameNewGameSubscription =
        WhileExists<&M::_onSubGameNewGame>(E::SubGameNewGame);
    MgSubscription _subGamePickCardSubscription =
        WhileExists<&M::_onSubGamePickCard>(E::SubGamePickCard);
    MgSubscription _subGamePickCardOpenFinishedSubscription =
        WhileExists<&M::_onSubGamePickCardOpenFinished>(E::SubGamePickCardOpenFinished);
    MgSubscription _cardSelectedSubscription = WhileExists<&M::_onCardSelected>(E::CardSelected);
    MgSubscription _syncAllCardsSubscription = WhileExists<&M::_onSyncAllCards>(E::SyncAllCards);
    MgSubscription _resultSubscription = WhileExists<&M::_onResult>(E::Result);
    MgSubscription _requestReviewSubscription = WhileExists<&M::_onRequestReview>(E::RequestReview);
    MgSubscription _requestNewGameSubscription =
        WhileExists<&M::_onRequestNewGame>(E::RequestNewGame);
    MgSubscription _adSubscription = WhileExists<&M::_onAd>(E::Ad);
    MgSubscription _adNotLoadedSubscription =
        WhileExists<&M::_onAdNotShowNotLoadedYet>(E::AdNotShowNotLoadedYet);
    MgSubscription _adImpressionSubscription =
        WhileExists<&M::_onAdImpressionRecorded>(E::AdImpressionRecorded);
    MgSubscription _adClosedSubscription =
        WhileExists<&M::_onAdFullScreenContentClosed>(E::AdFullScreenContentClosed);
    MgSubscription _adFailedSubscription =
        WhileExists<&M::_onAdFullScreenContentFailed>(E::AdFullScreenContentFailed);

    MgGameContext* _gameContext = nullptr;
    std::array<MgUiCard*, NumCards> _cards{};
    std::vector<MgUiRenderOrder*> _order;
    bool _startedUp = false;
    // Every card view was built and the engine is there; without them the table plays nothing.
    bool _ready = false;
    // A deal (or a game taken up from the journal) has been laid since the table was built.
    bool _tableLaid = false;

    MgSequenceHandle _dealSequence;
    MgSequenceHandle _turnSequence;
    MgSequenceHandle _syncSequence;
    MgSequenceHandle _newGameRequest;
    MgSequenceHandle _adSequence;

    // The deal being animated: the first mover and the six packets in dealing order.
    int _first = 0;
    std::array<std::vector<int>, 6> _packets;
    // The play being animated.
    std::vector<int> _picked;
    bool _pickBonus = false;
    bool _pickSkip = false;
    DisplayInfoTypes _pickDisplay = DisplayInfoTypes::None;
    // The order of the re-laying running now.
    std::vector<int> _syncOrder;
    bool _syncHasOrder = false;
    std::vector<int> _lookAhead;
};
