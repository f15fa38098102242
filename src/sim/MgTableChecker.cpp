/*
 * Judges a table after each engine call by comparing what the context and the meter show with what
 * the rules allow. During a call the event handlers leave flags; AfterCall then reads the flags
 * and the context's lists, runs the checks, clears the flags and keeps the present totals as the
 * baseline for the next call. The card check decides whether the floor and the scores can be
 * examined at all. Findings go through _report, which counts them all but keeps the first few, and
 * Finish belongs after the last check.
 */
#include "sim/MgTableChecker.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/MgCardAttribs.h"
#include "engine/MgGameContext.h"
#include "events/MgGameEvent.h"
#include "progress/MgMeter.h"
#include "sim/MgPileScore.h"

namespace {

using NewGameEvent = decltype(MgGameEvent::NewGame);
using TurnStartedEvent = decltype(MgGameEvent::TurnStarted);
using ResultEvent = decltype(MgGameEvent::Result);
using LevelUpEvent = decltype(MgGameEvent::LevelUp);
using SyncCreditsEvent = decltype(MgGameEvent::SyncCredits);

constexpr int NumDeckCards = MgCardAttribs::NumDeckCards;

// Where a card was found: 0 nowhere, 1 the deck, 2..13 a floor pile, then per seat its hand and
// its four captured piles.
constexpr int InDeck = 1;
constexpr int InFloor = 2;
// Seats are coded in tens: seat 1's animals are 20 + 1 * 10 + 2 = 32, and (32 - 20) divided by 10
// gives back seat 1 with remainder 2. The highest code is 34, seat 1's pees.
constexpr int InSeat = 20;
constexpr int SeatStride = 10;
enum SeatPlace { Hand = 0, Gwangs, Mungs, Tees, Pees };

// Expects a code that names a real place; 0 (nowhere) has no name here and would come out as a
// negative seat.
std::string placeName(int place) {
    if (place == InDeck) return "the deck";
    if (place >= InFloor && place < InFloor + MgGameContext::NumBadaks)
        return "floor pile " + std::to_string(place - InFloor);
    const int seat = (place - InSeat) / SeatStride;
    // Indexed by SeatPlace, so the names must stay in the order of that enum.
    static constexpr const char* piles[] = {"hand", "brights", "animals", "ribbons", "pees"};
    return "seat " + std::to_string(seat) + "'s " + piles[(place - InSeat) % SeatStride];
}

// {3, 7} gives [3,7] and an empty list gives []; a text longer than its opening bracket shows that
// a comma is due.
std::string cards(const std::vector<int>& list) {
    std::string text = "[";
    for (int card : list) {
        if (text.size() > 1) text += ',';
        text += std::to_string(card);
    }
    text += ']';
    return text;
}

}  // namespace

// Takes the present totals as baselines, so that ignored calls, mirror differences and credit
// changes from before the checker's time are not held against the first call. The old mirror type
// must be read before SetMirror replaces it, because the destructor puts it back.
MgTableChecker::MgTableChecker(MgGameContext& context, const MgMeter& meter)
    : _game(context), _context(context), _meter(meter) {
    _violations.reserve(NumKept);
    _mirrorWas = static_cast<int>(_game.Mirror());
    _game.SetMirror(MgGameContext::MirrorTypes::Check);
    _mirrorViolations = _game.NumMirrorViolations();
    _ignoredCalls = _context.NumIgnoredCalls();
    _credits = _meter.Credits();
    _comCredits = _meter.ComCredits();
    // A game taken up from the journal runs already: it was dealt before the checker came.
    if (_context.GameStarted()) {
        _gameRunning = _everDealt = true;
        // _report numbers a game as _games - 1, so the game taken up here becomes game 0.
        _games = 1;
    }
    // The events are static and keep a binding to this object, so each += here needs its matching
    // -= in the destructor.
    MgGameEvent::NewGame += NewGameEvent::Delegator::Bind<&MgTableChecker::_onNewGame>(this);
    MgGameEvent::TurnStarted +=
        TurnStartedEvent::Delegator::Bind<&MgTableChecker::_onTurnStarted>(this);
    MgGameEvent::Result += ResultEvent::Delegator::Bind<&MgTableChecker::_onResult>(this);
    MgGameEvent::LevelUp += LevelUpEvent::Delegator::Bind<&MgTableChecker::_onLevelUp>(this);
    MgGameEvent::SyncCredits +=
        SyncCreditsEvent::Delegator::Bind<&MgTableChecker::_onSyncCredits>(this);
}

