#include "engine/MgCardAttribs.h"
#include "engine/MgGameContext.h"
#include "platform/MgUtilsWait.h"
#include "stage/MgAudio.h"
#include "stage/MgUiCardSpeed.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "table/MgUiDeck.h"
#include "ui/MgUiSound.h"

namespace {

using T = MgUiCard::MoveTargetTypes;

constexpr float kGatherStep = 0.05f;
constexpr float kDealStep = 0.07f;
constexpr float kPause = 0.2f;
constexpr float kElevate = 0.7f;
constexpr int kGathered = 10;

// What the deck holds after each of the six packets.
constexpr int kDeckAfterPacket[6] = {47, 42, 37, 33, 28, 23};

}  // namespace

void MgUiCardManager::_onNewGame(const void*, int first, const std::vector<int>& firstBadak,
                                 const std::vector<int>& firstHand0,
                                 const std::vector<int>& firstHand1,
                                 const std::vector<int>& secondBadak,
                                 const std::vector<int>& secondHand0,
                                 const std::vector<int>& secondHand1) {
    _startUp();
    if (!_ready) return;
    _tableLaid = true;
    // A sequence still running from the last game must not move a card of this one.
    StopSequence(_dealSequence);
    StopSequence(_turnSequence);
    StopSequence(_syncSequence);
    _first = first;
    _packets[0].assign(firstBadak.begin(), firstBadak.end());
    _packets[1].assign(firstHand0.begin(), firstHand0.end());
    _packets[2].assign(firstHand1.begin(), firstHand1.end());
    _packets[3].assign(secondBadak.begin(), secondBadak.end());
    _packets[4].assign(secondHand0.begin(), secondHand0.end());
    _packets[5].assign(secondHand1.begin(), secondHand1.end());
    _dealSequence = StartSequence(_newGame());
}

MgSequence MgUiCardManager::_newGame() {
    MgGameContext& context = *_gameContext;
    // The big game's fanfare.
    const bool jackpot = context.JackpotStage();
    if (jackpot) MgUiSound::Logo(MgAudio::Types::Jackpot);
    // Every card back on the deck, which grows.
    for (MgUiCard* card : _cards)
        card->Initialize();
    if (deck != nullptr) deck->Elevate(kElevate);
    // A handful of cards gathered onto the deck.
    for (int i = 0; i < kGathered; ++i) {
        _cards[static_cast<std::size_t>(i)]->MoveToDeck();
        co_await MgUtils::WaitForSeconds(kGatherStep);
    }
    co_await MgUtils::WaitForSeconds(kPause);
    // The six packets, one card at a time: floor, first mover, other seat, twice.
    const T firstHand = _first != 0 ? T::Com0Hand : T::MyHand;
    const T secondHand = _first != 0 ? T::MyHand : T::Com0Hand;
    const T targets[6] = {T::Badak, firstHand, secondHand, T::Badak, firstHand, secondHand};
    const int offsets[6] = {0, 0, 0, 4, 5, 5};
    for (int p = 0; p < 6; ++p) {
        const auto& packet = _packets[static_cast<std::size_t>(p)];
        for (int j = 0; j < static_cast<int>(packet.size()); ++j) {
            Card(packet[static_cast<std::size_t>(j)]).Move(targets[p], j + offsets[p]);
            co_await MgUtils::WaitForSeconds(kDealStep);
        }
        if (deck != nullptr) deck->NumCards(kDeckAfterPacket[p]);
    }
    // The computer takes a breath before it moves first.
    if (_first != 0) co_await MgUtils::WaitForSeconds(kPause);
    // The first mover takes the floor's bonus cards.
    const int n = context.TakeBadakBonusPee();
    _syncAllCards();
    co_await MgUtils::WaitForSeconds(kPause);
    // Each bonus card taken is replaced from the deck; a replacement that is itself a bonus
    // card needs one flip more.
    if (n > 0) {
        context.TopCards(n + 3, _lookAhead);
        int flips = n;
        for (int a = 0; a < flips && a < static_cast<int>(_lookAhead.size()); ++a)
            if (MgCardAttribs::Instance->HasAttrib(_lookAhead[static_cast<std::size_t>(a)],
                                                   MgCardAttribs::Types::Bonus))
                ++flips;
        for (int i = 0; i < flips; ++i) {
            const MgGameContext::OpenTopCardInfo info = context.OpenTopCard(false);
            if (info.CardIndex >= 0) Card(info.CardIndex).OpenFromDeck(false);
            if (deck != nullptr) deck->Apply();
            co_await MgUtils::WaitForSeconds(MgUiCardSpeed::BonusOpen());
            _syncAllCards();
            co_await MgUtils::WaitForSeconds(MgUiCardSpeed::BonusTake());
        }
    }
    // The deal is over.
    context.CheckChongtong();
    context.StateFinished(MgGameContext::StateTypes::NewGame);
}
