/*
 * Runs one duel as a state machine: a new game shuffles and deals, DrawFinished opens the user's
 * turn, PickCard completes the hand and fixes the result, ShowResult pays it, and ClickResultOk
 * either deals a rematch or hands back to the main game. Calls that arrive in the wrong state are
 * counted and change nothing else. Hands are ranked by a paytable value where smaller is stronger,
 * with a separate special that matters only for the weaker hand.
 */
#include "subgame/MgSubGameContext.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "events/MgEngineCalls.h"
#include "events/MgGameEvent.h"
#include "progress/MgMeter.h"
#include "progress/MgRecovery.h"

namespace {

using Paytable = MgConst::SuddaPaytableTypes;

// Card numbers run four to a month, so card / 4 + 1 is the month: card 28 belongs to month 8.
constexpr int NumMonths = 10;

// Indexed by the enum's value, so the order here must follow the enum. The array is static because
// PaytableString hands out references into it.
const std::array<std::string, static_cast<int>(Paytable::Max)>& paytableStrings() {
    static const std::array<std::string, static_cast<int>(Paytable::Max)> strings{
        "",       "삼팔광땡", "일팔광땡", "일삼광땡", "장땡",         "구땡", "팔땡",
        "칠땡",   "육땡",     "오땡",     "사땡",     "삼땡",         "이땡", "삥땡",
        "알리",   "독사",     "구삥",     "장삥",     "장사",         "세륙", "갑오(아홉끗)",
        "여덟끗", "일곱끗",   "여섯끗",   "다섯끗",   "네끗",         "세끗", "두끗",
        "한끗",   "망통",     "암행어사", "땡잡이",   "멍텅구리구사", "구사",
    };
    return strings;
}

bool holds(const std::vector<int>& hand, int card) {
    return std::find(hand.begin(), hand.end(), card) != hand.end();
}

bool holdsBoth(const std::vector<int>& hand, int a, int b) {
    return holds(hand, a) && holds(hand, b);
}

Paytable paytableOf(int value) {
    return static_cast<Paytable>(value);
}

}  // namespace

MgSubGameContext::MgSubGameContext() {
    _cards.reserve(NumCards);
    _badaks.reserve(NumBadaks);
    _comHands.reserve(2);
    _myHands.reserve(2);
    Instance = this;
}

// A newer context may have registered itself since; destroying an older one must not unregister
// it.
MgSubGameContext::~MgSubGameContext() {
    if (Instance == this) Instance = nullptr;
}

void MgSubGameContext::NewGame(std::int64_t bets) {
    const MgEngineCalls::Call call(this, "SubGame.NewGame", bets);
    _newGame(bets);
}

// Shared with the rematch in ClickResultOk, which deals again without opening a NewGame call
// record. The order matters: _deal reads the front of the deck that _shuffle has just rebuilt.
void MgSubGameContext::_newGame(std::int64_t bets) {
    _begin(bets);
    _shuffle();
    _deal();
}

void MgSubGameContext::_begin(std::int64_t bets) {
    _bets = std::max<std::int64_t>(bets, 0);
    _state = StateTypes::Init;
    _resultShown = false;
    _closed = false;
}

void MgSubGameContext::_shuffle() {
    _cards.clear();
    // Keeps the first two cards of each month: 0, 1, 4, 5 and so on up to 37, which makes the
    // twenty of NumCards.
    for (int i = 0; i < 40; ++i)
        if ((i & 2) == 0) _cards.push_back(i);
    // Every draw spans the whole deck, not only its unshuffled part: the duel's deals depend on
    // this order of draws, so a seed replays the same duel.
    for (int n = NumCards; n >= 1; --n) {
        const int j = MgRandom::Range(0, NumCards);
        std::swap(_cards[j], _cards[n - 1]);
    }
}

// The computer gets deck places 0 and 1, the user place 2 and the floor places 3 to 6; the rest
// stay undealt. The computer's hand is thus complete from the start, while the user's waits for
// the pick.
void MgSubGameContext::_deal() {
    _comHands.assign(_cards.begin(), _cards.begin() + 2);
    _myHands.assign(_cards.begin() + 2, _cards.begin() + 3);
    _badaks.assign(_cards.begin() + 3, _cards.begin() + 3 + NumBadaks);
    MgGameEvent::SubGameNewGame.Emit(this, _badaks, _myHands, _comHands);
}

void MgSubGameContext::DrawFinished() {
    const MgEngineCalls::Call call(this, "SubGame.DrawFinished");
    if (_state != StateTypes::Init) return _ignored();
    _state = StateTypes::MyTurn;
    MgGameEvent::SubGameTurnStarted.Emit(this);
    // Side 1 is the computer, whose hand can be named already because it no longer changes.
    _paytableText(_comHands, _paytableBuffer);
    MgGameEvent::SubGamePaytable.Emit(this, 1, static_cast<int>(_paytable(_comHands)),
                                      static_cast<int>(_special(_comHands)), _paytableBuffer);
}

