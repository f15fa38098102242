/*
 * Turns what the match engine reports into a record of the game being played and hands ended games
 * to the store. Calls arrive by name and show what was answered; events show what was asked, dealt
 * or displayed. For seat 0 an event mostly sets an asked flag, and the matching call clears it and
 * records the answer, while the computer's choices are read from what the engine shows or took.
 * _decide appends to _current and, unless quiet, writes it through. _onResult moves the record to
 * _pending, where it stays until Commit has stored it and the newest becomes _last.
 */
#include "progress/MgGameJournal.h"

#include <chrono>
#include <cstring>

#include "core/MgJournalStore.h"
#include "core/MgRandom.h"
#include "engine/MgCardMasks.h"
#include "engine/MgGameContext.h"
#include "progress/MgMeter.h"

namespace {

using E = MgGameEvent;
using D = MgConst::DisplayInfoTypes;
using Types = MgGameRecord::DecisionTypes;

// The delegator is built from the same method and journal for adding and for removing, so no
// handle has to be kept between the two.
template <auto Method, typename Event>
void bind(Event& event, MgGameJournal* journal, bool on) {
    auto handler = Event::Delegator::template Bind<Method>(journal);
    if (on)
        event += handler;
    else
        event -= handler;
}

std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool is(const char* name, const char* what) {
    return std::strcmp(name, what) == 0;
}

}  // namespace

MgGameJournal::MgGameJournal(MgJournalStore& store) : _store(store) {
    _lastId = _store.LastId();
    _pairs.reserve(12);
    _bytes.reserve(256);
    // Subscribed here directly: _listening starts out true, so SetListening(true) would return at
    // once without binding anything.
    MgEngineCalls::Called +=
        decltype(MgEngineCalls::Called)::Delegator::Bind<&MgGameJournal::_onCalled>(this);
    _bindAll(true);
    Instance = this;
}

// The events are static and outlive the journal, so its handlers must come off before it goes.
// Instance is cleared only if it still points here, which leaves a journal made later in place.
MgGameJournal::~MgGameJournal() {
    SetListening(false);
    if (Instance == this) Instance = nullptr;
}

void MgGameJournal::SetListening(bool listening) {
    // Without this check a second call with true would add every handler twice, and each decision
    // would be recorded twice.
    if (listening == _listening) return;
    _listening = listening;
    auto called = decltype(MgEngineCalls::Called)::Delegator::Bind<&MgGameJournal::_onCalled>(this);
    if (listening)
        MgEngineCalls::Called += called;
    else
        MgEngineCalls::Called -= called;
    _bindAll(listening);
}

// One list serves both directions, so an event added here is also removed. A handler bound
// anywhere else would stay attached after SetListening(false).
void MgGameJournal::_bindAll(bool on) {
    using J = MgGameJournal;
    bind<&J::_onNewGame>(E::NewGame, this, on);
    bind<&J::_onTurnStarted>(E::TurnStarted, this, on);
    bind<&J::_onPickCard>(E::PickCard, this, on);
    bind<&J::_onChooseWave>(E::ChooseWave, this, on);
    bind<&J::_onShowWave>(E::ShowWave, this, on);
    bind<&J::_onSelectGoStop>(E::SelectGoStop, this, on);
    bind<&J::_onSelectMung2Pee>(E::SelectMung2Pee, this, on);
    bind<&J::_onDisplayInfoGoStop>(E::DisplayInfoGoStop, this, on);
    bind<&J::_onSyncAllCards>(E::SyncAllCards, this, on);
    bind<&J::_onChooseChongtong>(E::ChooseChongtong, this, on);
    bind<&J::_onResult>(E::Result, this, on);
    bind<&J::_onSubGameNewGame>(E::SubGameNewGame, this, on);
    bind<&J::_onSubGameResult>(E::SubGameResult, this, on);
}

int MgGameJournal::_seat() const {
    return MgGameContext::Instance->CurrentPlayerIndex();
}

// Called once the replay has rebuilt _current, whose start time is that of the replay and not of
// the first deal. Nothing is written here; the corrected values reach the store with the next
// write of the game in progress.
void MgGameJournal::Resumed(const MgGameRecord& kept) {
    if (!_current) return;
    _current->started = kept.started;
    _current->hints = kept.hints;
}

