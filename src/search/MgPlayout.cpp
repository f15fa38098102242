#include "search/MgPlayout.h"

#include <algorithm>
#include <array>

#include "engine/MgKernelGame.h"
#include "engine/MgSeatPolicy.h"

namespace {

namespace M = MgCardMasks;
using Next = MgRulesKernel::Next;
using Mask = M::Mask;

// What a card is worth to the seat that captures it, in quarters of a pee: brights count most
// (the rain bright less, as it lowers three brights), the birds and the set ribbons above the
// other animals and ribbons, a double pee twice a pee.
constexpr std::array<int, MgCardAttribs::NumCards> kWorth = [] {
    std::array<int, MgCardAttribs::NumCards> w{};
    for (int c = 0; c < MgCardAttribs::NumDeckCards; ++c) {
        const Mask b = M::Bit(c);
        if (b & M::Gwang)
            w[static_cast<std::size_t>(c)] = c == M::RainBright ? 20 : 32;
        else if (b & M::Godori)
            w[static_cast<std::size_t>(c)] = 20;
        else if (b & M::Mung)
            w[static_cast<std::size_t>(c)] = 12;
        else if (b & (M::Chungdan | M::Hongdan | M::Chodan))
            w[static_cast<std::size_t>(c)] = 14;
        else if (b & M::Tee)
            w[static_cast<std::size_t>(c)] = 8;
        else if (b & M::TriplePee)
            w[static_cast<std::size_t>(c)] = 12;
        else if (b & M::DoublePee)
            w[static_cast<std::size_t>(c)] = 8;
        else
            w[static_cast<std::size_t>(c)] = 4;
    }
    return w;
}();

// A card that completes a set of three for either seat (taken: the set; denied: the other's).
constexpr int kSetCard = 24;
// A pee taken from the other seat.
constexpr int kSteal = 4;
// Three of a month shaken, or a bomb: the pay doubles.
constexpr int kDoubling = 24;
// A bonus card from the hand takes its pees and plays again: never held back.
constexpr int kBonus = 1000;

constexpr std::array<Mask, 4> kSets = {M::Godori, M::Chungdan, M::Hongdan, M::Chodan};

Mask captured(const MgRulesKernel::Seat& s) {
    return s.gwangs | s.mungs | s.tees | s.pees;
}

// The cards that would complete a set for a seat holding two of it, while the third is free;
// and those that would score at once for a seat at the edge of a kind: a third bright, a fifth
// animal or ribbon.
Mask setCards(const MgRulesKernel::Seat& me, Mask mine, Mask theirs) {
    Mask hot = 0;
    for (const Mask set : kSets)
        if (M::Count(mine & set) == 2 && (theirs & set) == 0) hot |= set & ~mine;
    if (M::Count(me.gwangs) >= 2) hot |= M::Gwang & ~mine;
    if (M::Count(me.mungs) >= 4) hot |= M::Mung & ~mine;
    if (M::Count(me.tees) >= 4) hot |= M::Tee & ~mine;
    return hot;
}

int worthOf(Mask cards, Mask hot) {
    int w = kSetCard * M::Count(hot & cards);
    for (Mask rest = cards; rest != 0; rest &= rest - 1)
        w += kWorth[static_cast<std::size_t>(__builtin_ctzll(rest))];
    return w;
}

int worthOfCard(int card, Mask hot) {
    return kWorth[static_cast<std::size_t>(card)] + ((hot >> card) & 1 ? kSetCard : 0);
}

// The better of two floor cards for the seat: the richer, counting the set cards.
int bestOfTwo(Mask two, Mask hot) {
    const int a = __builtin_ctzll(two);
    const int b = __builtin_ctzll(two & (two - 1));
    return worthOfCard(a, hot) >= worthOfCard(b, hot) ? a : b;
}

// Go or stop for either seat in a playout, without a coin: on only while the other seat has not
// gone, holds next to nothing and the deck has turns enough left to score again; else the win in
// hand is taken.
constexpr int kGoAgainstPoints = 1;
constexpr int kGoUntilTurn = 5;
bool goes(const MgRulesKernel& k, int seat) {
    const MgRulesKernel::Seat& other = k.seats[static_cast<std::size_t>(1 - seat)];
    return other.numGoes == 0 && other.score.score <= kGoAgainstPoints &&
           k.turn / 2 <= kGoUntilTurn;
}

// The computer's seat asks its go or stop of this in a playout.
class PlayoutSeat final : public MgSeatPolicy {
public:
    int HandCard(const MgGameContext&, int, MgOpponentLevels) override { return -1; }
    bool Go(const MgRulesKernel& now, int seat, MgOpponentLevels) override {
        return goes(now, seat);
    }
};

bool isBonus(int card) {
    return (M::Bonus & M::Bit(card)) != 0;
}

// The turns from the start of one to the game's end, in the order the table reports them;
// `pick` is the current seat's card, played already.
std::int64_t playTurns(MgRulesKernel& k, MgRulesKernel::Pick pick) {
    std::int64_t paid = 0;
    for (;;) {
        paid += MgKernelGame::FlipAfter(k, pick);
        // Seat 0's choices between two floor cards; the computer's were made as they came.
        while (k.currentSelects.size >= 2)
            k.SelectCard(MgRulesKernel::BetterFloorCard(k.currentSelects[0], k.currentSelects[1]));
        k.TakeCards();
        if (!pick.bonus) {
            const Next next = MgKernelGame::FinishTurn(
                k, paid, [](const MgRulesKernel& now) { return goes(now, 0); });
            if (next == Next::GameOver) return paid;
        }
        pick = MgKernelGame::PlayCard(k, MgPlayout::HandCard(k, k.CurrentPlayerIndex()));
    }
}

}  // namespace