// The index is a card number, not a place on the floor; a card that is not on the floor is
// ignored.
void MgSubGameContext::PickCard(int index) {
    const MgEngineCalls::Call call(this, "SubGame.PickCard", index);
    if (_state != StateTypes::MyTurn) return _ignored();
    const auto it = std::find(_badaks.begin(), _badaks.end(), index);
    if (it == _badaks.end()) return _ignored();
    _myHands.push_back(index);
    _badaks.erase(it);
    // Settled here, once both hands have two cards; ShowResult only pays and reports it.
    _result = _makeResult();
    // The state changes before the event, so that a second tap reported from inside a handler
    // cannot give the user a third card.
    _state = StateTypes::Result;
    MgGameEvent::SubGamePickCard.Emit(this, index);
}

void MgSubGameContext::PickCardOpenFinished() {
    const MgEngineCalls::Call call(this, "SubGame.PickCardOpenFinished");
    if (_state != StateTypes::Result || _myHands.size() < 2) return _ignored();
    MgGameEvent::SubGamePickCardOpenFinished.Emit(this, _myHands.back());
    _paytableText(_myHands, _paytableBuffer);
    MgGameEvent::SubGamePaytable.Emit(this, 0, static_cast<int>(_paytable(_myHands)),
                                      static_cast<int>(_special(_myHands)), _paytableBuffer);
}

void MgSubGameContext::ShowResult() {
    const MgEngineCalls::Call call(this, "SubGame.ShowResult");
    if (_state != StateTypes::Result || _resultShown) return _ignored();
    // Set before the meter and the events, so a handler that reports again cannot cause a second
    // payout.
    _resultShown = true;
    // A lost duel gives 0 and a draw or rematch -1; both skip the meter but still reach the result
    // event.
    std::int64_t value = _payout(_result, _bets);
    if (value >= 1) {
        // The result tells what the computer paid: at most what it holds.
        MgMeter::Instance->WinCredits(value);
        value = MgMeter::Instance->LastPaid();
        // Saved at once: a program closed on the duel's result dialog must not lose the payout.
        if (MgRecovery::Instance != nullptr) MgRecovery::Instance->Save(MgRecovery::Types::Meter);
        MgGameEvent::SyncCredits.Emit(this, 1.0f);
    }
    MgGameEvent::SubGameResult.Emit(this, _result, value);
}

void MgSubGameContext::ClickResultOk() {
    const MgEngineCalls::Call call(this, "SubGame.ClickResultOk");
    if (_state != StateTypes::Result || !_resultShown || _closed) return _ignored();
    switch (_result) {
        case ResultTypes::Draw:
        case ResultTypes::Rematch94:
        case ResultTypes::RematchM94:
            // The stake carries over, and _begin clears the flags so that the new duel can pay and
            // close in its turn.
            _newGame(_bets);
            return;
        default:
            _closed = true;
            // A duel played on its own (the duel's tests, the simulator's rules) has no main
            // game to hand back to.
            if (MgGameContext::Instance != nullptr) MgGameContext::Instance->DoubleUpClosed();
            return;
    }
}

std::string MgSubGameContext::PaytableString(int index) const {
    std::string text;
    _paytableText(index == 0 ? _myHands : _comHands, text);
    return text;
}

const std::string& MgSubGameContext::PaytableString(Paytable t) {
    const auto& strings = paytableStrings();
    const int value = static_cast<int>(t);
    // Values outside the table get the empty name of entry 0 instead of reading past the array.
    if (value < 0 || value >= static_cast<int>(strings.size())) return strings[0];
    return strings[value];
}

// Replaces the text, then appends a special after " / ". Cards 12 and 24 are months 4 and 7, so
// the name for 1 point comes first and the Amhaeng name second.
void MgSubGameContext::_paytableText(const std::vector<int>& hand, std::string& text) const {
    text = PaytableString(_paytable(hand));
    const Paytable special = _special(hand);
    if (special != Paytable::None) {
        text += " / ";
        text += PaytableString(special);
    }
}

