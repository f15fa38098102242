/*
 * Plays games on a headless table and replays each finished one on the rules kernel, from the same
 * deal and the same state of the random stream, then compares the two as text. The recorder hears
 * the table's events and writes down one description per turn start and one for the result. When
 * the result arrives, it has the kernel play the deal, which fills a second list through the
 * observer calls. The first pair of texts that differ, or a random stream that ends elsewhere, is
 * kept and ends the run.
 */
#include "sim/MgKernelLockstep.h"

#include <vector>

#include "core/MgRandom.h"
#include "engine/MgKernelGame.h"
#include "events/MgGameEvent.h"
#include "sim/MgHeadlessTable.h"

namespace {

namespace M = MgCardMasks;

// Appends v in lower-case hex, without prefix or leading zeros; 64 bits need at most 16 digits and
// the terminator, so the buffer has room to spare.
void hex(std::string& out, std::uint64_t v) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%llx", static_cast<unsigned long long>(v));
    out += buffer;
}

// Keeps the order of the cards, so the same cards in another order read as a difference: 3, 7
// gives "[3,7]" and 7, 3 gives "[7,3]". An empty list gives "[]".
template <typename Ints>
void list(std::string& out, const Ints& cards) {
    out += '[';
    bool comma = false;
    for (int card : cards) {
        if (comma) out += ',';
        out += std::to_string(card);
        comma = true;
    }
    out += ']';
}

// Takes just the first c.size entries of the kernel's fixed array; what lies beyond them is not
// part of the pile.
template <int N>
std::vector<int> cards(const MgRulesKernel::Cards<N>& c) {
    return std::vector<int>(c.at.begin(), c.at.begin() + c.size);
}

// Brings the engine's card lists into the kernel's form. The order of the cards is lost here, so
// for gwangs, mungs and tees only the set is compared, while pees are compared in order.
M::Mask mask(const std::vector<int>& cards) {
    M::Mask m = 0;
    for (int card : cards)
        m |= M::Bit(card);
    return m;
}

// One bit per type, at the position of its enum value: a set of the types with values 0 and 3
// gives 1 + 8 = 9. The result has room for values 0 to 7.
std::uint8_t bits(const MgPaytableSet& set) {
    std::uint8_t b = 0;
    for (MgConst::PaytableTypes type : set)
        b = static_cast<std::uint8_t>(b | (1u << static_cast<int>(type)));
    return b;
}

// One seat as both sides describe it.
struct SeatView {
    std::vector<int> hand, pees, bbucks, waves;
    M::Mask gwangs = 0, mungs = 0, tees = 0;
    // `confirmed` has one bit per month, counted from bit 0.
    int confirmed = 0, bombs = 0, goes = 0, lastGo = 0, basic = 0, score = 0, final = 0;
    // Sets of paytable types packed as bits() packs them, the form the kernel's seats hold
    // already.
    int displays = 0, displayed = 0;
};

// Both sides are written by this one function, so two texts differ only where the values do.
void describe(std::string& out, const SeatView& s) {
    out += " hand";
    list(out, s.hand);
    out += " g";
    hex(out, s.gwangs);
    out += " m";
    hex(out, s.mungs);
    out += " t";
    hex(out, s.tees);
    out += " pees";
    list(out, s.pees);
    out += " bbucks";
    list(out, s.bbucks);
    out += " waves";
    list(out, s.waves);
    out += " asked " + std::to_string(s.confirmed) + " bombs " + std::to_string(s.bombs) +
           " goes " + std::to_string(s.goes) + " lastgo " + std::to_string(s.lastGo) + " score " +
           std::to_string(s.basic) + "/" + std::to_string(s.score) + "/" + std::to_string(s.final) +
           " shown " + std::to_string(s.displays) + "/" + std::to_string(s.displayed) + ";";
}