int MgPlayout::HandCard(const MgRulesKernel& k, int seat) {
    const MgRulesKernel::Seat& me = k.seats[static_cast<std::size_t>(seat)];
    const MgRulesKernel::Seat& them = k.seats[static_cast<std::size_t>(1 - seat)];
    const Mask mine = captured(me), theirs = captured(them);
    const Mask hot = setCards(me, mine, theirs) | setCards(them, theirs, mine);
    // The cards of a month no one has seen yet: in the other hand or the deck.
    const Mask unseen = M::MonthCards & ~(mine | theirs | k.floorMask | me.handMask);

    int best = me.hand[0], bestValue = -1000000;
    for (int i = 0; i < me.hand.size; ++i) {
        const int c = me.hand[i];
        int value = 0;
        if (isBonus(c)) {
            value = kBonus;
        } else if (c >= MgCardAttribs::NumMonthCards) {
            // A placeholder: a flip that gives nothing away.
            value = 1;
        } else {
            const Mask month = M::Month(c / 4);
            const Mask floor = k.floorMask & month;
            const int f = M::Count(floor), h = M::Count(me.handMask & month);
            if ((h == 3 && f == 1) || (h == 2 && f == 2)) {
                value = worthOf(floor | (me.handMask & month), hot) + kSteal + kDoubling;
            } else if (f == 1) {
                value = worthOfCard(c, hot) + worthOf(floor, hot);
            } else if (f == 2) {
                value = worthOfCard(c, hot) + worthOfCard(bestOfTwo(floor, hot), hot);
            } else if (f == 3) {
                value = worthOfCard(c, hot) + worthOf(floor, hot) + kSteal;
            } else if (h >= 3) {
                value = kDoubling / 2;
            } else if ((unseen & month) != 0) {
                // Laid down where the other seat may take it, unless this seat holds its pair.
                value = h == 2 ? 0 : -worthOfCard(c, hot) / 2;
            }
        }
        if (value > bestValue) {
            bestValue = value;
            best = c;
        }
    }
    return best;
}

std::int64_t MgPlayout::PlayFrom(MgRulesKernel& k, int card) {
    return playTurns(k, MgKernelGame::PlayCard(k, card));
}

std::int64_t MgPlayout::PlayOn(MgRulesKernel& k) {
    return playTurns(k, MgKernelGame::PlayCard(k, HandCard(k, k.CurrentPlayerIndex())));
}

void MgPlayout::Prepare(MgRulesKernel& k) {
    static PlayoutSeat seat;
    k.computerLevel = MgOpponentLevels::Strong;
    k.computerPolicy = &seat;
}