void MgGameJournal::CountHint() {
    // A rehearsal leaves the count alone, while a merely quiet journal still counts and only skips
    // the write.
    if (!_current || _rehearsal) return;
    ++_current->hints;
    if (!_quiet) WriteInProgress();
}

// With no game there is nothing to write, which counts as success. A failure is returned each time
// but announced once a game, as _onNewGame clears the flag.
bool MgGameJournal::WriteInProgress() {
    if (!_current) return true;
    _current->Encode(_bytes);
    if (_store.SetInProgress(_bytes)) return true;
    if (!_inProgressFailed) {
        // Set before the event goes out, so that a handler that leads back here does not announce
        // the failure again.
        _inProgressFailed = true;
        InProgressFailed.Emit(this, _store.WriteError());
    }
    return false;
}

void MgGameJournal::_decide(int seat, DecisionTypes type, int card) {
    if (!_current) return;
    // Room is asked for two entries because a computer decision may bring a Level entry with it.
    // The pair goes in whole or not at all, so a level change is not left without the decision it
    // belongs to.
    auto& decisions = _current->decisions;
    // A damaged game could ask without end; the record keeps what a game can hold.
    if (decisions.size() + 2 > MgGameRecord::MaxDecisions) return;
    const MgGameContext* game = MgGameContext::Instance;
    if (seat == 1 && game != nullptr) {
        const int level = static_cast<int>(game->ComputerLevel());
        if (level != _level) {
            // The level goes in ahead of the decision it applied to, so reading the list in order
            // gives the level first. _onNewGame sets _level to the opponent's level at the deal,
            // so a game whose level does not change holds no such entry.
            decisions.push_back({1, Types::Level, level});
            _level = level;
        }
    }
    decisions.push_back({seat, type, card});
    if (!_quiet) WriteInProgress();
}

void MgGameJournal::_onCalled(const void* engine, const char* name, MgEngineCalls::Args args) {
    MgGameContext* game = MgGameContext::Instance;
    // Other engines may report through the same static event; only the calls of the current match
    // engine count.
    if (game == nullptr || engine != game) return;
    const auto& kernel = game->Kernel();
    // A game is asked for by these three; the shuffle draws first among what follows.
    if (is(name, "NewGame") || is(name, "ClickJackpot") || is(name, "ClickBankruptcy")) {
        // A request made while a game is running deals nothing new, so the state kept for that
        // game must not be overwritten. Otherwise _onNewGame copies _shuffle into the record.
        if (kernel.gameStarted) return;
        const MgRandomStream state = MgRandom::SaveState();
        std::memcpy(_shuffle.data(), state.s, sizeof state.s);
        return;
    }
    if (!_current || !kernel.gameStarted) return;
    const int seat = kernel.CurrentPlayerIndex();
    if (is(name, "PickCard")) {
        // The floor as the card is played: a later card joining one of its pairs of a month
        // makes the seat choose between the two.
        if (args.empty() ||
            kernel.seats[static_cast<std::size_t>(seat)].hand.Find(static_cast<int>(args[0])) < 0)
            return;
        _pairs.clear();
        for (const auto& pile : kernel.badaks)
            if (pile.size == 2 && pile[0] < MgCardAttribs::NumMonthCards &&
                pile[1] < MgCardAttribs::NumMonthCards)
                _pairs.push_back({pile[0], pile[1]});
        _sweptThisTurn = false;
    } else if (is(name, "Wave")) {
        // Only an answer to the open question counts, and it must name the card asked about or one
        // that Same treats as equal. The record takes _askedShake and not the argument, so it
        // matches the HandCard entry made by _onChooseWave.
        if (args.size() < 2 || _askedShake < 0 ||
            !MgCardAttribs::Same(static_cast<int>(args[0]), _askedShake))
            return;
        _decide(0, args[1] != 0 ? Types::ShakeYes : Types::ShakeNo, _askedShake);
        _askedShake = -1;
    } else if (is(name, "SelectCard")) {
        const auto& selects = kernel.currentSelects;
        // The user has a choice only with two floor cards on offer, and only one of those two is
        // accepted as the answer. The computer's choice is found in _takeCards instead.
        if (args.empty() || seat != 0 || selects.size < 2) return;
        const int card = static_cast<int>(args[0]);
        if (card != selects[0] && card != selects[1]) return;
        _decide(0, Types::FloorCard, card);
    } else if (is(name, "TakeCards")) {
        _takeCards();
    } else if (is(name, "CheckSseul")) {
        // The step takes the floor's last cards with a pee of the other seat, but not in the
        // seat's last turn.
        if (!_sweptThisTurn && kernel.usedPiles == 0 && kernel.turn / 2 != 9) {
            _sweptThisTurn = true;
            auto& plays = _current->plays[static_cast<std::size_t>(seat)];
            ++plays.sweeps;
            ++plays.steals;
        }
    } else if (is(name, "Mung2Pee")) {
        if (args.empty() || !_askedMung2Pee) return;
        _askedMung2Pee = false;
        _decide(0, args[0] != 0 ? Types::DoublePeeYes : Types::DoublePeeNo);
    } else if (is(name, "Go") || is(name, "Stop")) {
        if (!_askedGoStop) return;
        _askedGoStop = false;
        // Tells _onDisplayInfoGoStop that the coming display belongs to the user. Without it the
        // same choice would be recorded again as the computer's.
        _userGoStopShown = true;
        _decide(0, is(name, "Go") ? Types::Go : Types::Stop);
    } else if (is(name, "ChongtongFinish")) {
        // A call the rules would not accept leaves the question open, so that a later card can
        // still answer it with no.
        if (!_askedChongtong || !kernel.CanFinishChongtong()) return;
        _askedChongtong = false;
        _decide(0, Types::ChongtongYes);
    }
}