// Each floor pile gets its own brackets, empty ones included, so the position of a pile counts as
// well as its cards.
std::string describe(int turn, int current, const SeatView seats[2],
                     const std::vector<std::vector<int>>& floor, const std::vector<int>& deck) {
    std::string out = "turn " + std::to_string(turn) + " seat " + std::to_string(current) + ":";
    for (int s = 0; s < 2; ++s)
        describe(out, seats[s]);
    out += " floor";
    for (const auto& pile : floor)
        list(out, pile);
    out += " deck";
    list(out, deck);
    return out;
}

std::string describeEngine(const MgGameContext& c) {
    SeatView seats[2];
    for (int s = 0; s < 2; ++s) {
        const MgPlayer& p = c.Player(s);
        const MgHand& h = p.Hand();
        SeatView& v = seats[s];
        v.hand = h.Hands;
        v.gwangs = mask(h.Gwangs);
        v.mungs = mask(h.Mungs);
        v.tees = mask(h.Tees);
        v.pees = h.Pees;
        v.bbucks = p.Bbucks();
        v.waves = p.Waves();
        // The engine is asked by card, and month * 4 is the first card of a month: month 2 asks
        // about card 8 and sets bit 2, which adds 4 to the mask.
        for (int month = 0; month < 12; ++month)
            if (p.IsWaveConfirmed(month * 4)) v.confirmed |= 1 << month;
        v.bombs = p.NumBombs();
        v.goes = p.NumGoes();
        v.lastGo = p.LastGoScore();
        v.basic = p.BasicScore();
        v.score = p.Score();
        v.final = p.FinalScore();
        v.displays = bits(p.Displays());
        v.displayed = bits(p.Displayed());
    }
    const std::vector<int> deck(c.Deck().begin(), c.Deck().end());
    return describe(c.Turn(), c.CurrentPlayerIndex(), seats, c.Badaks(), deck);
}

std::string describeKernel(const MgRulesKernel& k) {
    SeatView seats[2];
    for (int s = 0; s < 2; ++s) {
        const MgRulesKernel::Seat& p = k.seats[static_cast<std::size_t>(s)];
        SeatView& v = seats[s];
        v.hand = cards(p.hand);
        v.gwangs = p.gwangs;
        v.mungs = p.mungs;
        v.tees = p.tees;
        v.pees = cards(p.peeOrder);
        v.bbucks = cards(p.bbucks);
        v.waves = cards(p.waves);
        v.confirmed = p.wavesConfirmed;
        v.bombs = p.numBombs;
        v.goes = p.numGoes;
        v.lastGo = p.lastGoScore;
        v.basic = p.score.basicScore;
        v.score = p.score.score;
        v.final = p.score.finalScore;
        v.displays = p.displays;
        v.displayed = p.displayed;
    }
    std::vector<std::vector<int>> floor;
    for (const auto& pile : k.badaks)
        floor.push_back(cards(pile));
    // The kernel's deck is read from deckTop on, to match the engine's deck of cards still to be
    // drawn: with deckTop 20 and size 48, the last 28 cards are listed.
    std::vector<int> deck(k.deck.at.begin() + k.deckTop, k.deck.at.begin() + k.deck.size);
    return describe(k.turn, k.CurrentPlayerIndex(), seats, floor, deck);
}

// The end of a game: who won, how, and the points the settlement reads.
std::string ending(int winner, int end, bool threeBbuck, bool isVoid, int nagaries, int first,
                   int finalScore, bool go, bool pee, bool mung, bool gwang) {
    // The type is 2 for three bbucks, which goes before 1 for a void game; everything else is 0.
    // The baks are four digits in the order go, pee, mung, gwang, so "0101" means pee and gwang.
    return " winner " + std::to_string(winner) + " end " + std::to_string(end) + " type " +
           std::to_string(threeBbuck ? 2
                          : isVoid   ? 1
                                     : 0) +
           " nagaries " + std::to_string(nagaries) + " first " + std::to_string(first) + " final " +
           std::to_string(finalScore) + " baks " + std::to_string(go) + std::to_string(pee) +
           std::to_string(mung) + std::to_string(gwang);
}

