// The context's state, the gate before a game, the shuffle and the deal.
#include <algorithm>
#include <numeric>

#include "core/MgRandom.h"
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

// Bigger stakes after drawn games double per game; the exponent is bounded so that a long run
// of drawn games cannot overflow the multiplier.
constexpr int kMaxNagariPower = 20;

bool isBonus(int card) {
    return MgCardAttribs::Instance->HasAttrib(card, MgCardAttribs::Types::Bonus);
}

}  // namespace

MgGameContext::MgGameContext() : _players{MgPlayer(0), MgPlayer(1)} {
    _cards.reserve(MgCardAttribs::NumDeckCards);
    _currentTakes.reserve(16);
    _currentSelects.reserve(8);
    for (auto& packet : _packets)
        packet.reserve(5);
    _played.reserve(4);
    _handMonth.reserve(4);
    _waveCards.reserve(4);
    _takes.reserve(16);
    _peePositions.reserve(8);
    _peeCards.reserve(8);
    Instance = this;
}

MgGameContext::~MgGameContext() {
    if (Instance == this) Instance = nullptr;
}

void MgGameContext::NewGame() {
    const MgEngineCalls::Call call(this, "NewGame");
    _newGame();
}

std::vector<int> MgGameContext::TopCards(int n) const {
    std::vector<int> cards;
    TopCards(n, cards);
    return cards;
}

void MgGameContext::TopCards(int n, std::vector<int>& out) const {
    const int count = std::clamp(n, 0, NumDeckCards());
    out.assign(_cards.begin() + _deckTop, _cards.begin() + _deckTop + count);
}

std::optional<std::vector<int>> MgGameContext::PopCards(int n) {
    const MgEngineCalls::Call call(this, "PopCards", n);
    std::vector<int> cards;
    if (!_popCards(n, cards)) return std::nullopt;
    return cards;
}

bool MgGameContext::_popCards(int n, std::vector<int>& out) {
    if (n < 0 || n > NumDeckCards()) return false;
    out.assign(_cards.begin() + _deckTop, _cards.begin() + _deckTop + n);
    _deckTop += n;
    return true;
}

int MgGameContext::_popCard() {
    if (NumDeckCards() == 0) return -1;
    return _cards[_deckTop++];
}

void MgGameContext::_newGame() {
    if (_gameStarted) return _ignored();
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
        MgGameEvent::Bankruptcy.Emit(this, _amountScore * 100, _initAmount);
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
        _eventNTimes = _jackpotRewarded ? 20 : 5;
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

    _turn = 0;
    // The piles are made once and emptied at every deal: their positions never change.
    if (_badaks.size() != NumBadaks) {
        _badaks.assign(NumBadaks, {});
        for (auto& pile : _badaks)
            pile.reserve(8);
    }
    for (auto& pile : _badaks)
        pile.clear();
    _state = StateTypes::Init;
    _currentTakes.clear();
    _currentSelects.clear();
    _currentNumTakePees = 0;
    _currentPick = -1;
    _gameStarted = true;
    _winPlayerIndex = -1;
    _currentSkipCardIndex = FirstSkipCardIndex;
    _resultType = ResultTypes::None;
    _endType = EndTypes::None;

    _amountScore = MgLevelData::AmountScore(MgMeter::Instance->Level());
    _initAmount = MgMeter::Instance->Credits();
    _nagariNTimes = _numNagaries > 0 ? 1 << std::min(_numNagaries, kMaxNagariPower) : 0;

    for (std::size_t i = 0; i < _packets.size(); ++i)
        _popCards(kPacketSizes[i], _packets[i]);
    const auto& [a, b, c, d, e, f] = _packets;

    MgPlayer& first = _players[_first];
    MgPlayer& other = _players[(_first + 1) % 2];
    first.Clear();
    other.Clear();
    _scoreKeys = {_scoreKey(0), _scoreKey(1)};
    first.Hand().Add(b);
    other.Hand().Add(c);
    first.Hand().Add(e);
    other.Hand().Add(f);
    for (int i = 0; i < 4; ++i) {
        _badaks[i].push_back(a[i]);
        _badaks[4 + i].push_back(d[i]);
    }
    _sortBadak();
    _indexFloor();

    _phase = Phase::Deal;
    _bonusTaken = false;
    _chongtongChecked = false;
    _chongtongPending = false;
    _waveQuestion = -1;
    _awaitMung2Pee = false;
    _awaitGoStop = false;
    _awaitGoStopFinished = false;

    MgGameEvent::NewGame.Emit(this, _first, a, b, c, d, e, f);
    _refreshScores();
    _scoreChanged();
}

void MgGameContext::_shuffle() {
    _deckTop = 0;
    if (!_riggedDeck.empty()) {
        _cards = _riggedDeck;
        _riggedDeck.clear();
        return;
    }
    _cards.resize(MgCardAttribs::NumDeckCards);
    std::iota(_cards.begin(), _cards.end(), 0);
    // Every draw spans the whole deck, not only the part not yet shuffled.
    for (int i = MgCardAttribs::NumDeckCards - 1; i >= 0; --i) {
        const int r = MgRandom::Range(0, MgCardAttribs::NumDeckCards);
        std::swap(_cards[r], _cards[i]);
    }

    std::array<int, 3> positions{};
    for (int p = 0; p < MgCardAttribs::NumDeckCards; ++p)
        if (_cards[p] >= MgCardAttribs::NumMonthCards) positions[_cards[p] - 48] = p;

    // A bonus card not dealt to the user moves into the user's hand three times in ten.
    const auto& userPositions = _first == 0 ? _handIndexes0 : _handIndexes1;
    for (int bonus = 0; bonus < 3; ++bonus) {
        const float draw = MgRandom::Value();
        const int from = positions[bonus];
        const bool inUserHand =
            std::find(userPositions.begin(), userPositions.end(), from) != userPositions.end();
        if (draw >= 0.3f || inUserHand) continue;
        for (int to : userPositions) {
            if (!isBonus(_cards[to])) {
                std::swap(_cards[from], _cards[to]);
                break;
            }
        }
    }
}

void MgGameContext::_sortBadak() {
    // Every later pile of a month joins the first pile of that month, in pile order; a bonus
    // card stays alone.
    std::array<int, 12> firstOfMonth;
    firstOfMonth.fill(-1);
    for (int i = 0; i < NumBadaks; ++i) {
        auto& pile = _badaks[i];
        if (pile.empty() || isBonus(pile.front())) continue;
        int& first = firstOfMonth[MgCardAttribs::Race(pile.front())];
        if (first < 0) {
            first = i;
            continue;
        }
        _badaks[first].insert(_badaks[first].end(), pile.begin(), pile.end());
        pile.clear();
    }
}

void MgGameContext::_saveMeter() {
    // Without a record keeper (rule tests, a simulator that keeps no records) the meter only
    // lives in memory.
    if (MgRecovery::Instance != nullptr) MgRecovery::Instance->Save(MgRecovery::Types::Meter);
}