MgTableChecker::~MgTableChecker() {
    _game.SetMirror(static_cast<MgGameContext::MirrorTypes>(_mirrorWas));
    // Builds the same pairs of method and object as the constructor did; a binding left behind
    // would call into a destroyed checker.
    MgGameEvent::NewGame -= NewGameEvent::Delegator::Bind<&MgTableChecker::_onNewGame>(this);
    MgGameEvent::TurnStarted -=
        TurnStartedEvent::Delegator::Bind<&MgTableChecker::_onTurnStarted>(this);
    MgGameEvent::Result -= ResultEvent::Delegator::Bind<&MgTableChecker::_onResult>(this);
    MgGameEvent::LevelUp -= LevelUpEvent::Delegator::Bind<&MgTableChecker::_onLevelUp>(this);
    MgGameEvent::SyncCredits -=
        SyncCreditsEvent::Delegator::Bind<&MgTableChecker::_onSyncCredits>(this);
}

void MgTableChecker::_onNewGame(const void*, int, const std::vector<int>&, const std::vector<int>&,
                                const std::vector<int>&, const std::vector<int>&,
                                const std::vector<int>&, const std::vector<int>&) {
    _dealt = true;
    // Reported before _games goes up, so the violation carries the number of the game that was cut
    // short, not of the new one.
    if (_gameRunning) _report("NewGame", "a game was dealt before the last one reached Result");
    _gameRunning = true;
    _everDealt = true;
    ++_games;
}

// Only notes the turn; _checkGame reports it once the call is over. A wrong player index is noted
// by its turn as well, so the number reported can look like an ordinary one.
void MgTableChecker::_onTurnStarted(const void*, int playerIndex, int turn) {
    if (turn < 0 || turn >= MgGameContext::NumTurns || playerIndex < 0 || playerIndex > 1)
        _badTurn = turn;
}

void MgTableChecker::_onResult(const void*, MgGameResultTypes, int, const MgPlayer&, int) {
    // A second Result without a deal in between ends up here too, since the first one cleared
    // _gameRunning.
    if (!_gameRunning) _report("Result", "Result without a game running");
    _resulted = true;
    _gameRunning = false;
}

// Lets _checkCredits accept a change in the credits' sum during this call.
void MgTableChecker::_onLevelUp(const void*, int) {
    _leveledUp = true;
}

// _credits and _initAmount still hold the values of the last check here. With 400 credits then, an
// initial amount of 1000 and 1000 on the meter now, the step of 600 counts as a refill; had the
// balance been 1000 already, there would be nothing to excuse.
void MgTableChecker::_onSyncCredits(const void*, float delay) {
    // A refill after a watched advertisement restores the credits the lost game was dealt with.
    if (delay == 0.0f && _meter.Credits() == _initAmount && _credits != _initAmount)
        _refilled = true;
}

void MgTableChecker::_report(const char* call, std::string what) {
    ++_numViolations;
    // The total goes on counting past NumKept, so NumViolations() can exceed the size of the kept
    // list.
    if (_violations.size() >= NumKept) return;
    Violation v;
    v.seed = _seed;
    // With three games dealt this is game 2; before the first deal it stays 0 instead of going
    // negative.
    v.game = _games > 0 ? _games - 1 : 0;
    // When the driver has not told how many games it asked for, the games dealt so far stand in:
    // game 2 gives 3.
    v.gamesAsked = _gamesAsked >= 0 ? _gamesAsked : v.game + 1;
    v.turn = _context.Turn();
    v.call = call;
    v.what = std::move(what);
    _violations.push_back(std::move(v));
}

