#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/MgCardMasks.h"
#include "engine/MgConst.h"
#include "engine/MgKernelScore.h"
#include "engine/MgOpponentLevels.h"

class MgSeatPolicy;

// The rules of a game of matgo on card masks: a small state that copies with one assignment,
// and step functions that mirror the game context's public operations and say what moved. It
// keeps no clock, emits nothing and knows no meter: payments come back as multiples of the stake
// for the caller to move. Random choices draw from MgRandom in the order the game draws them, so
// a seeded game on the kernel deals and plays as the game context does.
class MgRulesKernel {
public:
    using Mask = MgCardMasks::Mask;
    using D = MgConst::DisplayInfoTypes;
    using W = MgConst::WindowInfoTypes;

    static constexpr int NumBadaks = 12;
    static constexpr int MaxPile = 8;
    // The least basic score a seat may stop on; each go asks for a higher one.
    static constexpr int StopScore = 7;
    // Stakes paid at once for a bbuck, a jjock or a ddadak in the seat's first turn, and for a
    // bbuck in each of its first two turns (in the second).
    static constexpr int FirstTurnPay = 7;
    static constexpr int SecondBbuckPay = 14;
    // Pees taken from the other seat for each jjock, ddadak, sweep, bonus flip or eaten bbuck.
    static constexpr int StealPees = 1;
    // Pees taken for eating one's own bbuck.
    static constexpr int OwnBbuckPees = 2;

    // A small ordered list of card indexes.
    template <int N>
    struct Cards {
        std::array<std::uint8_t, N> at{};
        std::uint8_t size = 0;
        void Clear() { size = 0; }
        void Push(int card) { at[size++] = static_cast<std::uint8_t>(card); }
        void push_back(int card) { Push(card); }
        void clear() { Clear(); }
        int operator[](int i) const { return at[static_cast<std::size_t>(i)]; }
        int Front() const { return at[0]; }
        bool Empty() const { return size == 0; }
        int Find(int card) const {
            if constexpr (N == 16 && std::endian::native == std::endian::little) {
                // A hand or the takes: all sixteen places compared at once, two words of bytes.
                // A card index is below 128, so no byte carries into the next.
                const std::uint64_t spread =
                    0x0101010101010101ull * static_cast<std::uint8_t>(card);
                auto zeros = [](std::uint64_t x) {
                    constexpr std::uint64_t low7 = 0x7f7f7f7f7f7f7f7full;
                    return ~(((x & low7) + low7) | x | low7);
                };
                std::uint64_t lo, hi;
                std::memcpy(&lo, at.data(), 8);
                std::memcpy(&hi, at.data() + 8, 8);
                // Only the places in use count: those after them hold old cards.
                const int n = size;
                const std::uint64_t foundLo = zeros(lo ^ spread) & _firstBytes[n < 8 ? n : 8];
                const std::uint64_t foundHi = zeros(hi ^ spread) & _firstBytes[n > 8 ? n - 8 : 0];
                if (foundLo != 0) return __builtin_ctzll(foundLo) / 8;
                if (foundHi != 0) return 8 + __builtin_ctzll(foundHi) / 8;
                return -1;
            } else {
                for (int i = 0; i < size; ++i)
                    if (at[static_cast<std::size_t>(i)] == card) return i;
                return -1;
            }
        }
        void EraseAt(int i) {
            if constexpr (N == 16 && std::endian::native == std::endian::little) {
                // A hand or the takes: the cards after i move down one place as two words.
                std::uint64_t lo, hi;
                std::memcpy(&lo, at.data(), 8);
                std::memcpy(&hi, at.data() + 8, 8);
                if (i < 8) {
                    const std::uint64_t keep = (std::uint64_t{1} << (8 * i)) - 1;
                    lo = (lo & keep) | ((lo >> 8 | hi << 56) & ~keep);
                    hi >>= 8;
                } else {
                    const std::uint64_t keep = (std::uint64_t{1} << (8 * (i - 8))) - 1;
                    hi = (hi & keep) | ((hi >> 8) & ~keep);
                }
                std::memcpy(at.data(), &lo, 8);
                std::memcpy(at.data() + 8, &hi, 8);
                --size;
            } else {
                // The length is read once: a store of a card could be a store of it.
                const int n = size;
                for (int k = i; k + 1 < n; ++k)
                    at[static_cast<std::size_t>(k)] = at[static_cast<std::size_t>(k) + 1];
                size = static_cast<std::uint8_t>(n - 1);
            }
        }
        void Erase(int card) {
            if (const int i = Find(card); i >= 0) EraseAt(i);
        }