void MgGameJournal::_takeCards() {
    const MgGameContext& game = *MgGameContext::Instance;
    const auto& kernel = game.Kernel();
    const int seat = kernel.CurrentPlayerIndex();
    auto& plays = _current->plays[static_cast<std::size_t>(seat)];
    // Pees taken are added for both seats, as is the flipped card's display; the display of the
    // card played from the hand was counted in _onPickCard.
    plays.steals += kernel.currentNumTakePees;
    _countDisplay(seat, game.LastFlip().DisplayInfo);
    if (seat != 1) return;
    // The computer's choices between two floor cards are taken inside the rules; what it took
    // of a pair shows in the turn's takes.
    const auto& takes = kernel.currentTakes;
    for (const auto& pair : _pairs) {
        const bool a = takes.Find(pair[0]) >= 0;
        const bool b = takes.Find(pair[1]) >= 0;
        // Exactly one card of a pair taken means a choice was made: with pair {a, b} and only b in
        // the takes, b is recorded. Both taken, or neither, means there was nothing to choose.
        if (a != b) _decide(1, Types::FloorCard, a ? pair[0] : pair[1]);
    }
    // Emptied so that another TakeCards in the same turn does not record the same choice again.
    _pairs.clear();
}

void MgGameJournal::_countDisplay(int seat, D display) {
    auto& plays = _current->plays[static_cast<std::size_t>(seat)];
    switch (display) {
        case D::Bbuck:
            ++plays.bbucks;
            break;
        case D::Jjock:
            ++plays.jjocks;
            break;
        case D::Ddadak:
            ++plays.ddadaks;
            break;
        default:
            break;
    }
}

void MgGameJournal::_onNewGame(const void* sender, int first, Cards, Cards, Cards, Cards, Cards,
                               Cards) {
    const MgGameContext* game = MgGameContext::Instance;
    if (game == nullptr || sender != game) return;
    const MgMeter& meter = *MgMeter::Instance;
    MgGameRecord record;
    record.started = now();
    // The level at the deal is part of the start; later changes are recorded by _decide as entries
    // of their own.
    record.opponentLevel = static_cast<int>(game->ComputerLevel());
    record.level = meter.Level();
    record.stake = game->AmountScore();
    record.first = first;
    record.numNagaries = game->NumNagaries();
    record.numPlays = game->NumPlays();
    record.eventNTimes = game->EventNTimes();
    // The immediate payments of the game are made from here on.
    record.creditsBefore = meter.Credits();
    record.comCreditsBefore = meter.ComCredits();
    record.shuffle = _shuffle;
    record.decisions.reserve(64);
    // Replaces whatever game was in progress. The questions and marks below are reset with it, so
    // that an answer left open in the old game cannot be recorded in the new one.
    _current = std::move(record);
    _level = _current->opponentLevel;
    _askedShake = -1;
    _askedGoStop = _askedMung2Pee = _askedChongtong = _userGoStopShown = false;
    _shakenPlay = -1;
    _comMung2Pee = false;
    _pairs.clear();
    _inProgressFailed = false;
    if (!_quiet) WriteInProgress();
}

