/*
 * Folds a game into one 64-bit number that depends on the order of what is folded. Subscriptions
 * to the event catalogue mix events in as they are emitted, AfterCall mixes in a call with the
 * state it left, and FinishGame closes the game's hash and starts the next. PlayBlock ties these
 * together: it seeds the random source, hooks AfterCall to the table and combines the games'
 * hashes. Adding, dropping or reordering a mixed value changes the resulting hashes.
 */
#include "sim/MgGameTrace.h"

#include "core/MgKeyValueStore.h"
#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "events/MgGameEvent.h"
#include "progress/MgMeter.h"
#include "sim/MgHeadlessTable.h"

namespace {

// Start value of the running hash, set by the constructor and again by FinishGame, so that a
// game's hash does not build on the one before.
constexpr std::uint64_t kOffset = 0xcbf29ce484222325ull;

// Marks where a list or a record begins, so that [1,2][3] and [1][2,3] fold differently.
constexpr std::uint64_t kListMark = 0x4c495354ull;

std::uint64_t finish(std::uint64_t h) {
    // splitmix64's finaliser spreads every bit of the running hash over the whole word.
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    h ^= h >> 31;
    return h;
}

}  // namespace

// Hides the argument types of a handler so that one vector can own them; the virtual destructor is
// what unsubscribes it.
struct MgGameTrace::Subscription {
    virtual ~Subscription() = default;
};

// Folds one event of the catalogue, with every argument but the sender, into the trace.
template <typename... Args>
struct MgGameTrace::EventHasher final : MgGameTrace::Subscription {
    using Event = MgEvent<const void*, Args...>;

    EventHasher(Event& event, MgGameTrace& trace, std::uint64_t id)
        : _event(event), _trace(trace), _id(id) {
        // The event is handed this object's address, so the handler must not move: it lives on the
        // heap and cannot be copied.
        _event += Event::Delegator::Callable(this);
    }
    ~EventHasher() override { _event -= Event::Delegator::Callable(this); }
    EventHasher(const EventHasher&) = delete;
    EventHasher& operator=(const EventHasher&) = delete;

    // The sender is not mixed in, since an address may differ between two equal runs. The id goes
    // first, to tell apart events with equal arguments.
    void operator()(const void*, Args... args) {
        _trace.Mix(_id);
        (_trace.Mix(args), ...);
    }

    Event& _event;
    MgGameTrace& _trace;
    std::uint64_t _id;
};

template <typename... Args>
void MgGameTrace::_listen(MgEvent<const void*, Args...>& event) {
    // The id comes from the number of handlers so far: ClickBackButton gets 1000, SyncCredits
    // 1001. An event inserted in the middle shifts the ids after it and so changes recorded
    // hashes.
    const auto id = static_cast<std::uint64_t>(_subscriptions.size()) + 1000;
    _subscriptions.push_back(std::make_unique<EventHasher<Args...>>(event, *this, id));
}

MgGameTrace::MgGameTrace() : _hash(kOffset) {
    using E = MgGameEvent;
    // The whole catalogue, in its order; the ids follow from it.
    _listen(E::ClickBackButton);
    _listen(E::SyncCredits);
    _listen(E::SyncAllCards);
    _listen(E::LevelUp);
    _listen(E::Bankruptcy);
    _listen(E::DialogJackpot);
    _listen(E::RequestReview);
    _listen(E::Ad);
    _listen(E::NewGame);
    _listen(E::ScoreChanged);
    _listen(E::ChooseChongtong);
    _listen(E::ChooseWave);
    _listen(E::ShowWave);
    _listen(E::SelectCard);
    _listen(E::CardSelected);
    _listen(E::SelectMung2Pee);
    _listen(E::SelectGoStop);
    _listen(E::TurnStarted);
    _listen(E::DisplayInfoGoStop);
    _listen(E::PickCard);
    _listen(E::BisangChanged);
    _listen(E::UpdateIcons);
    _listen(E::Result);
    _listen(E::Earthquake);
    _listen(E::RequestNewGame);
    _listen(E::SubGameNewGame);
    _listen(E::SubGameTurnStarted);
    _listen(E::SubGamePickCard);
    _listen(E::SubGamePickCardOpenFinished);
    _listen(E::SubGamePaytable);
    _listen(E::SubGameResult);
    _listen(E::AdRequested);
    _listen(E::AdLoaded);
    _listen(E::AdNotShowNotLoadedYet);
    _listen(E::AdImpressionRecorded);
    _listen(E::AdFullScreenContentOpened);
    _listen(E::AdFullScreenContentClosed);
    _listen(E::AdFullScreenContentFailed);
    _listen(E::GpgsSignedIn);
}