void MgTableChecker::AfterCall(const char* call) {
    ++_numChecks;
    // Compared with the total at the last check, so a rise of 3 within one call still gives a
    // single report.
    const int ignored = _context.NumIgnoredCalls();
    if (ignored != _ignoredCalls) _report(call, "the engine ignored the call");
    _ignoredCalls = ignored;
    if (const std::int64_t parted = _game.NumMirrorViolations(); parted != _mirrorViolations) {
        _report(call, "the lists part from the rules kernel: " + _game.LastMirrorViolation());
        _mirrorViolations = parted;
    }

    // Scoring a seat whose piles hold no valid card would read out of bounds.
    if (_everDealt && _checkCards(call)) {
        // A card that is nowhere is reported by _checkCards but does not make it return false, so
        // the floor and the scores are still examined then.
        _checkFloor(call);
        _checkScores(call);
    }
    _checkCredits(call);
    _checkGame(call);

    // Cleared after the checks that read them, so that what this call emitted cannot excuse or
    // accuse the next one.
    _dealt = _resulted = _leveledUp = _refilled = false;
    _badTurn = -1;
    // Kept from the end of this call, because _onSyncCredits needs the amount as it stood before
    // the call in which it is raised.
    _initAmount = _context.InitAmount();
}

// Enters the cards of one pile into _places, where 0 means not seen yet. It stops at the first
// card it refuses and leaves that card and the pile in _badCard and _badWhere; the cards behind it
// stay unmarked.
bool MgTableChecker::_mark(const int* cards, std::size_t n, int where) {
    // Plain loops over raw arrays: this runs after every engine call, also in unoptimised
    // sanitizer builds.
    for (std::size_t i = 0; i < n; ++i) {
        const int card = cards[i];
        // The range test must come first, as it guards the index into _places.
        if (card < 0 || card >= MgCardAttribs::NumCards || _places[card] != 0 ||
            (card >= NumDeckCards && (where - InSeat) % SeatStride != Hand)) {
            // _places[card] is left as it was, which lets _checkCards tell a card found twice from
            // the other refusals.
            _badCard = card;
            _badWhere = where;
            return false;
        }
        _places[card] = where;
    }
    return true;
}

bool MgTableChecker::_checkCards(const char* call) {
    // Places left from the previous check would make every card look like a duplicate.
    std::fill(std::begin(_places), std::end(_places), 0);
    const auto deck = _context.Deck();
    bool good = _mark(deck.data(), deck.size(), InDeck);
    const auto mark = [&](const std::vector<int>& cards, int where) {
        // After one refusal the remaining piles are skipped, so _badCard and _badWhere keep
        // describing the first one.
        if (good) good = _mark(cards.data(), cards.size(), where);
    };
    const auto& badaks = _context.Badaks();
    for (std::size_t pile = 0; pile < badaks.size(); ++pile)
        mark(badaks[pile], InFloor + static_cast<int>(pile));
    for (int seat = 0; seat < 2; ++seat) {
        const MgHand& hand = _context.Player(seat).Hand();
        const int base = InSeat + seat * SeatStride;
        mark(hand.Hands, base + Hand);
        mark(hand.Gwangs, base + Gwangs);
        mark(hand.Mungs, base + Mungs);
        mark(hand.Tees, base + Tees);
        mark(hand.Pees, base + Pees);
    }

    // Means something only when good is false; otherwise it is left over from an earlier refusal
    // or still 0.
    const int bad = _badCard;
    if (!good && (bad < 0 || bad >= MgCardAttribs::NumCards)) {
        _report(call, "card " + std::to_string(bad) + " in " + placeName(_badWhere));
    } else if (!good && _places[bad] != 0) {
        // _places holds where the card was met first, _badWhere where it turned up again.
        _report(call, "card " + std::to_string(bad) + " in " + placeName(_places[bad]) +
                          " and in " + placeName(_badWhere));
    } else if (!good) {
        // A card within range and not yet placed can have been refused only by the placeholder
        // test.
        _report(call, "placeholder " + std::to_string(bad) + " in " + placeName(_badWhere));
    } else {
        // Reached only when all piles were marked, since a refusal leaves later cards unmarked and
        // they would wrongly seem lost. Placeholders may be absent, so the loop ends at
        // NumDeckCards, and the first gap is enough for a report.
        for (int card = 0; card < NumDeckCards; ++card) {
            if (_places[card] == 0) {
                _report(call, "card " + std::to_string(card) + " is nowhere");
                break;
            }
        }
    }
    return good;
}

