#include <algorithm>
#include <array>

#include "engine/MgGameContext.h"
#include "engine/MgPaytableSet.h"
#include "platform/MgUtilsWait.h"
#include "stage/MgUiCardSpeed.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiDisplayInfo.h"
#include "ui/MgUiPaytable.h"

namespace {

using T = MgUiCard::MoveTargetTypes;

// The stagger between two cards that really move in one re-laying.
constexpr float kRipple = 0.07f;
// The sweep's banner and the pauses around the junk piles laid out again after it.
constexpr MgVec3 kSseulPosition{0.0f, 100.0f, 0.0f};
constexpr float kSseulBanner = 1.0f;
constexpr float kSseulPause = 0.75f;
constexpr float kSseulRelay = 0.6f;
// A combination's banner and the time the table gives it.
constexpr float kPaytableBanner = 1.45f;
constexpr float kPaytablePause = 1.55f;

}  // namespace

// Re-laying every card from the engine's state.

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
    // The running delay.
    float a = 0.0f;
    // The floor, stack by stack from the bottom.
    const auto& badaks = context.Badaks();
    for (int s = 0; s < static_cast<int>(badaks.size()); ++s) {
        const auto& stack = badaks[static_cast<std::size_t>(s)];
        for (int j = 0; j < static_cast<int>(stack.size()); ++j) {
            const int card = stack[static_cast<std::size_t>(j)];
            if (Card(card).Move(T::Badak, s, j, _delayOf(card, a), dust)) a += kRipple;
        }
    }
    // Both seats: the hand without delay, then the captured piles.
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
    // Until the last card has landed.
    co_await MgUtils::WaitForSeconds(a + MgUiCardSpeed::Get());
    // Only the re-laying that finishes a turn reports; the others only move cards.
    if (!turnFinished) co_return;
    // The stuck piles and the sweep: after a sweep both junk piles are laid out again.
    context.CheckBisang();
    if (context.CheckSseul()) {
        if (MgUiDisplayInfo::Instance != nullptr)
            MgUiDisplayInfo::Instance->Play(DisplayInfoTypes::Sseul, kSseulPosition, kSseulBanner);
        co_await MgUtils::WaitForSeconds(kSseulPause);
        for (int seat = 0; seat < 2; ++seat) {
            const auto& pees = context.Player(seat).Hand().Pees;
            const T getTarget = seat == 0 ? T::MyGet : T::Com0Get;
            for (int j = 0; j < static_cast<int>(pees.size()); ++j)
                Card(pees[static_cast<std::size_t>(j)]).Move(getTarget, 3, j);
        }
        co_await MgUtils::WaitForSeconds(kSseulRelay);
    }
    // The new combinations of the seat that moved, one banner after the other.
    const MgPaytableSet paytable = context.CurrentPaytable();
    for (const MgConst::PaytableTypes type : paytable) {
        if (MgUiPaytable::Instance != nullptr) MgUiPaytable::Instance->Play(type, kPaytableBanner);
        co_await MgUtils::WaitForSeconds(kPaytablePause);
    }
    // The turn is over.
    context.TurnFinished();
}

void MgUiCardManager::_onSyncAllCards(const void*) {
    if (!_ready) return;
    // Before any deal: a game taken up from the journal, laid as it stands.
    if (!_tableLaid) return _layRunningGame();
    _syncAllCards();
}
