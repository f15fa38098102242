#include "table/MgUiCardManager.h"

#include <algorithm>

#include "engine/MgGameContext.h"
#include "events/MgGameEvent.h"
#include "platform/MgNode.h"
#include "platform/MgParticleEmitter.h"
#include "platform/MgUtilsWait.h"
#include "stage/MgAudio.h"
#include "stage/MgGameManager.h"
#include "stage/MgUiCardSpeed.h"
#include "stage/MgUiRenderOrder.h"
#include "table/MgUiCard.h"
#include "table/MgUiDeck.h"
#include "ui/MgUiDust.h"
#include "ui/MgUiSound.h"

namespace {

// How long a game taken up from the journal rests on the table before its latest play shows.
constexpr float kResumePause = 0.6f;

}  // namespace

void MgUiCardManager::OnCreate() {
    Instance = this;
    for (auto& packet : _packets)
        packet.reserve(10);
    _syncOrder.reserve(16);
    _lookAhead.reserve(8);
}

void MgUiCardManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MgUiCardManager::OnStart() {
    _startUp();
}

void MgUiCardManager::_startUp() {
    // A tap on the title in the very first frame asks for a game before this view's start.
    if (_startedUp) return;
    _startedUp = true;
    // The 64 card views, each bound to its index and laid on the deck.
    for (int i = 0; i < NumCards; ++i) {
        if (!cardTemplate || container == nullptr) break;
        MgNode& node = container->AddChild(cardTemplate());
        MgUiCard* card = node.GetPart<MgUiCard>();
        if (card == nullptr) break;
        card->Set(this, i);
        card->Initialize();
        _cards[static_cast<std::size_t>(i)] = card;
    }
    // The draw order: the cards by index, then the views drawn with them.
    _order.clear();
    for (MgUiCard* card : _cards)
        if (card != nullptr && card->renderOrder != nullptr) _order.push_back(card->renderOrder);
    for (MgUiRenderOrder* view : renderWithCards)
        if (view != nullptr) _order.push_back(view);
    if (container != nullptr) container->SetSortsChildren(true);
    _sortNow();
    // The engine.
    _gameContext = MgGameContext::Instance;
    _ready =
        _gameContext != nullptr && std::find(_cards.begin(), _cards.end(), nullptr) == _cards.end();
}

void MgUiCardManager::OnClickForNewGame() {
    MgGameContext::Instance->NewGame();
}

void MgUiCardManager::_layRunningGame() {
    _tableLaid = true;
    if (deck != nullptr) deck->NumCards(_gameContext->NumDeckCards());
    _syncAllCards();
    const int card =
        MgGameManager::Instance != nullptr ? MgGameManager::Instance->TakeResumedHandCard() : -1;
    if (card >= 0) StartSequence(_replayHandCard(card));
}

MgSequence MgUiCardManager::_replayHandCard(int card) {
    // Once the cards have found their places, as the user's own tap would.
    co_await MgUtils::WaitForSeconds(MgUiCardSpeed::Get() + kResumePause);
    if (_gameContext->State() == MgGameContext::StateTypes::MyTurn) _gameContext->PickCard(card);
}

void MgUiCardManager::SortCards() {
    _sortNow();
}

void MgUiCardManager::_sortNow() {
    // The container puts its children in order of key at the end of the frame, equal keys in
    // the order they were added: the cards by index, then the views drawn with them.
    for (MgUiRenderOrder* view : _order)
        view->Node().SetSortKey(view->zIndex);
}

void MgUiCardManager::PlayDust(const MgVec3& position) {
    if (MgUiDust::Instance != nullptr) {
        MgUiDust::Instance->Play(position);
        return;
    }
    if (dust == nullptr) return;
    dust->Node().SetLocalPosition(position);
    dust->Emit(16);
}

// The start of a turn.

void MgUiCardManager::_onTurnStarted(const void*, int playerIndex, int) {
    if (playerIndex != 0 || !_ready) return;
    MgUiSound::Fx(MgAudio::Types::MyTurn);
    _restoreMyCards();
}

// The user's hand.

void MgUiCardManager::_smallMyCards() {
    const auto& hand = _gameContext->Player(0).Hand().Hands;
    for (int j = 0; j < static_cast<int>(hand.size()); ++j)
        Card(hand[static_cast<std::size_t>(j)]).SmallMyHand(j);
}

void MgUiCardManager::_restoreMyCards() {
    const auto& hand = _gameContext->Player(0).Hand().Hands;
    for (int j = 0; j < static_cast<int>(hand.size()); ++j)
        Card(hand[static_cast<std::size_t>(j)]).RestoreMyHand(j);
}
