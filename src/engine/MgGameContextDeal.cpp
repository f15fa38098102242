// The context's state, the gate before a game, the shuffle and the deal.
#include <algorithm>

#include "engine/MgCardAttribs.h"
#include "engine/MgGameContext.h"
#include "events/MgEngineCalls.h"
#include "events/MgGameEvent.h"
#include "progress/MgLevelData.h"
#include "progress/MgMeter.h"
#include "progress/MgRecovery.h"

namespace {

const std::string kAdGameOver = "gameover";
const std::string kAdJackpot = "jackpot";
const std::string kAdBankruptcy = "bankruptcy";

// Packet sizes of the deal, in dealing order: floor, first seat, other seat, floor, first
// seat, other seat.
constexpr std::array<int, 6> kPacketSizes = {4, 5, 5, 4, 5, 5};

}  // namespace

MgGameContext::MgGameContext() : _players{MgPlayer(0), MgPlayer(1)} {
    _cards.reserve(MgCardAttribs::NumDeckCards);
    _currentTakes.reserve(16);
    _currentSelects.reserve(8);
    for (auto& packet : _packets)
        packet.reserve(5);
    _played.reserve(4);
    _waveCards.reserve(4);
    _takes.reserve(16);
    _arrivals.reserve(16);
    Instance = this;
}

MgGameContext::~MgGameContext() {
    if (Instance == this) Instance = nullptr;
}

void MgGameContext::NewGame() {
    const MgEngineCalls::Call call(this, "NewGame");
    const StepCheck check(*this);
    _newGame();
}

std::vector<int> MgGameContext::TopCards(int n) const {
    std::vector<int> cards;
    TopCards(n, cards);
    return cards;
}

void MgGameContext::TopCards(int n, std::vector<int>& out) const {
    const int count = std::clamp(n, 0, NumDeckCards());
    out.assign(_cards.begin() + _kernel.deckTop, _cards.begin() + _kernel.deckTop + count);
}

std::optional<std::vector<int>> MgGameContext::PopCards(int n) {
    const MgEngineCalls::Call call(this, "PopCards", n);
    const StepCheck check(*this);
    std::vector<int> cards;
    if (!_popCards(n, cards)) return std::nullopt;
    return cards;
}

bool MgGameContext::_popCards(int n, std::vector<int>& out) {
    if (n < 0 || n > NumDeckCards()) return false;
    out.assign(_cards.begin() + _kernel.deckTop, _cards.begin() + _kernel.deckTop + n);
    _kernel.deckTop += n;
    return true;
}

void MgGameContext::SetCarryOver(int first, int numNagaries, int numPlays, int eventNTimes) {
    if (_kernel.gameStarted) return _ignored();
    _kernel.first = first & 1;
    _kernel.numNagaries = std::max(numNagaries, 0);
    _numPlays = std::clamp(numPlays, 0, JackpotStages);
    // A big game's offer was answered before its deal: the gate deals it at once.
    _jackpotRewardReady = _numPlays == JackpotStages;
    _jackpotRewarded = eventNTimes >= 20;
    _eventNTimes = std::max(eventNTimes, 0);
    _adId = -1;
}

void MgGameContext::_newGame() {
    if (_kernel.gameStarted) return _ignored();
    // A new game forfeits the double-up of the last one.
    _doubleUpStake = 0;
    if (_runGate()) _deal();
}

