/*
 * Plays whole games without a screen by doing what the views would do. Engine events arrive at the
 * handlers at the end, which put a step in a small ring queue; _playGame takes the steps out one
 * by one, and _run answers each with the next engine calls, asking the policy where a player would
 * choose. Those calls raise further events, and so the game moves on until _gameAnswered is set by
 * the result dialog or by the end of a duel. Calls are reported to _called after they return, in
 * the order they were made.
 */
#include "sim/MgHeadlessTable.h"

#include <algorithm>

#include "events/MgGameEvent.h"
#include "progress/MgRecovery.h"

namespace {

using E = MgGameEvent;
using D = MgConst::DisplayInfoTypes;
using W = MgConst::WindowInfoTypes;

bool isBonus(int card) {
    return MgCardAttribs::Instance->HasAttrib(card, MgCardAttribs::Types::Bonus);
}

// Subscribes or unsubscribes one handler of the table to one catalogue event.
template <auto Method, typename Event>
void bind(Event& event, MgHeadlessTable* table, bool on) {
    // The handler is built anew from the method and the table in both directions, so no handle has
    // to be kept between subscribing and unsubscribing.
    auto handler = Event::Delegator::template Bind<Method>(table);
    if (on)
        event += handler;
    else
        event -= handler;
}

// Steps a game may take at most before the table calls it a stall: a game has 20 turns, each
// a few steps, plus the gate's detours and the duels.
constexpr int kMaxStepsPerGame = 4000;

// A flip's answer in one word: the card, its labels and the count of cards to take.
std::int64_t packFlip(const MgGameContext::OpenTopCardInfo& info) {
    // One byte each for the card, the display label and the window label, with the count above
    // them. Card 5, display 2, window 1 and 3 takes give 5 + 512 + 65536 + 50331648 = 50397701.
    // The mask turns a card of -1 into 255; without it the sign would set all the higher bits and
    // hide the other fields.
    return static_cast<std::int64_t>(info.CardIndex & 0xff) |
           static_cast<std::int64_t>(info.DisplayInfo) << 8 |
           static_cast<std::int64_t>(info.WindowInfo) << 16 |
           static_cast<std::int64_t>(info.NumTakes) << 24;
}

}  // namespace

MgHeadlessTable::MgHeadlessTable() : MgHeadlessTable(Options{}) {}

// No store is used when records are off, even if the options name one; with records on, the
// caller's store is taken, or a memory store made here when there is none. Members are initialised
// in the order the class declares them, whatever the order written here, so _ownStore, _store and
// _engines must stay declared in this order.
MgHeadlessTable::MgHeadlessTable(Options options, MgTablePolicy* policy)
    : _ownStore(options.keepRecords && options.store == nullptr
                    ? std::make_unique<MgMemoryKeyValueStore>()
                    : nullptr),
      _store(!options.keepRecords   ? nullptr
             : _ownStore != nullptr ? _ownStore.get()
                                    : options.store),
      _engines(_store) {
    SetPolicy(policy);
    _lookAhead.reserve(8);
    _bindAll(true);
}

MgHeadlessTable::~MgHeadlessTable() {
    _bindAll(false);
}

// One list serves both the constructor and the destructor, so a handler added here is also
// removed. The events outlive the table, and a handler left on one would be called on a destroyed
// object.
void MgHeadlessTable::_bindAll(bool on) {
    using T = MgHeadlessTable;
    bind<&T::_onNewGame>(E::NewGame, this, on);
    bind<&T::_onPickCard>(E::PickCard, this, on);
    bind<&T::_onTurnStarted>(E::TurnStarted, this, on);
    bind<&T::_onSelectCard>(E::SelectCard, this, on);
    bind<&T::_onChooseWave>(E::ChooseWave, this, on);
    bind<&T::_onShowWave>(E::ShowWave, this, on);
    bind<&T::_onChooseChongtong>(E::ChooseChongtong, this, on);
    bind<&T::_onSelectMung2Pee>(E::SelectMung2Pee, this, on);
    bind<&T::_onSelectGoStop>(E::SelectGoStop, this, on);
    bind<&T::_onDisplayInfoGoStop>(E::DisplayInfoGoStop, this, on);
    bind<&T::_onResult>(E::Result, this, on);
    bind<&T::_onLevelUp>(E::LevelUp, this, on);
    bind<&T::_onBankruptcy>(E::Bankruptcy, this, on);
    bind<&T::_onDialogJackpot>(E::DialogJackpot, this, on);
    bind<&T::_onRequestReview>(E::RequestReview, this, on);
    bind<&T::_onAd>(E::Ad, this, on);
    bind<&T::_onSubGameNewGame>(E::SubGameNewGame, this, on);
    bind<&T::_onSubGameTurnStarted>(E::SubGameTurnStarted, this, on);
    bind<&T::_onSubGamePickCard>(E::SubGamePickCard, this, on);
    bind<&T::_onSubGameResult>(E::SubGameResult, this, on);
}