// Gathers both accounts of a game and compares them. The events are bound to this object's address
// from construction to destruction, which is why it cannot be copied.
class Recorder : public MgKernelGame::Observer {
public:
    explicit Recorder(std::uint64_t seed) : _seed(seed) {
        using E = MgGameEvent;
        E::NewGame += decltype(E::NewGame)::Delegator::Bind<&Recorder::_onNewGame>(this);
        E::TurnStarted +=
            decltype(E::TurnStarted)::Delegator::Bind<&Recorder::_onTurnStarted>(this);
        E::Result += decltype(E::Result)::Delegator::Bind<&Recorder::_onResult>(this);
    }
    ~Recorder() override {
        using E = MgGameEvent;
        // The events are static and outlive the recorder; a handler left bound would be called on
        // a destroyed object.
        E::NewGame -= decltype(E::NewGame)::Delegator::Bind<&Recorder::_onNewGame>(this);
        E::TurnStarted -=
            decltype(E::TurnStarted)::Delegator::Bind<&Recorder::_onTurnStarted>(this);
        E::Result -= decltype(E::Result)::Delegator::Bind<&Recorder::_onResult>(this);
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Has to come before the first game, since the handlers use the table without checking the
    // pointer. The recorder does not own it.
    void Attach(MgHeadlessTable* table) { _table = table; }
    const std::optional<MgKernelLockstep::Difference>& Found() const { return _found; }

    void TurnStarted(const MgRulesKernel& k) override { _kernel.push_back(describeKernel(k)); }
    void GameOver(const MgRulesKernel& k) override {
        int finalScore = 0;
        bool go = false, pee = false, mung = false, gwang = false;
        // With no winner the index is negative, and the final score and all four baks stay zero.
        if (k.winPlayerIndex >= 0) {
            const auto& w = k.seats[static_cast<std::size_t>(k.winPlayerIndex)];
            const auto& l = k.seats[static_cast<std::size_t>(1 - k.winPlayerIndex)];
            // Three or more stuck piles count as 7 points whatever the score says.
            finalScore = w.bbucks.size >= 3 ? 7 : w.score.finalScore;
            go = l.numGoes >= 1;
            // The loser needs 1 to 7 pees against at least 10: 10 against 7 counts, while 10
            // against 8 or against 0 does not.
            pee = w.score.numPees > 9 && l.score.numPees >= 1 && l.score.numPees <= 7;
            mung = w.score.numMungs > 4 && l.score.numMungs == 0;
            gwang = w.score.numGwangs > 2 && l.score.numGwangs == 0;
        }
        _kernel.push_back(describeKernel(k) + ending(k.winPlayerIndex, static_cast<int>(k.endType),
                                                     k.threeBbuckResult, k.voidResult,
                                                     k.numNagaries, k.first, finalScore, go, pee,
                                                     mung, gwang));
    }

private:
    void _onNewGame(const void*, int first, const std::vector<int>& a, const std::vector<int>& b,
                    const std::vector<int>& c, const std::vector<int>& d, const std::vector<int>& e,
                    const std::vector<int>& f) {
        _deck.clear();
        // Rebuilds the deck as it was before the deal: the six packets in the order the event
        // hands them over, then what the engine has left. Another order would give the kernel
        // other hands.
        for (const auto* packet : {&a, &b, &c, &d, &e, &f})
            _deck.insert(_deck.end(), packet->begin(), packet->end());
        for (int card : _table->Context().Deck())
            _deck.push_back(card);
        _first = first;
        _nagaries = _table->Context().NumNagaries();
        // The replay starts from this state, so the kernel draws the numbers the engine drew from
        // here on.
        _afterShuffle = MgRandom::SaveState();
        _engine.clear();
        _turns.clear();
    }

    void _onTurnStarted(const void*, int, int turn) {
        _engine.push_back(describeEngine(_table->Context()));
        // Kept in step with _engine, so that an index into one gives the turn number in the other.
        _turns.push_back(turn);
    }

    // Adds the final description, replays the game on the kernel and looks for the first
    // difference, all before the event returns.
    void _onResult(const void*, MgGameResultTypes type, int winner, const MgPlayer&, int nagaries) {
        const MgGameContext& c = _table->Context();
        const MgGameContext::Baks baks = c.ResultBaks();
        _engine.push_back(describeEngine(c) + ending(winner, static_cast<int>(c.EndType()),
                                                     type == MgGameResultTypes::_3Bbuck,
                                                     type == MgGameResultTypes::ChongTong, nagaries,
                                                     c.First(), c.FinalScore(), baks.Go, baks.Pee,
                                                     baks.Mung, baks.Gwang));
        // The replay draws from the same global stream, so its position is kept for the comparison
        // and for putting it back.
        const MgRandomStream atResult = MgRandom::SaveState();

        // The same deal again on the kernel, drawing the same numbers.
        MgRulesKernel k;
        k.deck.size = static_cast<std::uint8_t>(_deck.size());
        for (std::size_t i = 0; i < _deck.size(); ++i)
            k.deck.at[i] = static_cast<std::uint8_t>(_deck[i]);
        // Both are carried in from outside the deal, so they are copied from the start of the game
        // rather than read now.
        k.first = _first;
        k.numNagaries = _nagaries;
        // Must be empty before PlayDealt, whose observer calls append to it.
        _kernel.clear();
        MgRandom::RestoreState(_afterShuffle);
        k.Deal();
        MgKernelGame::PlayDealt(k, this);
        const bool drewAlike = MgRandom::SaveState().s[0] == atResult.s[0] &&
                               MgRandom::SaveState().s[1] == atResult.s[1] &&
                               MgRandom::SaveState().s[2] == atResult.s[2] &&
                               MgRandom::SaveState().s[3] == atResult.s[3];
        // Without this the table's next game would depend on what the replay drew.
        MgRandom::RestoreState(atResult);

        if (!_found) {
            // Goes by the longer list, so a turn or ending that one side lacks shows up: with 12
            // entries against 11, the last is compared with "(nothing)".
            const std::size_t n = std::max(_engine.size(), _kernel.size());
            for (std::size_t i = 0; i < n && !_found; ++i) {
                const std::string none = "(nothing)";
                const std::string& e = i < _engine.size() ? _engine[i] : none;
                const std::string& kk = i < _kernel.size() ? _kernel[i] : none;
                // The result entry has no turn of its own in _turns; there the engine's current
                // turn is reported.
                const int turn = i < _turns.size() ? _turns[i] : c.Turn();
                if (e != kk) _found = MgKernelLockstep::Difference{_seed, _game, turn, e, kk};
            }
            // Reached when all texts agree but the streams ended apart; turn -1 marks a difference
            // that belongs to no single turn.
            if (!_found && !drewAlike)
                _found = MgKernelLockstep::Difference{
                    _seed, _game, -1, "the random stream at the end", "drew differently"};
        }
        // Raised after the comparison, so the games in a reported difference count from 0.
        ++_game;
    }

    std::uint64_t _seed;
    MgHeadlessTable* _table = nullptr;
    std::vector<int> _deck;
    int _first = 0;
    int _nagaries = 0;
    MgRandomStream _afterShuffle{};
    std::vector<std::string> _engine, _kernel;
    std::vector<int> _turns;
    std::int64_t _game = 0;
    std::optional<MgKernelLockstep::Difference> _found;
};

}  // namespace

// Reseeds the global random stream, then plays until the first difference or until `games` have
// been played. The result is empty when no difference was found, also when `games` is zero or
// less.
std::optional<MgKernelLockstep::Difference> MgKernelLockstep::Run(std::uint64_t seed,
                                                                  std::int64_t games) {
    MgRandom::Seed(seed);
    // Subscribed before the table, so that a turn is described before the computer plays it.
    Recorder recorder(seed);
    MgHeadlessTable table({.keepRecords = false});
    // The table is destroyed before the recorder, whose destructor unbinds its handlers and does
    // not touch this pointer.
    recorder.Attach(&table);
    for (std::int64_t i = 0; i < games && !recorder.Found(); ++i)
        table.PlayGame();
    return recorder.Found();
}