// Requires that _checkCards has passed, so that the card numbers are valid. It stops at its first
// finding, giving at most one report for each call.
void MgTableChecker::_checkFloor(const char* call) {
    const auto& badaks = _context.Badaks();
    if (static_cast<int>(badaks.size()) != MgGameContext::NumBadaks) {
        _report(call, "the floor has " + std::to_string(badaks.size()) + " piles");
        return;
    }
    std::array<int, 12> pileOfMonth;
    // -1 stands for a month not met yet, as 0 is a valid pile.
    pileOfMonth.fill(-1);
    for (int pile = 0; pile < MgGameContext::NumBadaks; ++pile) {
        int month = -1;
        for (int card : badaks[pile]) {
            if (card >= MgCardAttribs::NumMonthCards) continue;  // a bonus card lies on any pile
            // Four cards in a row share a month, counted from 0: card 37 gives 37 / 4 = 9, which
            // the report below prints as month 10.
            if (month < 0) month = card / 4;
            if (card / 4 != month) {
                _report(call, "floor pile " + std::to_string(pile) +
                                  " mixes months: " + cards(badaks[pile]));
                return;
            }
        }
        // An empty pile, or one with nothing but bonus cards, claims no month, and -1 must not
        // reach the index below.
        if (month < 0) continue;
        if (pileOfMonth[month] >= 0) {
            _report(call, "month " + std::to_string(month + 1) + " lies in floor piles " +
                              std::to_string(pileOfMonth[month]) + " and " + std::to_string(pile));
            return;
        }
        pileOfMonth[month] = pile;
    }
}

// Holds each seat's live score against one worked out from its cards on a copy. The comparison
// runs even when the cards have not changed, so a live score that moves by itself is noticed too.
void MgTableChecker::_checkScores(const char* call) {
    for (int seat = 0; seat < 2; ++seat) {
        const MgPlayer& live = _context.Player(seat);
        MgPlayer& fresh = _fresh[seat];
        // Scoring is a function of these; while they stay as they were, the last fresh score
        // still stands and need not be worked out again.
        const MgHand& a = live.Hand();
        const MgHand& b = fresh.Hand();
        const bool sameCards = _freshValid[seat] && a.Gwangs == b.Gwangs && a.Mungs == b.Mungs &&
                               a.Tees == b.Tees && a.Pees == b.Pees &&
                               live.NumGoes() == fresh.NumGoes() && live.Waves() == fresh.Waves() &&
                               live.NumBombs() == fresh.NumBombs() &&
                               live.IsChongtongFinished() == fresh.IsChongtongFinished() &&
                               live.Displayed() == fresh.Displayed();
        if (!sameCards) {
            // The copy takes over the piles, goes, waves, bombs and displayed combinations that
            // the next call compares to decide whether this score still stands.
            fresh = live;
            const MgKernelScore score =
                MgPileScore::Of(live.Hand(), {static_cast<int>(live.Waves().size()), live.NumGoes(),
                                              live.NumBombs(), live.IsChongtongFinished()});
            fresh.TakeScore(score);
            // A combination reached and not yet announced is to be announced.
            for (int type = 0; type < static_cast<int>(MgConst::PaytableTypes::Max); ++type) {
                const auto paytable = static_cast<MgConst::PaytableTypes>(type);
                // Bit number type of reached stands for that paytable entry: a value of 5 has bits
                // 0 and 2 set and so names types 0 and 2.
                if ((score.reached >> type) & 1 && !fresh.Displayed().Contains(paytable))
                    fresh.Displays().Add(paytable);
            }
            _freshValid[seat] = true;
        }
        const bool same =
            fresh.NumGwangs() == live.NumGwangs() && fresh.NumMungs() == live.NumMungs() &&
            fresh.NumTees() == live.NumTees() && fresh.NumPees() == live.NumPees() &&
            fresh.MungDouble() == live.MungDouble() && fresh.BasicScore() == live.BasicScore() &&
            fresh.Score() == live.Score() && fresh.FinalScore() == live.FinalScore() &&
            fresh.FactorGo() == live.FactorGo() && fresh.FactorWave() == live.FactorWave() &&
            fresh.FactorBomb() == live.FactorBomb() && fresh.FactorMung() == live.FactorMung() &&
            fresh.ScoreDetails() == live.ScoreDetails() &&
            fresh.ScoreXDetails() == live.ScoreXDetails() &&
            // The set has only a mutable accessor; it is read here, never changed.
            fresh.Displays() == const_cast<MgPlayer&>(live).Displays();
        // The text gives just points and pees, though the mismatch may lie in another of the
        // values above; both halves can then show the same numbers.
        if (!same) {
            _report(call, "seat " + std::to_string(seat) +
                              "'s score is stale: " + std::to_string(live.Score()) + " points, " +
                              std::to_string(live.NumPees()) + " pees, where its cards give " +
                              std::to_string(fresh.Score()) + " points, " +
                              std::to_string(fresh.NumPees()) + " pees");
            // Worked out afresh next time, so that one fault is reported once.
            _freshValid[seat] = false;
            // Seat 1 is not examined in this call once seat 0 has failed.
            return;
        }
    }
}

