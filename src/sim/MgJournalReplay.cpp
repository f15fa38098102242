/*
 * Replays a recorded game by letting the engine's events and a queue of steps drive each other.
 * Play deals the recorded game anew, while PlayOn joins one that already waits for seat 0. Both
 * bind the event handlers and hand over to _runQueue, which runs steps one at a time. A step calls
 * the engine, and the events that follow queue further steps. Seat 0's choices are read through
 * one cursor, _next, and the first _stopAt settles the outcome and ends the loop.
 */
#include "sim/MgJournalReplay.h"

#include <cstring>

#include "core/MgRandom.h"
#include "engine/MgAutoPlayer.h"
#include "engine/MgCardAttribs.h"
#include "engine/MgGameContext.h"
#include "events/MgGameEvent.h"

namespace {

using E = MgGameEvent;
using Types = MgGameRecord::DecisionTypes;

template <auto Method, typename Event>
void bind(Event& event, MgJournalReplay* replay, bool on) {
    auto handler = Event::Delegator::template Bind<Method>(replay);
    if (on)
        event += handler;
    else
        event -= handler;
}

// False for any card outside the bonus range, and also while the attribute table has no instance;
// the flip counts then include no extra flips.
bool isBonus(int card) {
    return card >= MgCardAttribs::NumMonthCards && card < MgCardAttribs::NumCards &&
           MgCardAttribs::Instance != nullptr &&
           MgCardAttribs::Instance->HasAttrib(card, MgCardAttribs::Types::Bonus);
}

// A game takes a few hundred steps; more means it went round in circles.
constexpr int kMaxSteps = 4000;

}  // namespace

MgJournalReplay::MgJournalReplay(MgGameContext& context, MgAutoPlayer& computer)
    : _context(context), _computer(computer) {
    _lookAhead.reserve(8);
}

MgJournalReplay::~MgJournalReplay() = default;

const char* MgJournalReplay::Name(StopTypes stop) {
    switch (stop) {
        case StopTypes::Finished:
            return "finished";
        case StopTypes::MyTurn:
            return "the user's turn";
        case StopTypes::GoStop:
            return "go or stop";
        case StopTypes::Mung2Pee:
            return "the month-9 animal";
        case StopTypes::Shake:
            return "a shake";
        case StopTypes::FloorCard:
            return "a floor card";
        case StopTypes::Mismatch:
            return "a mismatch";
        case StopTypes::Stalled:
            return "a stall";
    }
    return "?";
}

// Counts seat 0's answers ahead of its last HandCard. For seat 0 answers HandCard, Go, HandCard,
// FloorCard the result is 2, and given to Play as maxUserDecisions it stops the replay where that
// second hand card is due.
int MgJournalReplay::UserDecisionsBeforeLastTurn(const MgGameRecord& record) {
    int user = 0;
    int beforeLast = 0;
    for (const auto& d : record.decisions) {
        if (d.seat != 0) continue;
        if (d.type == Types::HandCard) beforeLast = user;
        ++user;
    }
    return beforeLast;
}

void MgJournalReplay::_bindAll(bool on) {
    using R = MgJournalReplay;
    bind<&R::_onNewGame>(E::NewGame, this, on);
    bind<&R::_onPickCard>(E::PickCard, this, on);
    bind<&R::_onTurnStarted>(E::TurnStarted, this, on);
    bind<&R::_onSelectCard>(E::SelectCard, this, on);
    bind<&R::_onChooseWave>(E::ChooseWave, this, on);
    bind<&R::_onShowWave>(E::ShowWave, this, on);
    bind<&R::_onChooseChongtong>(E::ChooseChongtong, this, on);
    bind<&R::_onSelectMung2Pee>(E::SelectMung2Pee, this, on);
    bind<&R::_onSelectGoStop>(E::SelectGoStop, this, on);
    bind<&R::_onDisplayInfoGoStop>(E::DisplayInfoGoStop, this, on);
    bind<&R::_onResult>(E::Result, this, on);
}