// Tests run from strongest to weakest and the first match wins, so their order is part of the
// rules. Cards 8 and 28, for example, would otherwise count as months 3 + 8 = 11, just 1 point.
MgSubGameContext::Paytable MgSubGameContext::_paytable(const std::vector<int>& hand) {
    // Counted per call rather than in shared scratch space, so that ranking is re-entrant.
    std::array<int, NumMonths> numPaytableCards{};
    for (int card : hand)
        if (card >= 0 && card <= 39) ++numPaytableCards[card / 4];
    const auto has = [&](int month) { return numPaytableCards[month - 1] > 0; };

    if (holdsBoth(hand, 8, 28)) return Paytable::_38Gwangthang;
    if (holdsBoth(hand, 0, 28)) return Paytable::_18Gwangthang;
    if (holdsBoth(hand, 0, 8)) return Paytable::_13Gwangthang;
    // Pairs follow each other downward in the enum: month 10 gives _10thang itself, month 9 the
    // value after it.
    for (int month = NumMonths; month >= 1; --month)
        if (numPaytableCards[month - 1] >= 2)
            return paytableOf(static_cast<int>(Paytable::_10thang) + (NumMonths - month));
    if (has(1) && has(2)) return Paytable::Allee;
    if (has(1) && has(4)) return Paytable::Doksa;
    if (has(1) && has(9)) return Paytable::_9ping;
    if (has(1) && has(10)) return Paytable::Jangping;
    if (has(4) && has(10)) return Paytable::Jangsa;
    if (has(4) && has(6)) return Paytable::Seryuk;

    // A hand of fewer than two cards (the user's before the pick) has no points to count.
    int best = -1;
    // Points are the last digit of the two months' sum: cards 12 and 32 are months 4 and 9, 13 in
    // all, so 3 points.
    for (std::size_t i = 0; i < hand.size(); ++i)
        for (std::size_t k = i + 1; k < hand.size(); ++k)
            best = std::max(best, (hand[i] / 4 + 1 + hand[k] / 4 + 1) % 10);
    if (best < 0) return Paytable::None;
    // More points mean a smaller, stronger value: 9 points lie nine places before _0kut.
    return paytableOf(static_cast<int>(Paytable::_0kut) - best);
}

// Specials depend on exact cards, not only on months. Cards 12 and 32 also satisfy the _94 test,
// so Mung94 has to be checked first.
MgSubGameContext::Paytable MgSubGameContext::_special(const std::vector<int>& hand) {
    if (holdsBoth(hand, 12, 24)) return Paytable::Amhaeng;
    if (holdsBoth(hand, 8, 24)) return Paytable::Thangjab;
    if (holdsBoth(hand, 12, 32)) return Paytable::Mung94;
    if ((holds(hand, 12) || holds(hand, 13)) && (holds(hand, 32) || holds(hand, 33)))
        return Paytable::_94;
    return Paytable::None;
}

MgSubGameContext::ResultTypes MgSubGameContext::_makeResult() const {
    const int a = static_cast<int>(_paytable(_myHands));
    const int b = static_cast<int>(_paytable(_comHands));
    // Equal ranks end here, before any special is looked at.
    if (a == b) return ResultTypes::Draw;

    // Only the weaker side's special can overturn the duel.
    const bool userStronger = a < b;
    const int stronger = userStronger ? a : b;
    const Paytable special = _special(userStronger ? _comHands : _myHands);
    if (special == Paytable::Amhaeng && stronger == 3)
        return userStronger ? ResultTypes::LoseAmhaeng : ResultTypes::WinAmhaeng;
    // Values 5 to 13 are the pairs from month 9 down to month 1. If the user holds cards 8 and 24
    // against a pair of nines, the computer is stronger at 5 and the result turns into
    // WinThangJab; against a pair of tens, value 4, it stays Lose.
    if (special == Paytable::Thangjab && stronger >= 5 && stronger <= 13)
        return userStronger ? ResultTypes::LoseThangJab : ResultTypes::WinThangJab;
    // Mung94 forces a rematch against any pair or weaker hand, while _94 does so only from 14 on,
    // where the hands without a pair begin.
    if (special == Paytable::Mung94 && stronger >= 4) return ResultTypes::RematchM94;
    if (special == Paytable::_94 && stronger >= 14) return ResultTypes::Rematch94;
    return userStronger ? ResultTypes::Win : ResultTypes::Lose;
}

// Caps the amount without paying anything, so it can be asked before the duel is decided.
std::int64_t MgSubGameContext::WinPays() const {
    const std::int64_t asked = _payout(ResultTypes::Win, _bets);
    const MgMeter* meter = MgMeter::Instance;
    return meter != nullptr ? std::min(asked, meter->ComCredits()) : asked;
}

std::int64_t MgSubGameContext::_payout(ResultTypes result, std::int64_t bets) {
    switch (result) {
        case ResultTypes::Win:
        case ResultTypes::WinAmhaeng:
        case ResultTypes::WinThangJab:
            // Checked before doubling, since signed overflow is undefined; a stake too large to
            // double pays the largest value instead.
            if (bets > std::numeric_limits<std::int64_t>::max() / 2)
                return std::numeric_limits<std::int64_t>::max();
            return 2 * bets;
        case ResultTypes::Lose:
        case ResultTypes::LoseAmhaeng:
        case ResultTypes::LoseThangJab:
            return 0;
        default:
            return -1;
    }
}