void MgGameJournal::_onTurnStarted(const void*, int, int) {
    _shakenPlay = -1;
}

void MgGameJournal::_onPickCard(const void* sender, Cards, bool, bool, D display) {
    const MgGameContext* game = MgGameContext::Instance;
    if (!_current || sender != game) return;
    const int seat = _seat();
    const int card = game->Kernel().currentPick;
    // Counted before the shaken card is sorted out below, since that card's play is no new
    // decision but its display still belongs in the figures.
    _countDisplay(seat, display);
    if (_shakenPlay >= 0 && card == _shakenPlay) {
        // The shaken card played after its shake was shown: decided already.
        _shakenPlay = -1;
        return;
    }
    // The no has to go in before the card, so that the entries stand in the order the choices were
    // made.
    if (seat == 0 && _askedChongtong) {
        // The first card played answers the chongtong question by not taking it.
        _askedChongtong = false;
        _decide(0, Types::ChongtongNo);
    }
    _decide(seat, Types::HandCard, card);
}

void MgGameJournal::_onChooseWave(const void* sender, int index, Cards) {
    if (!_current || sender != MgGameContext::Instance) return;
    if (_askedChongtong) {
        _askedChongtong = false;
        _decide(0, Types::ChongtongNo);
    }
    // The card is recorded as the question is asked and the yes or no follows from the Wave call.
    // _shakenPlay then keeps the PickCard event for this card from recording it a second time,
    // whichever answer was given.
    _decide(0, Types::HandCard, index);
    _askedShake = index;
    _shakenPlay = index;
}

void MgGameJournal::_onShowWave(const void* sender, int index, Cards) {
    if (!_current || sender != MgGameContext::Instance) return;
    // The computer is not asked through an event, so its card and its yes are both recorded here.
    // For seat 0 they are already in the list, and only the mark for the coming play is set.
    if (_seat() == 1) {
        _decide(1, Types::HandCard, index);
        _decide(1, Types::ShakeYes, index);
    }
    _shakenPlay = index;
}

void MgGameJournal::_onSelectGoStop(const void*, int, std::int64_t, bool) {
    _askedGoStop = true;
}

void MgGameJournal::_onSelectMung2Pee(const void*, int) {
    _askedMung2Pee = true;
}

void MgGameJournal::_onDisplayInfoGoStop(const void* sender, int n) {
    if (!_current || sender != MgGameContext::Instance) return;
    // The flag is used up by one display. A display without it is the computer's own choice, where
    // n above 0 is a go and 0 is a stop.
    if (_userGoStopShown) {
        _userGoStopShown = false;
    } else {
        _decide(1, n > 0 ? Types::Go : Types::Stop);
    }
    if (n > 0) ++_current->plays[static_cast<std::size_t>(_seat())].goes;
}

void MgGameJournal::_onSyncAllCards(const void* sender) {
    const MgGameContext* game = MgGameContext::Instance;
    // The confirmation stays set in the kernel while the table may be synced many times, so
    // _comMung2Pee lets it be recorded once a game.
    if (!_current || sender != game || _comMung2Pee) return;
    // The computer counts the month-9 animal as a double pee inside the rules; the table is
    // re-laid for it.
    if (_seat() == 1 && game->Kernel().seats[1].mung2PeeConfirmed) {
        _comMung2Pee = true;
        _decide(1, Types::DoublePeeYes);
    }
}

void MgGameJournal::_onChooseChongtong(const void* sender, int) {
    if (!_current || sender != MgGameContext::Instance) return;
    _askedChongtong = true;
}