// Compares the count of failed saves before and after the game, so a game with several failures
// still adds just one to unsavedGames. Without a record keeper there is nothing to compare.
bool MgHeadlessTable::PlayGame() {
    const MgRecovery* recovery = Recovery();
    const std::int64_t failedSaves = recovery ? recovery->NumFailedSaves() : 0;
    const bool ended = _playGame();
    if (recovery && recovery->NumFailedSaves() != failedSaves) ++_tally.Counters().unsavedGames;
    return ended;
}

// Runs steps until the result is answered; true when the game came to its end, false when it
// stalled.
bool MgHeadlessTable::_playGame() {
    _gameAnswered = false;
    // The call that closes a game can already have queued the first steps of the next one. Only an
    // empty queue, as on the first game or after a stall, needs a NewGame of its own; a second
    // request on top of queued steps would disturb the game they belong to.
    if (_count == 0) _push(Step::NewGame);
    for (int steps = 0; !_gameAnswered; ++steps) {
        // With no step left and no answer given, nothing remains that could move the game on.
        // Emptying the queue also drops leftover steps after too long a game, so the next PlayGame
        // begins with a NewGame.
        if (_count == 0 || steps >= kMaxStepsPerGame) {
            ++_tally.Counters().stalls;
            _count = 0;
            return false;
        }
        // The step is copied and its slot released before it runs, because the events it raises
        // push into the same ring.
        const Action action = _queue[_head];
        _head = (_head + 1) % QueueSize;
        --_count;
        _run(action);
    }
    return true;
}

// Makes n attempts and counts those that ended: ten attempts with one stall return 9, and the
// stalled game is not made up for.
std::int64_t MgHeadlessTable::PlayGames(std::int64_t n) {
    std::int64_t played = 0;
    for (std::int64_t i = 0; i < n; ++i)
        if (PlayGame()) ++played;
    return played;
}

void MgHeadlessTable::_push(Step step, int a, int b) {
    if (_count == QueueSize) return;  // cannot happen: a report leaves a few steps at most
    // The free slot lies _count places after the head and wraps round. In a ring of 8 with the
    // head at 6 and three steps waiting, the new one goes to (6 + 3) % 8 = 1.
    _queue[(_head + _count) % QueueSize] = Action{step, a, b};
    ++_count;
}

void MgHeadlessTable::_run(const Action& action) {
    switch (action.step) {
        case Step::Deal:
            return _deal();
        case Step::Turn:
            return _turn(action.a != 0);
        case Step::UserPick:
            return _userPick();
        case Step::WaveAnswer: {
            // The shake question: yes shows the shake, whose display then plays the card; no
            // plays it at once.
            const bool yes = _policy->Shake(_context, action.a);
            _context.Wave(action.a, yes);
            _called("Wave", action.a, yes);
            if (!yes) {
                _context.PickCard(action.a);
                _called("PickCard", action.a);
            }
            return;
        }
        case Step::WavePlay:
            _context.PickCard(action.a);
            return _called("PickCard", action.a);
        case Step::ChongtongAnswer:
            // A refusal makes no engine call, so the game then goes on from whatever steps are
            // already queued.
            if (!_policy->FinishChongtong(_context, action.a)) return;
            _tally.ChongtongFinished();
            _context.ChongtongFinish();
            return _called("ChongtongFinish");
        case Step::Mung2PeeAnswer: {
            const bool yes = _policy->Mung2Pee(_context);
            _tally.Mung2PeeAnswered(yes);
            _context.Mung2Pee(yes);
            return _called("Mung2Pee", yes);
        }
        case Step::GoStopAnswer:
            // An action carries two ints, here the number of goes and the bankruptcy flag. The
            // expected amount does not travel through the queue, and the policy is given 0 for it.
            if (_policy->Go(_context, action.a, 0, action.b != 0)) {
                _context.Go();
                return _called("Go");
            }
            _context.Stop();
            return _called("Stop");
        case Step::GoStopFinished:
            _context.GoOrStopFinished();
            return _called("GoOrStopFinished");
        case Step::NewGame:
            _context.NewGame();
            return _called("NewGame");
        case Step::JackpotAnswer: {
            const bool accept = _policy->AcceptJackpot(_context);
            _context.ClickJackpot(accept);
            return _called("ClickJackpot", accept);
        }
        case Step::BankruptcyAnswer: {
            const bool watch = _policy->WatchBankruptcyAd(_context);
            _context.ClickBankruptcy(watch);
            return _called("ClickBankruptcy", watch);
        }
        case Step::ShowAd: {
            // The advertisement is either shown to its reward and closed, or not loaded yet;
            // either way the next game is asked for.
            const auto ad = static_cast<MgTablePolicy::AdTypes>(action.a);
            if (_policy->AdRewarded(ad)) {
                if (ad == MgTablePolicy::AdTypes::Jackpot) {
                    _context.JackpotRewarded();
                    _called("JackpotRewarded");
                } else if (ad == MgTablePolicy::AdTypes::Bankruptcy) {
                    _context.BankruptcyRewarded();
                    _called("BankruptcyRewarded");
                }
            }
            _context.NewGame();
            return _called("NewGame");
        }
        case Step::ResultDialog:
            return _result();
        case Step::DuelDeal:
            _subGame.DrawFinished();
            return _called("SubGame.DrawFinished");
        case Step::DuelPick:
            return _duelPick();
        case Step::DuelOpen:
            return _duelOpen();
        case Step::DuelResult:
            return _duelResult(action.a);
    }
}