    private:
        // The first n bytes of a word, n from 0 to 8.
        static constexpr std::array<std::uint64_t, 9> _firstBytes = [] {
            std::array<std::uint64_t, 9> masks{};
            for (int n = 1; n <= 8; ++n)
                masks[static_cast<std::size_t>(n)] =
                    masks[static_cast<std::size_t>(n) - 1] | std::uint64_t{0xff} << (8 * (n - 1));
            return masks;
        }();
    };

    struct Seat {
        // The hand in its order: the user's sorted by card index, the computer's in arrival
        // order, which its choice of card depends on.
        Cards<16> hand;
        Mask handMask = 0;
        // The captured piles; the pee pile in arrival order, which the pee steal reads.
        Mask gwangs = 0, mungs = 0, tees = 0, pees = 0;
        Cards<32> peeOrder;
        Cards<4> bbucks;                   // months of this seat's stuck piles, in order
        Cards<12> waves;                   // months shaken, in order
        std::uint16_t wavesConfirmed = 0;  // months whose shake question is answered
        int numBombs = 0;
        int numGoes = 0;
        int lastGoScore = 0;
        bool mung2PeeConfirmed = false;
        bool chongtongFinished = false;
        std::uint8_t displays = 0;   // combinations reached and not yet announced
        std::uint8_t displayed = 0;  // combinations announced this game
        MgKernelScore score;
        // Changes to what the score is computed from, and how many `score` has seen.
        std::uint32_t changes = 0;
        std::uint32_t scoredChanges = 0;
        // The captured piles that changed since `score` was made (the Piles bits).
        std::uint8_t changedPiles = 0;
        enum Piles : std::uint8_t { Gwangs = 1, Mungs = 2, Tees = 4, Pees = 8 };

        int NumWaves() const { return waves.size + numBombs; }
        bool IsMyBbuck(int card) const {
            return card < MgCardAttribs::NumMonthCards && bbucks.Find(card / 4) >= 0;
        }
        bool HaveToSelectMung2Pee() const {
            // Both asked at once: the first alone is no guide to the second.
            return ((mungs >> MgCardMasks::SakeCup) & 1 &
                    static_cast<unsigned>(!mung2PeeConfirmed)) != 0;
        }
    };

    // How a game ended, as the context names it.
    enum class EndTypes { None, Stop, LastTurnStop, ThreeBbuck, Chongtong, Nagari, Void };

    // What comes after a turn has been reported finished.
    enum class Next {
        TurnStarted,  // the next seat (or the same, after a bonus card) plays
        AskMung2Pee,  // the user is asked about the month-9 animal
        AskGoStop,    // the user is asked go or stop
        GoStopShown,  // the computer went or stopped; GoOrStopFinished resumes
        GameOver,     // the game has ended; the result follows
    };

    struct Flip {
        int card = -1;
        D display = D::None;
        W window = W::None;
        int pay = 0;  // stakes paid to the current seat (by the other seat)
        int numTakes = 0;
    };

    struct Pick {
        bool askShake = false;   // the user is asked whether to shake; nothing moved yet
        bool showShake = false;  // the computer shook; the card is played by a second call
        Cards<4> played;
        bool bonus = false;
        bool skip = false;
        D display = D::None;
    };