MgJournalReplay::Outcome MgJournalReplay::Play(const MgGameRecord& record, int maxUserDecisions) {
    _record = &record;
    _next = 0;
    _maxUser = maxUserDecisions;
    _outcome = Outcome{};
    _stopped = false;
    _queue.clear();
    if (_context.GameStarted()) {
        _stopAt(StopTypes::Mismatch, "a game is running already");
        return _outcome;
    }
    _computer.SetLevel(static_cast<MgOpponentLevels>(record.opponentLevel));
    // The carried-in state and the random state must both be in place before NewGame, or the deal
    // would not be the recorded one.
    _context.SetCarryOver(record.first, record.numNagaries, record.numPlays, record.eventNTimes);
    MgRandomStream state{};
    // Copies as many bytes as the stream's state holds, so record.shuffle must be at least that
    // large.
    std::memcpy(state.s, record.shuffle.data(), sizeof state.s);
    MgRandom::RestoreState(state);

    // Bound before NewGame because its event queues the first step; with nothing queued the replay
    // would end as Stalled.
    _bindAll(true);
    _context.NewGame();
    // After a stop here _runQueue runs no step, but it still has to be called to unbind the
    // handlers.
    if (!_context.GameStarted()) _stopAt(StopTypes::Mismatch, "the game was not dealt");
    _runQueue();
    return _outcome;
}

MgJournalReplay::Outcome MgJournalReplay::PlayOn(const MgGameRecord& record, int userDecisions) {
    _record = &record;
    _maxUser = -1;
    _outcome = Outcome{};
    _stopped = false;
    _queue.clear();
    // Past the answers given already: the user's, and the computer's before the next one.
    _next = 0;
    // With seats 0, 1, 1, 0, 1 and userDecisions 2 the cursor ends at index 4. Level changes
    // passed over here are not applied, unlike in _answer, and PlayOn sets no level itself, so the
    // computer must already have the right one.
    for (int user = 0; _next < record.decisions.size() && user < userDecisions; ++_next)
        if (record.decisions[_next].seat == 0) ++user;
    // Counting starts from the answers already given, so the outcome's total covers the whole
    // record and not just this stretch.
    _outcome.userDecisions = userDecisions;
    if (!_context.GameStarted() || _context.State() != MgGameContext::StateTypes::MyTurn) {
        _stopAt(StopTypes::Mismatch, "the game does not wait for the user's card");
        return _outcome;
    }
    _bindAll(true);
    // The turn began before the handlers were bound, so no TurnStarted event will queue this step.
    _queue.push_back({Step::UserPick});
    _runQueue();
    return _outcome;
}

void MgJournalReplay::_runQueue() {
    for (int steps = 0; !_stopped; ++steps) {
        if (_queue.empty() || steps >= kMaxSteps) {
            _stopAt(StopTypes::Stalled, "the game had nothing left to do");
            break;
        }
        // Copied out before the pop destroys it; running the step may append to the queue.
        const Action action = _queue.front();
        _queue.pop_front();
        _run(action);
    }
    // Reached on every kind of stop, so no handler outlives the run, and the pointer to the
    // caller's record is dropped with them.
    _bindAll(false);
    _queue.clear();
    _record = nullptr;
}

// Only the first stop counts; later ones are ignored. It merely sets a flag, so a step in progress
// runs on until it returns by itself.
void MgJournalReplay::_stopAt(StopTypes stop, std::string why) {
    if (_stopped) return;
    _stopped = true;
    _outcome.stop = stop;
    _outcome.why = std::move(why);
}