// Does the opening of a dealt game in a fixed order: the stage, the bonus cards on the floor with
// the flips that replace them, the chongtong check, and last the word that the NewGame state is
// finished.
void MgHeadlessTable::_deal() {
    const bool bigGame = _context.JackpotStage();
    _called("JackpotStage", 0, 0, bigGame);
    const int taken = _context.TakeBadakBonusPee();
    _called("TakeBadakBonusPee", 0, 0, taken);
    if (taken > 0) {
        // One flip per bonus card taken, and one more for every bonus card a flip meets.
        _context.TopCards(taken + 3, _lookAhead);
        _called("TopCards", taken + 3, 0, static_cast<std::int64_t>(_lookAhead.size()));
        // The limit grows while the loop runs, because a replacement card must be looked at as
        // well. With two cards taken and a bonus card second in the look-ahead, flips goes from 2
        // to 3, the third card is checked too, and three flips follow. The size test keeps the
        // index inside the list when it holds fewer cards than that.
        int flips = taken;
        for (int a = 0; a < flips && a < static_cast<int>(_lookAhead.size()); ++a)
            if (isBonus(_lookAhead[a])) ++flips;
        for (int i = 0; i < flips; ++i) {
            const MgGameContext::OpenTopCardInfo info = _context.OpenTopCard(false);
            _called("OpenTopCard", false, 0, packFlip(info), info.WValue);
        }
    }
    const bool chongtong = _context.CheckChongtong();
    _called("CheckChongtong", 0, 0, chongtong);
    _context.StateFinished(MgGameContext::StateTypes::NewGame);
    _called("StateFinished", static_cast<int>(MgGameContext::StateTypes::NewGame));
}