MgGameTrace::~MgGameTrace() = default;

std::uint64_t MgGameTrace::Combine(std::uint64_t combined, std::uint64_t next) {
    // Not symmetric in its arguments, so the same games in another order give another hash.
    return finish(combined ^ (next + 0x9e3779b97f4a7c15ull + (combined << 6) + (combined >> 2)));
}

std::uint64_t MgGameTrace::PlayBlock(std::uint64_t seed, std::int64_t games,
                                     const PerCall& perCall) {
    // Seeded before the table is built, so that draws made while building it are replayed too.
    MgRandom::Seed(seed);
    MgGameTrace trace;
    MgHeadlessTable table;
    std::int64_t game = 0;
    // Captures by reference: game is the counter of the loop below, so the callback hears the
    // number of the game in play, from 0.
    table.SetCallHook([&](const char*) {
        trace.AfterCall(table);
        if (perCall) perCall(game, table, trace.Running());
    });
    std::uint64_t combined = 0;
    for (; game < games; ++game) {
        // PlayGame's answer is not looked at: a stalled game is hashed as far as it got.
        table.PlayGame();
        combined = Combine(combined, trace.FinishGame(table));
        // Handler lists replaced during a game are freed between games, as the game does once
        // a frame.
        MgEventReclaim();
    }
    // The hook refers to game, which is destroyed before the table.
    table.SetCallHook({});
    return combined;
}

void MgGameTrace::AfterCall(const MgHeadlessTable& table) {
    const MgHeadlessTable::Call& call = table.LastCall();
    Mix(std::string_view(call.name));
    Mix(call.args);
    Mix(call.results);
    _mixState(table.Context());
    auto& duel = const_cast<MgHeadlessTable&>(table).SubGame();
    Mix(duel.State());
    Mix(duel.Bets());
    Mix(duel.Badaks());
    Mix(duel.Result());
}

std::uint64_t MgGameTrace::FinishGame(const MgHeadlessTable& table) {
    const MgMeter& m = table.Meter();
    Mix(kListMark);
    for (std::int64_t v :
         {std::int64_t{m.Level()}, m.ComCredits(), m.Credits(), m.BiggestCredits(),
          std::int64_t{m.GamesPlayed()}, std::int64_t{m.GamesWon()}, std::int64_t{m.GamesLost()},
          m.CoinIn(), m.CoinOut(), m.BiggestWins(), std::int64_t{m.Streak()},
          std::int64_t{m.LongestStreak()}, std::int64_t{m.RateFinished()}, m.LastWins(),
          std::int64_t{m.SignedIn()}})
        Mix(v);
    // A table without records folds in less, so its hashes do not compare with those of a table
    // that keeps them.
    if (MgKeyValueStore* store = table.Store(); store != nullptr) {
        Mix(std::string_view(store->GetString("Meter")));
        Mix(std::string_view(store->GetString("Option")));
    }
    const std::uint64_t game = finish(_hash);
    _hash = kOffset;
    return game;
}

void MgGameTrace::_mixObject(const std::vector<int>& list) {
    // The length goes into the mark: [5, 7] folds in kListMark + 2, 5, 7, and an empty list still
    // leaves kListMark.
    Mix(kListMark + list.size());
    for (int v : list)
        Mix(v);
}