// The pointer returned leads into the caller's record, which must therefore not change during the
// replay. On a mismatch neither the cursor nor the count moves.
const MgGameRecord::Decision* MgJournalReplay::_answer(StopTypes asking,
                                                       std::initializer_list<Types> kinds) {
    const auto& decisions = _record->decisions;
    // The computer's decisions are its own again; a change of its level applies from here.
    while (_next < decisions.size() && decisions[_next].seat != 0) {
        if (decisions[_next].type == Types::Level)
            _computer.SetLevel(static_cast<MgOpponentLevels>(decisions[_next].card));
        ++_next;
    }
    // Checked after the computer's entries are passed, so a level change just before the stopping
    // point still takes effect. A limit of 0 stops at the first question; a negative one means no
    // limit.
    if (_next >= decisions.size() || (_maxUser >= 0 && _outcome.userDecisions >= _maxUser)) {
        _stopAt(asking);
        return nullptr;
    }
    const auto& d = decisions[_next];
    for (const Types kind : kinds)
        if (d.type == kind) {
            ++_next;
            ++_outcome.userDecisions;
            return &d;
        }
    _stopAt(StopTypes::Mismatch, std::string("the record answers ") +
                                     std::to_string(static_cast<int>(d.type)) + " to " +
                                     Name(asking));
    return nullptr;
}

void MgJournalReplay::_run(const Action& action) {
    switch (action.step) {
        case Step::Deal:
            return _deal();
        case Step::Turn:
            return _turn(action.a != 0);
        case Step::UserPick: {
            // Steps queued earlier may have moved the game on. Checking before _answer keeps such
            // a stale pick from using up a recorded answer.
            if (_context.State() != MgGameContext::StateTypes::MyTurn) return;
            const auto* d = _answer(StopTypes::MyTurn, {Types::HandCard});
            if (d == nullptr) return;
            _context.PickCard(d->card);
            // A refused card is recognised by the state: the game still waits for the same turn.
            if (_context.State() == MgGameContext::StateTypes::MyTurn)
                _stopAt(StopTypes::Mismatch, "the record's hand card is not in the hand");
            return;
        }
        case Step::WaveAnswer: {
            const auto* d = _answer(StopTypes::Shake, {Types::ShakeYes, Types::ShakeNo});
            if (d == nullptr) return;
            const bool yes = d->type == Types::ShakeYes;
            _context.Wave(action.a, yes);
            // After a yes the card is not played here; the WavePlay step queued by ShowWave does
            // that.
            if (!yes) _context.PickCard(action.a);
            return;
        }
        case Step::WavePlay:
            return _context.PickCard(action.a);
        case Step::ChongtongAnswer: {
            // The question stays open while the computer's first turn plays; a record that
            // has not answered it yet leaves it open.
            if (_maxUser >= 0 && _outcome.userDecisions >= _maxUser) return;
            const auto& decisions = _record->decisions;
            // Looks ahead with a copy of the cursor, so that leaving the question open consumes
            // nothing and applies no level change.
            std::size_t at = _next;
            while (at < decisions.size() && decisions[at].seat != 0)
                ++at;
            if (at >= decisions.size()) return;
            if (decisions[at].type != Types::ChongtongYes &&
                decisions[at].type != Types::ChongtongNo)
                return;
            // The checks above have covered the limit, the end of the record and the kind, so this
            // call cannot stop the replay. A no is consumed without any engine call.
            const auto* d = _answer(StopTypes::MyTurn, {Types::ChongtongYes, Types::ChongtongNo});
            if (d != nullptr && d->type == Types::ChongtongYes) _context.ChongtongFinish();
            return;
        }
        case Step::Mung2PeeAnswer: {
            const auto* d = _answer(StopTypes::Mung2Pee, {Types::DoublePeeYes, Types::DoublePeeNo});
            if (d != nullptr) _context.Mung2Pee(d->type == Types::DoublePeeYes);
            return;
        }
        case Step::GoStopAnswer: {
            const auto* d = _answer(StopTypes::GoStop, {Types::Go, Types::Stop});
            if (d == nullptr) return;
            if (d->type == Types::Go)
                _context.Go();
            else
                _context.Stop();
            return;
        }
        case Step::GoStopFinished:
            return _context.GoOrStopFinished();
    }
}