    // --- The state --------------------------------------------------------------------------
    Cards<MgCardAttribs::NumDeckCards> deck;  // position 0 is deck.at[deckTop]
    int deckTop = 0;
    std::array<Cards<MaxPile>, NumBadaks> badaks;
    // The pile of each month, -1 when none. A bonus card's index over four is 12: that last
    // place is written when one is laid down, so that laying needs no test, and never read.
    std::array<std::int8_t, 13> monthPile{};
    std::uint16_t usedPiles = 0;
    Mask floorMask = 0;  // every card on the floor
    std::array<Seat, 2> seats;
    int turn = 0;
    int first = 0;
    bool gameStarted = false;
    int winPlayerIndex = -1;
    bool threeBbuckResult = false;  // the result type: the third bbuck
    bool voidResult = false;        // the result type: four of a month on the floor
    EndTypes endType = EndTypes::None;
    int numNagaries = 0;
    int currentPick = -1;
    Cards<16> currentTakes;
    Mask takesMask = 0;
    Cards<8> currentSelects;
    int currentNumTakePees = 0;
    int currentSkipCardIndex = 52;
    bool chongtongPending = false;
    // How the computer takes its go or stop and its choice between two floor cards: by its
    // rules at Normal; above it the better floor card, and go or stop as `computerPolicy` (the
    // search, handed in through the auto player) answers. A search plays its playouts at Normal.
    MgOpponentLevels computerLevel = MgOpponentLevels::Normal;
    MgSeatPolicy* computerPolicy = nullptr;

    // --- Deal -------------------------------------------------------------------------------
    // Shuffles 0..50 the way the game does, the user's bonus-card favour included.
    void Shuffle();
    // Deals the deck as it stands: six packets, both seats cleared, the floor sorted.
    void Deal();
    int TakeBadakBonusPee();
    // Refills the floor after the deal: nothing is captured, paid or stolen.
    int RefillFlip();
    // The first card (its month's first index) of a whole month in the user's hand, or -1; when
    // none, a whole month on the floor voids the deal (the game is then over).
    int CheckChongtong();

    // --- A turn ------------------------------------------------------------------------------
    int CurrentPlayerIndex() const { return (first + turn) & 1; }
    Seat& Current() { return seats[static_cast<std::size_t>(CurrentPlayerIndex())]; }
    Seat& Other() { return seats[static_cast<std::size_t>((first + turn + 1) & 1)]; }
    // Every card of a month that has a pile on the floor.
    Mask PairableCards() const {
        Mask x = floorMask & MgCardMasks::MonthCards;
        x = (x | x >> 1 | x >> 2 | x >> 3) & 0x111111111111ull;
        return x * 0xf;
    }
    bool PairInBadaks(int card) const {
        return card >= 0 && card < MgCardAttribs::NumMonthCards && monthPile[card / 4] >= 0;
    }
    Pick PickCard(int card);
    // Records the current seat's shake answer for the month of `card`.
    void Wave(int card, bool yes);
    Flip OpenTopCard(bool bonus);
    void SelectCard(int card);
    // Moves the turn's takes to the current seat and takes the pees owed; returns the count.
    int TakeCards();
    // A sweep (the floor left empty, but not in a seat's last turn) takes a pee from the other
    // seat. Most turns leave cards on the floor.
    bool CheckSseul() { return turn / 2 != 9 && usedPiles == 0 && _sweep(); }
    Next TurnFinished();
    Next Mung2Pee(bool yes);

    // The steps of TurnFinished one at a time, for a caller that reports between them (the game
    // context emits its events there). TurnFinished is: BeginTurnEnd, CheckMung2Pee (again from
    // BeginTurnEnd after ComputerTook), CheckGoStop, CheckNagari, GoOrStopFinished.
    enum class Mung2PeeStep {
        None,          // nothing to decide about the month-9 animal
        Ask,           // the user is asked
        ComputerTook,  // the computer turned it into a double pee; the turn's end starts over
    };
    // The combinations reached become announced; both seats are rescored.
    void BeginTurnEnd();
    Mung2PeeStep CheckMung2Pee();
    // The current seat's answer about the month-9 animal, without going on.
    void ConfirmMung2Pee(bool yes);
    // AskGoStop or GoStopShown (the computer went, or stopped and the game is over) when a
    // decision is due; TurnStarted when none is (a new score in the last turn ends the game).
    Next CheckGoStop();
    // The third bbuck (paid through TakePay) and the drawn game after the last turn.
    void CheckNagari() { _checkNagari(); }
    void Go();
    void Stop();
    // The computer's rule of go or stop for `seat`, either seat: stop after a go of the other
    // seat or when the other holds 4 points or more, go when it holds none, else a coin flip
    // drawn from MgRandom.
    bool GoesByRule(int seat) const;
    // Of two floor cards of one month, the better one to take: a bright before an animal before
    // a ribbon before a pee, a double pee before a single one; `l` when they rank alike.
    static int BetterFloorCard(int l, int r);
    Next GoOrStopFinished();
    // The user ends the game with four of a month in hand; false when no whole month is held.
    bool CanFinishChongtong() const { return fullMonthInMyHand() >= 0; }
    void ApplyChongtongFinish();
    // After a game-ending step: the winner begins the next game.
    void EndGame();