void MgGameJournal::_onResult(const void* sender, MgGameResultTypes, int winner, const MgPlayer&,
                              int) {
    const MgGameContext* game = MgGameContext::Instance;
    if (!_current || sender != game) return;
    // A game that ends with the question still open was not finished by chongtong, so the no is
    // recorded while _current still takes decisions.
    if (_askedChongtong) {
        _askedChongtong = false;
        _decide(0, Types::ChongtongNo);
    }
    MgGameRecord& r = *_current;
    const auto& kernel = game->Kernel();
    r.finished = true;
    r.ended = now();
    r.winner = winner;
    r.endType = static_cast<int>(kernel.endType);
    // These four ends, together with a winning seat, count as won. For the rest the winner is
    // stored as -1, with score 0, factor 1, no baks and amount 0.
    const bool won = winner >= 0 && (kernel.endType == MgRulesKernel::EndTypes::Stop ||
                                     kernel.endType == MgRulesKernel::EndTypes::LastTurnStop ||
                                     kernel.endType == MgRulesKernel::EndTypes::ThreeBbuck ||
                                     kernel.endType == MgRulesKernel::EndTypes::Chongtong);
    if (!won) r.winner = -1;
    r.score = won ? game->FinalScore() : 0;
    r.factor = won ? game->ScoreFactor() : 1;
    const MgBaks baks = game->ResultBaks();
    // One bit for each bak, so go and mung together give 1 + 4 = 5.
    r.baks =
        won ? (baks.Go ? 1 : 0) | (baks.Pee ? 2 : 0) | (baks.Mung ? 4 : 0) | (baks.Gwang ? 8 : 0)
            : 0;
    r.amount = 0;
    // Seen from the user's side: a total of 300 is stored as 300 when seat 0 won and as -300 when
    // the computer did.
    if (won) r.amount = winner == 0 ? game->TotalAmount() : -game->TotalAmount();
    for (int seat = 0; seat < 2; ++seat) {
        const auto& s = kernel.seats[static_cast<std::size_t>(seat)];
        auto& plays = r.plays[static_cast<std::size_t>(seat)];
        plays.bombs = s.numBombs;
        plays.shakes = s.waves.size;
    }
    // A rehearsal keeps the game it heard where it can be compared.
    if (_rehearsal) return;
    // The id is the next one after the store's last. The credits after the game are not known
    // here, so the row waits unsettled until Commit fills them in.
    _pending.push_back(Pending{++_lastId, std::move(r), false});
    _current.reset();
}

void MgGameJournal::_onSubGameNewGame(const void*, Cards, Cards myHands, Cards comHands) {
    // A duel needs an ended game to belong to, either waiting or already stored.
    if (!_last && _pending.empty()) return;
    MgGameRecord::Duel duel;
    // The stake went back to the computer as the duel was opened; the meter says how much.
    if (MgMeter::Instance->LastWins() < 0) duel.stake = -MgMeter::Instance->LastWins();
    for (std::size_t i = 0; i < 2 && i < myHands.size(); ++i)
        duel.myCards[i] = myHands[i];
    for (std::size_t i = 0; i < 2 && i < comHands.size(); ++i)
        duel.comCards[i] = comHands[i];
    _duel = duel;
}

void MgGameJournal::_onSubGameResult(const void*, MgSubGameResultTypes result, std::int64_t value) {
    if (!_duel) return;
    _duel->result = static_cast<int>(result);
    _duel->paid = value;
    // The duel belongs to the game just ended, whether its row is kept already or waits.
    for (Pending& p : _pending)
        if (p.id == _lastId) {
            p.record.duel = _duel;
            _duel.reset();
            return;
        }
    if (!_last) return;
    _last->duel = _duel;
    // The row is already stored, so a full copy is queued under the same id. It is marked settled
    // so that Commit keeps the credits taken right after the game and does not replace them with
    // those after the duel.
    _pending.push_back(Pending{_lastId, *_last, true});
    _duel.reset();
}

bool MgGameJournal::Commit(std::string_view key, std::string_view value, std::string& error) {
    std::vector<MgJournalStore::Row> rows;
    rows.reserve(_pending.size());
    for (Pending& p : _pending) {
        // Credits are read at the first attempt only. If that save fails, the row waits with its
        // figures, and a later attempt does not pick up credits that have moved on since.
        if (!p.settled) {
            // This is the save that settles the game.
            p.record.creditsAfter = MgMeter::Instance->Credits();
            p.record.comCreditsAfter = MgMeter::Instance->ComCredits();
            p.settled = true;
        }
        rows.push_back(MgJournalStore::Row{p.id, p.record.Encode()});
    }
    // Called even with no rows waiting, because the meter's value has to be saved either way. On
    // failure _pending is untouched and the same rows go out with the next save.
    if (!_store.Commit(rows, key, value)) {
        error = _store.WriteError();
        if (error.empty()) error = "the store did not keep it";
        return false;
    }
    // Only after the store has kept the rows may the newest be moved out. A save with nothing
    // waiting leaves _last as it was.
    if (!_pending.empty()) _last = std::move(_pending.back().record);
    _pending.clear();
    return true;
}