void MgJournalReplay::_deal() {
    const int taken = _context.TakeBadakBonusPee();
    if (taken > 0) {
        // One flip per bonus card taken, and one more for every bonus card a flip meets.
        _context.TopCards(taken + 3, _lookAhead);
        // The number of flips is settled before the first one, since flipping changes the top of
        // the stack. With one card taken, a bonus card on top and a plain one below, flips grows
        // from 1 to 2 and the plain card ends the count.
        int flips = taken;
        for (int a = 0; a < flips && a < static_cast<int>(_lookAhead.size()); ++a)
            if (isBonus(_lookAhead[static_cast<std::size_t>(a)])) ++flips;
        for (int i = 0; i < flips; ++i)
            _context.OpenTopCard(false);
    }
    // Comes before StateFinished so that a question raised here is queued ahead of the first
    // turn's steps.
    _context.CheckChongtong();
    _context.StateFinished(MgGameContext::StateTypes::NewGame);
}

// Plays the table's part of a turn after a hand card. A normal turn flips through the bonus cards
// on top to the first plain one: bonus, bonus, plain makes three flips. A bonus turn flips once
// and hands back through TurnReturned, skipping the closing checks.
void MgJournalReplay::_turn(bool bonus) {
    int bonusOnTop = 0;
    if (!bonus) {
        _context.TopCards(3, _lookAhead);
        for (int card : _lookAhead) {
            if (!isBonus(card)) break;
            ++bonusOnTop;
        }
    }
    for (int i = 0; i <= bonusOnTop; ++i)
        _context.OpenTopCard(bonus);
    // The choices between two floor cards, one after the other.
    while (_context.CheckSelect()) {
        const auto* d = _answer(StopTypes::FloorCard, {Types::FloorCard});
        // Leaving here abandons the turn midway, before any cards are taken, so the context does
        // not stand at a turn boundary.
        if (d == nullptr) return;
        if (d->card != _selectL && d->card != _selectR) {
            _stopAt(StopTypes::Mismatch, "the record's floor card is not one of the two");
            return;
        }
        _context.SelectCard(d->card);
    }
    _context.TakeCards();
    if (bonus) return _context.TurnReturned();
    _context.CheckBisang();
    _context.CheckSseul();
    _context.CurrentPaytable();
    _context.TurnFinished();
}

// Like most handlers below, this only queues a step, so the engine call that raised the event
// returns before the next one is made.
void MgJournalReplay::_onNewGame(const void*, int, Cards, Cards, Cards, Cards, Cards, Cards) {
    _queue.push_back({Step::Deal});
}

void MgJournalReplay::_onPickCard(const void*, Cards, bool bonus, bool, MgConst::DisplayInfoTypes) {
    _queue.push_back({Step::Turn, bonus ? 1 : 0});
}

// Seat 1 needs no step here: the computer picks its own card, and the resulting PickCard event
// queues the turn.
void MgJournalReplay::_onTurnStarted(const void*, int seat, int) {
    if (seat == 0) _queue.push_back({Step::UserPick});
}

// Stored instead of queued, because _turn needs the pair at once, within the same step, to check
// the recorded choice.
void MgJournalReplay::_onSelectCard(const void*, int l, int r) {
    _selectL = l;
    _selectR = r;
}

void MgJournalReplay::_onChooseWave(const void*, int index, Cards) {
    _queue.push_back({Step::WaveAnswer, index});
}

void MgJournalReplay::_onShowWave(const void*, int index, Cards) {
    _queue.push_back({Step::WavePlay, index});
}

void MgJournalReplay::_onChooseChongtong(const void*, int) {
    _queue.push_back({Step::ChongtongAnswer});
}

void MgJournalReplay::_onSelectMung2Pee(const void*, int) {
    _queue.push_back({Step::Mung2PeeAnswer});
}

void MgJournalReplay::_onSelectGoStop(const void*, int, std::int64_t, bool) {
    _queue.push_back({Step::GoStopAnswer});
}

void MgJournalReplay::_onDisplayInfoGoStop(const void*, int) {
    _queue.push_back({Step::GoStopFinished});
}

// Steps still waiting in the queue are discarded once the result is in.
void MgJournalReplay::_onResult(const void*, MgGameResultTypes, int, const MgPlayer&, int) {
    _stopAt(StopTypes::Finished);
}