    // The stakes the last turn-end step paid to seat 0 (negative when seat 0 paid); reading it
    // clears it. A flip's payment comes with the flip instead.
    int TakePay() {
        const int pay = _pay;
        _pay = 0;
        return pay;
    }

    // The score is a function of the captured cards and the counts alone; most steps change
    // none of them.
    void Rescore(int seat) {
        Seat& s = seats[static_cast<std::size_t>(seat)];
        if (((s.changes ^ s.scoredChanges) | s.changedPiles) != 0) _rescore(seat);
    }
    void RefreshScores() {
        Rescore(0);
        Rescore(1);
    }
    int fullMonthInMyHand() const;

    // A third bbuck wins the game for this score whatever the piles hold.
    static constexpr int ThreeBbuckScore = 7;
    // The winner's score, and its final score with the goes' doubling; 0 while nobody has won.
    int WinScore() const { return _winScore(false); }
    int WinFinalScore() const { return _winScore(true); }
    // Rebuilds the floor's index (each month's pile, the piles in use, the floor mask) after the
    // piles were laid out from outside.
    void IndexFloor() { _indexFloor(); }

private:
    int _winScore(bool final) const {
        if (winPlayerIndex < 0) return 0;
        const Seat& seat = seats[static_cast<std::size_t>(winPlayerIndex)];
        if (seat.bbucks.size >= 3) return ThreeBbuckScore;
        return final ? seat.score.finalScore : seat.score.score;
    }
    void _rescore(int seat);
    bool _sweep();
    int _intoBadak(int card, int target);
    void _putOnPile(int pile, int card);
    void _indexFloor();
    void _mergeIntoTakes(int pile, int from = 0);
    // A pile of one month card, or of two of a month none of whose cards is among the takes:
    // the two are taken, the one is left.
    void _takePair(int pile);
    // What playing a hand card does, by how many of its month the hand and the floor (0 to 4
    // each) hold: three or more in hand and none on the floor wait for the shake question,
    // three with one or two with two on the floor bomb, anything else plays the card alone.
    enum class Play : std::uint8_t { Card, Shake, Bomb };
    static constexpr Play _plays[5][5] = {
        {Play::Card, Play::Card, Play::Card, Play::Card, Play::Card},
        {Play::Card, Play::Card, Play::Card, Play::Card, Play::Card},
        {Play::Card, Play::Card, Play::Bomb, Play::Card, Play::Card},
        {Play::Shake, Play::Bomb, Play::Card, Play::Card, Play::Card},
        {Play::Shake, Play::Card, Play::Card, Play::Card, Play::Card},
    };
    void _autoSelect();
    // A card joins a pile of two of its month: the seat takes it with one of the two, chosen
    // now by the computer, later by the user.
    [[gnu::noinline]] void _takeOneOfTwo(int pile, int card);
    void _addToGet(Seat& seat, int card);
    void _stealPees(int num);
    bool _checkGoStop(Next& next);
    void _autoGoStop();
    Next _nextTurn();
    void _checkNagari();
    void _clearSeat(Seat& seat);
    static void _addToHand(Seat& seat, int index, int card);
    static void _removeFromHand(Seat& seat, int card);
    int _monthCardsOnFloor(int month) const {
        return MgCardMasks::Count(floorMask & MgCardMasks::Month(month));
    }

    int _pay = 0;
};