// The sum of both balances must stay the same: user 1000 to 900 and computer 500 to 600 gives -100
// + 100 = 0, while the same loss with the computer still at 500 gives -100 and a report.
void MgTableChecker::_checkCredits(const char* call) {
    const std::int64_t credits = _meter.Credits();
    const std::int64_t comCredits = _meter.ComCredits();
    if (credits < 0 || comCredits < 0)
        _report(call, "credits below zero: " + std::to_string(credits) + " and " +
                          std::to_string(comCredits));
    const std::int64_t moved = (credits - _credits) + (comCredits - _comCredits);
    // The string_view compares the characters of the name, not the pointers. In such a call a
    // change of whatever size is accepted.
    const bool minted = std::string_view(call) == "ClickBankruptcy" || _leveledUp || _refilled;
    if (moved != 0 && !minted)
        _report(call, "credits changed by " + std::to_string(moved) +
                          " without a refill or level-up (user " + std::to_string(_credits) +
                          " -> " + std::to_string(credits) + ", computer " +
                          std::to_string(_comCredits) + " -> " + std::to_string(comCredits) + ")");
    // Moved on even after a violation, so that one wrong step is not reported again at the next
    // call.
    _credits = credits;
    _comCredits = comCredits;
}

void MgTableChecker::_checkGame(const char* call) {
    if (_badTurn >= 0) _report(call, "a turn started as turn " + std::to_string(_badTurn));
    // Between games the turn is not judged; while one runs, the last valid turn is NumTurns - 1.
    if (_gameRunning && (_context.Turn() < 0 || _context.Turn() >= MgGameContext::NumTurns))
        _report(call, "the game is at turn " + std::to_string(_context.Turn()));
    // Judged once the call is over rather than inside _onResult, by the state the call leaves
    // behind.
    if (_resulted && _context.GameStarted()) _report(call, "Result while the game still runs");
}

void MgTableChecker::Finish() {
    // With 100 games asked for, a running game 101 is let pass, but a running game 100 is
    // reported. A negative _gamesAsked means that no number was told.
    const bool asked = _gamesAsked < 0 || _games <= _gamesAsked;
    if (_gameRunning && asked) _report("Finish", "the last game never reached Result");
}
