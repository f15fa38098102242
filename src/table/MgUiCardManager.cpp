#include "table/MgUiCardManager.h"

#include <algorithm>

#include "engine/MgGameContext.h"
#include "events/MgGameEvent.h"
#include "platform/MgNode.h"
#include "platform/MgParticleEmitter.h"
#include "platform/MgUtilsWait.h"
#include "table/MgAudio.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardSpeed.h"
#include "table/MgUiRenderOrder.h"

namespace {

using T = MgUiCard::MoveTargetTypes;

// The stagger between two cards that really move in one re-laying.
constexpr float kRipple = 0.07f;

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
    // 1. The 64 card views, each bound to its index and laid on the deck.
    for (int i = 0; i < NumCards; ++i) {
        if (!cardTemplate || container == nullptr) break;
        MgNode& node = container->AddChild(cardTemplate());
        MgUiCard* card = node.GetPart<MgUiCard>();
        if (card == nullptr) break;
        card->Set(this, i);
        card->Initialize();
        _cards[static_cast<std::size_t>(i)] = card;
    }
    // 2. The draw order: the cards by index, then the views drawn with them.
    _order.clear();
    for (MgUiCard* card : _cards)
        if (card != nullptr && card->renderOrder != nullptr) _order.push_back(card->renderOrder);
    for (MgUiRenderOrder* view : renderWithCards)
        if (view != nullptr) _order.push_back(view);
    _sorted.resize(_order.size());
    for (std::size_t i = 0; i < _sorted.size(); ++i)
        _sorted[i] = static_cast<int>(i);
    _sortNow();
    // 3. The engine.
    _gameContext = MgGameContext::Instance;
}

void MgUiCardManager::OnClickForNewGame() {
    if (_gameContext == nullptr) _gameContext = MgGameContext::Instance;
    if (_gameContext == nullptr) return;
    _gameContext->NewGame();
}

void MgUiCardManager::SortCards() {
    _orderDirty = true;
}

void MgUiCardManager::OnEndOfFrame() {
    if (_orderDirty) _sortNow();
}

void MgUiCardManager::_sortNow() {
    _orderDirty = false;
    // Insertion sort: the order changes little from one frame to the next, it is stable by
    // construction (ties go by place in _order, the card index), and it allocates nothing.
    auto before = [this](int a, int b) {
        const int za = _order[static_cast<std::size_t>(a)]->zIndex;
        const int zb = _order[static_cast<std::size_t>(b)]->zIndex;
        return za != zb ? za < zb : a < b;
    };
    for (std::size_t i = 1; i < _sorted.size(); ++i) {
        const int item = _sorted[i];
        std::size_t j = i;
        for (; j > 0 && before(item, _sorted[j - 1]); --j)
            _sorted[j] = _sorted[j - 1];
        _sorted[j] = item;
    }
    for (std::size_t i = 0; i < _sorted.size(); ++i)
        _order[static_cast<std::size_t>(_sorted[i])]->Node().SetSiblingIndex(static_cast<int>(i));
}

void MgUiCardManager::PlayDust(const MgVec3& position) {
    if (dust == nullptr) return;
    dust->Node().SetLocalPosition(position);
    dust->Emit(16);
}

// C. Re-laying every card from the engine's state.

void MgUiCardManager::_syncAllCards(const std::vector<int>* order, bool turnFinished, bool dust) {
    StopSequence(_syncSequence);
    _syncHasOrder = order != nullptr;
    if (order != nullptr)
        _syncOrder.assign(order->begin(), order->end());
    else
        _syncOrder.clear();
    _syncSequence = StartSequence(_syncAllCardsSequence(turnFinished, dust));
}

float MgUiCardManager::_delayOf(int card, float running) const {
    if (!_syncHasOrder) return running;
    const auto it = std::find(_syncOrder.begin(), _syncOrder.end(), card);
    if (it == _syncOrder.end()) return running;
    return static_cast<float>(it - _syncOrder.begin()) * kRipple;
}

MgSequence MgUiCardManager::_syncAllCardsSequence(bool turnFinished, bool dust) {
    MgGameContext& context = *_gameContext;
    // 1. The running delay.
    float a = 0.0f;
    // 3. The floor, stack by stack from the bottom.
    const auto& badaks = context.Badaks();
    for (int s = 0; s < static_cast<int>(badaks.size()); ++s) {
        const auto& stack = badaks[static_cast<std::size_t>(s)];
        for (int j = 0; j < static_cast<int>(stack.size()); ++j) {
            const int card = stack[static_cast<std::size_t>(j)];
            if (Card(card).Move(T::Badak, s, j, _delayOf(card, a), dust)) a += kRipple;
        }
    }
    // 4. Both seats: the hand without delay, then the captured piles.
    for (int seat = 0; seat < 2; ++seat) {
        const auto& hand = context.Player(seat).Hand();
        const T handTarget = seat == 0 ? T::MyHand : T::Com0Hand;
        const T getTarget = seat == 0 ? T::MyGet : T::Com0Get;
        for (int j = 0; j < static_cast<int>(hand.Hands.size()); ++j)
            Card(hand.Hands[static_cast<std::size_t>(j)]).Move(handTarget, j);
        const std::array<const std::vector<int>*, 4> piles = {&hand.Gwangs, &hand.Mungs, &hand.Tees,
                                                              &hand.Pees};
        for (int pile = 0; pile < 4; ++pile)
            for (int j = 0; j < static_cast<int>(piles[static_cast<std::size_t>(pile)]->size());
                 ++j) {
                const int card =
                    (*piles[static_cast<std::size_t>(pile)])[static_cast<std::size_t>(j)];
                if (Card(card).Move(getTarget, pile, j, _delayOf(card, a), false)) a += kRipple;
            }
    }
    // 5. Until the last card has landed.
    co_await MgUtils::WaitForSeconds(a + MgUiCardSpeed::Get());
    if (!turnFinished) co_return;
    // 6-8. The end of a turn.
    context.CheckBisang();
    context.CheckSseul();
    context.CurrentPaytable();
    context.TurnFinished();
}

void MgUiCardManager::_onSyncAllCards(const void*) {
    _syncAllCards();
}

// D. The start of a turn.

void MgUiCardManager::_onTurnStarted(const void*, int playerIndex, int) {
    if (playerIndex != 0) return;
    if (MgAudio::Instance != nullptr) MgAudio::Instance->PlayFx(MgAudio::Types::MyTurn);
    _restoreMyCards();
}

// I. The user's hand.

void MgUiCardManager::_smallMyCards() {
    const auto& hand = _gameContext->Player(0).Hand().Hands;
    for (int j = 0; j < static_cast<int>(hand.size()); ++j)
        Card(hand[static_cast<std::size_t>(j)]).SmallMyHand(j);
}

void MgUiCardManager::_restoreMyCards() {
    if (_gameContext == nullptr) return;
    const auto& hand = _gameContext->Player(0).Hand().Hands;
    for (int j = 0; j < static_cast<int>(hand.size()); ++j)
        Card(hand[static_cast<std::size_t>(j)]).RestoreMyHand(j);
}