// Everything that may come between two games; false when it stopped before dealing (the next
// NewGame runs it again).
bool MgGameContext::_runGate() {
    auto& meter = *MgMeter::Instance;
    if (_winsReserved > 0) {
        meter.WinCredits(_winsReserved);
        MgGameEvent::SyncCredits.Emit(this, 0.0f);
        _winsReserved = 0;
    }
    if (_bankruptcyRewarded) {
        // The refill after the advertisement restores what the lost game started with; it is
        // never less than the plain refill the user already has.
        meter.SetCredits(std::max(_initAmount, meter.Credits()));
        _saveMeter();
        MgGameEvent::SyncCredits.Emit(this, 0.0f);
        _bankruptcyRewarded = false;
    }
    if (meter.ComCredits() <= 0) {
        meter.AddLevel();
        meter.SetComCredits(MgLevelData::MakeComCredits(meter.Level()));
        MgGameEvent::SyncCredits.Emit(this, 3.7f);
        MgGameEvent::LevelUp.Emit(this, meter.Level());
        _saveMeter();
        return false;
    }
    if (meter.Credits() <= 0) {
        MgGameEvent::Bankruptcy.Emit(this, BasicRefill(), _initAmount);
        return false;
    }
    if (_numPlays == JackpotStages) {
        if (!_jackpotRewardReady) {
            if (_adId == 2) {
                // The refill the user chose to watch an advertisement for comes first; the
                // big-game offer follows at the next call.
                MgGameEvent::Ad.Emit(this, kAdBankruptcy, 0.06f);
                _adId = -1;
                return false;
            }
            if (_adId == 10 || _adId == 1) {
                MgGameEvent::Ad.Emit(this, _adId == 10 ? kAdGameOver : kAdJackpot, 0.1f);
                _adId = -1;
                _jackpotRewardReady = true;
                return false;
            }
            _adId = -1;
            MgGameEvent::DialogJackpot.Emit(this);
            return false;
        }
        _eventNTimes = _jackpotRewarded ? JackpotRewardedNTimes : JackpotNTimes;
        return true;
    }
    if (_adId >= 0) {
        const int played = meter.GamesPlayed();
        if (meter.RateFinished() == 1 || played < 30 || played % 10 != 0 || meter.LastWins() <= 0) {
            if (_adId == 2) {
                MgGameEvent::Ad.Emit(this, kAdBankruptcy, 0.06f);
                _adId = -1;
                return false;
            }
            if (_adId == 0 && played >= 6) {
                MgGameEvent::Ad.Emit(this, kAdGameOver, 0.1f);
                _adId = -1;
                return false;
            }
            _adId = -1;
            return true;
        }
        MgGameEvent::RequestReview.Emit(this);
        _adId = -1;
        return false;
    }
    return true;
}

void MgGameContext::_deal() {
    _shuffle();
    _kernel.Deal();

    _state = StateTypes::Init;
    _amountScore = MgLevelData::AmountScore(MgMeter::Instance->Level());
    _initAmount = MgMeter::Instance->Credits();
    _nagariNTimes = NagariNTimesAfter(_kernel.numNagaries);

    // The packets as they lay in the deck, for the deal's presentation.
    auto at = _cards.begin();
    for (std::size_t i = 0; i < _packets.size(); ++i) {
        _packets[i].assign(at, at + kPacketSizes[i]);
        at += kPacketSizes[i];
    }
    const auto& [a, b, c, d, e, f] = _packets;
    _mirrorAll();

    _phase = Phase::Deal;
    _bonusTaken = false;
    _chongtongChecked = false;
    _waveQuestion = -1;
    _awaitMung2Pee = false;
    _awaitGoStop = false;
    _awaitGoStopFinished = false;

    MgGameEvent::NewGame.Emit(this, _kernel.first, a, b, c, d, e, f);
    _refreshScores();
    _scoreChanged();
}

void MgGameContext::_shuffle() {
    if (_riggedDeck.empty()) {
        _kernel.Shuffle();
    } else {
        auto& deck = _kernel.deck;
        deck.Clear();
        for (int card : _riggedDeck)
            if (deck.size < MgCardAttribs::NumDeckCards) deck.Push(card);
        _kernel.deckTop = 0;
        _riggedDeck.clear();
    }
    _cards.assign(_kernel.deck.at.begin(), _kernel.deck.at.begin() + _kernel.deck.size);
}

void MgGameContext::_saveMeter() {
    // Without a record keeper (rule tests, a simulator that keeps no records) the meter only
    // lives in memory.
    if (MgRecovery::Instance != nullptr) MgRecovery::Instance->Save(MgRecovery::Types::Meter);
}
