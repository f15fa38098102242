#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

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
// Sources by part: MgUiCardManager.cpp (start-up, draw order, re-laying every card from the
// engine's state, the user's turn and hand), MgUiCardManagerDeal.cpp (the deal).
class MgUiCardManager : public MgView {
public:
    static constexpr int NumCards = 64;
    static inline MgUiCardManager* Instance = nullptr;

    // Scene values: the builder of one card view (called 64 times at start), the parent of
    // the cards (its origin is the layout origin of the slots), the deck, further views drawn
    // in order with the cards, and the dust of a flip that captured nothing.
    std::function<std::unique_ptr<MgNode>()> cardTemplate;
    MgNode* container = nullptr;
    MgUiDeck* deck = nullptr;
    std::vector<MgUiRenderOrder*> renderWithCards;
    MgParticleEmitter* dust = nullptr;

    // The new-game button: asks the engine for a game.
    void OnClickForNewGame();
    // Marks the draw order for sorting; it is sorted once, at the end of the frame, by z-index
    // (equal z-indexes keep card-index order, so pictures are reproducible).
    void SortCards();
    // Plays the dust of a flip that captured nothing at a place of the card container.
    void PlayDust(const MgVec3& position);

    MgUiCard& Card(int index) const { return *_cards[static_cast<std::size_t>(index)]; }
    // Whether the deal of the last NewGame is still being animated.
    bool Dealing() const { return _dealSequence.IsRunning(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEndOfFrame() override;
    void OnDestroy() override;

private:
    void _sortNow();

    // Re-lays every card from the engine's state (the cards in `order` are delayed by their
    // place in it); a re-synchronisation still running is dropped with its remaining steps.
    void _syncAllCards(const std::vector<int>* order = nullptr, bool turnFinished = false,
                       bool dust = false);
    MgSequence _syncAllCardsSequence(bool turnFinished, bool dust);
    float _delayOf(int card, float running) const;

    // A. The deal.
    MgSequence _newGame();
    // I. The user's hand shrinks while a turn plays and grows back at the user's turn.
    void _smallMyCards();
    void _restoreMyCards();

    void _onNewGame(const void*, int first, const std::vector<int>& firstBadak,
                    const std::vector<int>& firstHand0, const std::vector<int>& firstHand1,
                    const std::vector<int>& secondBadak, const std::vector<int>& secondHand0,
                    const std::vector<int>& secondHand1);
    void _onTurnStarted(const void*, int playerIndex, int turn);
    void _onSyncAllCards(const void*);

    using M = MgUiCardManager;
    MgSubscription _newGameSubscription = WhileExists<&M::_onNewGame>(MgGameEvent::NewGame);
    MgSubscription _turnStartedSubscription =
        WhileExists<&M::_onTurnStarted>(MgGameEvent::TurnStarted);
    MgSubscription _syncAllCardsSubscription =
        WhileExists<&M::_onSyncAllCards>(MgGameEvent::SyncAllCards);

    MgGameContext* _gameContext = nullptr;
    std::array<MgUiCard*, NumCards> _cards{};
    std::vector<MgUiRenderOrder*> _order;
    // Indexes into _order in drawing order.
    std::vector<int> _sorted;
    bool _orderDirty = false;

    MgSequenceHandle _dealSequence;
    MgSequenceHandle _syncSequence;

    // The deal being animated: the first mover and the six packets in dealing order.
    int _first = 0;
    std::array<std::vector<int>, 6> _packets;
    std::vector<int> _syncOrder;
    bool _syncHasOrder = false;
    std::vector<int> _lookAhead;
};