// Plays the deck's part of a turn: flip, choices, taking cards, then the closing checks. When the
// turn was raised for a bonus card, exactly one card is flipped, the checks are skipped and
// TurnReturned takes the place of TurnFinished.
void MgHeadlessTable::_turn(bool bonus) {
    int bonusOnTop = 0;
    if (!bonus) {
        _context.TopCards(3, _lookAhead);
        _called("TopCards", 3, 0, static_cast<std::int64_t>(_lookAhead.size()));
        // Counts just the bonus cards lying on top in an unbroken run, each of which costs one
        // more flip. Bonus, bonus, plain gives three flips; plain, bonus, plain gives one.
        for (int card : _lookAhead) {
            if (!isBonus(card)) break;
            ++bonusOnTop;
        }
    }
    MgGameContext::OpenTopCardInfo info;
    for (int i = 0; i <= bonusOnTop; ++i) {
        info = _context.OpenTopCard(bonus);
        _called("OpenTopCard", bonus, 0, packFlip(info), info.WValue);
    }
    // Each flip overwrites info, so the tally hears of the last one, not of the bonus cards
    // flipped before it.
    _tally.Flipped(info);

    // The choices between two floor cards, one dialog after the other.
    for (;;) {
        // CheckSelect raises SelectCard while it runs, and _onSelectCard has then filled _selectL
        // and _selectR by the time it returns true. The choice is therefore made here and not
        // through the queue, since TakeCards below must come after it.
        const bool asked = _context.CheckSelect();
        _called("CheckSelect", 0, 0, asked);
        if (!asked) break;
        int choice = _policy->ChooseFloorCard(_context, _selectL, _selectR);
        if (choice != _selectL && choice != _selectR) {
            // A policy's impossible answer must not wedge the table: the computer's rule answers.
            ++_tally.Counters().policyFaults;
            choice = _defaultPolicy.ChooseFloorCard(_context, _selectL, _selectR);
        }
        _context.SelectCard(choice);
        _called("SelectCard", choice);
    }
    const auto& taken = _context.TakeCards();
    _called("TakeCards", 0, 0, static_cast<std::int64_t>(taken.size()));

    if (bonus) {
        _context.TurnReturned();
        return _called("TurnReturned");
    }
    _context.CheckBisang();
    _called("CheckBisang");
    const bool sweep = _context.CheckSseul();
    if (sweep) _tally.Swept();
    _called("CheckSseul", 0, 0, sweep);
    // Folds the announced types into one word with a bit for each, so their order does not matter:
    // types 1 and 4 give 2 + 16 = 18. The shift is done in 64 bits, which leaves room for type
    // numbers past 31.
    std::int64_t announced = 0;
    for (MgConst::PaytableTypes type : _context.CurrentPaytable())
        announced |= std::int64_t{1} << static_cast<int>(type);
    _called("CurrentPaytable", 0, 0, announced);
    _context.TurnFinished();
    _called("TurnFinished");
}

void MgHeadlessTable::_userPick() {
    // The hand takes a tap only in the user's turn, as the card views do.
    if (_context.State() != MgGameContext::StateTypes::MyTurn) return;
    int card = _policy->ChooseHandCard(_context);
    const auto& hand = _context.Kernel().seats[0].hand;
    // Checked against the kernel's hand. The range test comes first, so that Find is asked only
    // about numbers from 0 to NumCards - 1; a policy's -1 ends here as a fault.
    if (card < 0 || card >= MgCardAttribs::NumCards || hand.Find(card) < 0) {
        ++_tally.Counters().policyFaults;
        card = _defaultPolicy.ChooseHandCard(_context);
    }
    _context.PickCard(card);
    _called("PickCard", card);
}

void MgHeadlessTable::_result() {
    // The deck's next card is shown face up; then the result dialog is answered.
    _context.TopCards(1, _lookAhead);
    _called("TopCards", 1, 0, static_cast<std::int64_t>(_lookAhead.size()));
    const std::int64_t stake = _context.DoubleUpStake();
    // The policy is asked only when there is something to stake. A duel that starts leaves
    // _gameAnswered unset, and _duelResult ends the game later; one that does not start falls
    // through to the next game.
    if (stake > 0 && _policy->DoubleUp(_context, stake)) {
        const bool started = _context.DoubleUp();
        _called("DoubleUp", 0, 0, started);
        if (started) {
            _tally.DoubleUpTaken();
            return;
        }
    }
    // _playGame stops after this step, so the steps raised by the NewGame below wait for the next
    // PlayGame.
    _gameAnswered = true;
    _context.NewGame();
    _called("NewGame");
}

// A card that is not on the duel's floor counts as a policy fault and is replaced by the default
// policy's random pick.
void MgHeadlessTable::_duelPick() {
    const auto& floor = _subGame.Badaks();
    int card = _policy->ChooseDuelCard(floor);
    if (std::find(floor.begin(), floor.end(), card) == floor.end()) {
        ++_tally.Counters().policyFaults;
        card = _defaultPolicy.ChooseDuelCard(floor);
    }
    _subGame.PickCard(card);
    _called("SubGame.PickCard", card);
}

// Nothing is shown between opening the card and asking for the result, so both calls are made in
// one step.
void MgHeadlessTable::_duelOpen() {
    _subGame.PickCardOpenFinished();
    _called("SubGame.PickCardOpenFinished");
    _subGame.ShowResult();
    _called("SubGame.ShowResult");
}