void MgGameTrace::_mixObject(std::string_view text) {
    Mix(kListMark + text.size());
    // Unsigned, so that a byte above 127, as in Korean text, folds the same whether or not char is
    // signed.
    for (unsigned char c : text)
        Mix(c);
}

void MgGameTrace::_mixObject(const std::vector<std::string>& lines) {
    Mix(kListMark + lines.size());
    for (const std::string& line : lines)
        Mix(line);
}

void MgGameTrace::_mixObject(const MgPaytableSet& set) {
    std::uint64_t bits = 0;
    // One bit per type makes the order of iteration irrelevant: types 0 and 3 give 9. Type values
    // must stay below 64 for the shift.
    for (MgConst::PaytableTypes type : set)
        bits |= std::uint64_t{1} << static_cast<int>(type);
    Mix(bits);
}

void MgGameTrace::_mixObject(const MgPlayer& seat) {
    const MgHand& h = seat.Hand();
    Mix(seat.Index());
    Mix(h.Gwangs);
    Mix(h.Mungs);
    Mix(h.Tees);
    Mix(h.Pees);
    Mix(h.Hands);
    Mix(seat.Bbucks());
    Mix(seat.Waves());
    std::uint64_t confirmed = 0;
    // A month is asked about through card month * 4: month 2 asks for card 8 and sets bit 2.
    for (int month = 0; month < 12; ++month)
        if (seat.IsWaveConfirmed(month * 4)) confirmed |= std::uint64_t{1} << month;
    Mix(confirmed);
    Mix(seat.Displays());
    Mix(seat.Displayed());
    for (int v : {seat.NumBombs(), seat.NumWaves(), seat.NumGoes(), seat.NumGwangs(),
                  seat.NumMungs(), seat.NumTees(), seat.NumPees(), seat.BasicScore(), seat.Score(),
                  seat.FinalScore(), seat.LastGoScore(), seat.FactorGo(), seat.FactorWave(),
                  seat.FactorBomb(), seat.FactorMung()})
        Mix(v);
    Mix(seat.Mung2PeeConfirmed());
    Mix(seat.IsChongtongFinished());
    Mix(seat.MungDouble());
    Mix(seat.IsGoStopAvailable());
    Mix(seat.ScoreDetails());
    Mix(seat.ScoreXDetails());
}

void MgGameTrace::_mixState(const MgGameContext& c) {
    Mix(c.State());
    Mix(c.Turn());
    Mix(c.First());
    Mix(c.CurrentPlayerIndex());
    Mix(c.GameStarted());
    Mix(c.WinPlayerIndex());
    Mix(c.ResultType());
    Mix(c.EndType());
    Mix(c.NumNagaries());
    Mix(c.NagariNTimes());
    Mix(c.EventNTimes());
    Mix(c.NTimes());
    Mix(c.JackpotStage());
    Mix(c.NumPlays());
    Mix(c.AmountScore());
    Mix(c.InitAmount());
    Mix(c.DoubleUpStake());
    Mix(c.NumIgnoredCalls());
    Mix(kListMark + c.Deck().size());
    for (int card : c.Deck())
        Mix(card);
    Mix(kListMark + c.Badaks().size());
    for (const auto& pile : c.Badaks())
        Mix(pile);
    Mix(c.CurrentTakes());
    Mix(c.CurrentSelects());
    Mix(c.Player(0));
    Mix(c.Player(1));
    for (int slot = 0; slot < 10; ++slot)
        Mix(c.PickInfo(slot));
    Mix(c.WinScore());
    Mix(c.FinalScore());
    Mix(c.ScoreFactor());
    Mix(c.TotalAmount());
    // Read only when there is a winner; the winner's index mixed in above already tells the two
    // cases apart.
    if (c.WinPlayerIndex() >= 0) Mix(c.ScoreFactorDetails());
    const MgGameContext::Baks baks = c.ResultBaks();
    Mix(baks.Go);
    Mix(baks.Pee);
    Mix(baks.Mung);
    Mix(baks.Gwang);
}