void MgHeadlessTable::_duelResult(int result) {
    const auto type = static_cast<MgSubGameResultTypes>(result);
    // A draw or either rematch keeps the game open, and _playGame carries on into the next round.
    // Those rounds count towards the same step limit as the game they belong to.
    const bool again = type == MgSubGameResultTypes::Draw ||
                       type == MgSubGameResultTypes::Rematch94 ||
                       type == MgSubGameResultTypes::RematchM94;
    // A duel that ends hands back to the main game, which asks for the next game.
    if (!again) _gameAnswered = true;
    _subGame.ClickResultOk();
    _called("SubGame.ClickResultOk");
}

// The handlers from here on only queue a step or store a value and make no engine call. An event
// is raised while an engine call is still running, and the answer has to wait until that call has
// returned and been reported.
void MgHeadlessTable::_onNewGame(const void*, int, const std::vector<int>&, const std::vector<int>&,
                                 const std::vector<int>&, const std::vector<int>&,
                                 const std::vector<int>&, const std::vector<int>&) {
    _push(Step::Deal);
}

void MgHeadlessTable::_onPickCard(const void*, const std::vector<int>&, bool bonus, bool,
                                  MgConst::DisplayInfoTypes) {
    _push(Step::Turn, bonus ? 1 : 0);
}

// Seat 0 alone is asked for a card; a turn of the other seat queues nothing.
void MgHeadlessTable::_onTurnStarted(const void*, int playerIndex, int) {
    if (playerIndex == 0) _push(Step::UserPick);
}

// Stored instead of queued, because _turn reads both cards straight after CheckSelect; each new
// question overwrites the pair.
void MgHeadlessTable::_onSelectCard(const void*, int l, int r) {
    _selectL = l;
    _selectR = r;
}

void MgHeadlessTable::_onChooseWave(const void*, int index, const std::vector<int>&) {
    _push(Step::WaveAnswer, index);
}

void MgHeadlessTable::_onShowWave(const void*, int index, const std::vector<int>&) {
    _push(Step::WavePlay, index);
}

void MgHeadlessTable::_onChooseChongtong(const void*, int cardIndex) {
    _push(Step::ChongtongAnswer, cardIndex);
}

void MgHeadlessTable::_onSelectMung2Pee(const void*, int) {
    _push(Step::Mung2PeeAnswer);
}

void MgHeadlessTable::_onSelectGoStop(const void*, int numGoes, std::int64_t, bool bankruptcy) {
    _push(Step::GoStopAnswer, numGoes, bankruptcy ? 1 : 0);
}

void MgHeadlessTable::_onDisplayInfoGoStop(const void*, int) {
    _push(Step::GoStopFinished);
}

void MgHeadlessTable::_onResult(const void*, MgGameResultTypes, int, const MgPlayer&, int) {
    _push(Step::ResultDialog);
}

void MgHeadlessTable::_onLevelUp(const void*, int) {
    _push(Step::NewGame);
}

void MgHeadlessTable::_onBankruptcy(const void*, std::int64_t, std::int64_t) {
    _push(Step::BankruptcyAnswer);
}

void MgHeadlessTable::_onDialogJackpot(const void*) {
    _push(Step::JackpotAnswer);
}

void MgHeadlessTable::_onRequestReview(const void*) {
    // The review dialogs end by asking for the next game.
    _push(Step::NewGame);
}

// A name other than the two tested here is taken as GameOver, for which ShowAd collects no reward
// even if the policy reports one.
void MgHeadlessTable::_onAd(const void*, const std::string& name, float) {
    auto ad = MgTablePolicy::AdTypes::GameOver;
    if (name == "jackpot")
        ad = MgTablePolicy::AdTypes::Jackpot;
    else if (name == "bankruptcy")
        ad = MgTablePolicy::AdTypes::Bankruptcy;
    _push(Step::ShowAd, static_cast<int>(ad));
}

// The four duel handlers pair each event with its answer: the deal with DrawFinished, the turn
// with a choice of card, the picked card with its opening, and the result with the dialog's OK.
void MgHeadlessTable::_onSubGameNewGame(const void*, const std::vector<int>&,
                                        const std::vector<int>&, const std::vector<int>&) {
    _push(Step::DuelDeal);
}

void MgHeadlessTable::_onSubGameTurnStarted(const void*) {
    _push(Step::DuelPick);
}

void MgHeadlessTable::_onSubGamePickCard(const void*, int) {
    _push(Step::DuelOpen);
}

// The result travels through the queue as an int and is cast back in _duelResult; the amount is
// not passed on.
void MgHeadlessTable::_onSubGameResult(const void*, MgSubGameResultTypes result, std::int64_t) {
    _push(Step::DuelResult, static_cast<int>(result));
}
