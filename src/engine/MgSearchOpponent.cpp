/*
 * Picks the hand card for a seat by random playouts on the rules kernel. The game context is
 * copied once into a kernel state; each round then redeals the cards the seat cannot see and plays
 * every candidate card out on its own copy of that deal. The results are summed per card in
 * points, and the highest sum wins. All random draws go through the shared MgRandom, so its state
 * is saved before the search and put back after it. When the level allows no playouts, or the hand
 * leaves no choice, a simple pairing rule picks the card instead.
 */
#include "engine/MgSearchOpponent.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "engine/MgKernelGame.h"

namespace {

namespace M = MgCardMasks;

M::Mask mask(const std::vector<int>& cards) {
    M::Mask m = 0;
    for (int card : cards)
        m |= M::Bit(card);
    return m;
}

// Keeps the order of `in`, which matters for hands and the pee pile. Push does not check for room,
// so `in` must hold at most N cards.
template <int N>
void fill(MgRulesKernel::Cards<N>& out, const std::vector<int>& in) {
    out.Clear();
    for (int card : in)
        out.Push(card);
}

// Each type sets the bit of its enum value, so value 3 sets 8; values must stay below 8 to fit the
// byte.
std::uint8_t bits(const MgPaytableSet& set) {
    std::uint8_t b = 0;
    for (MgConst::PaytableTypes type : set)
        b = static_cast<std::uint8_t>(b | (1u << static_cast<int>(type)));
    return b;
}

// The game as it stands at the start of a turn, on the kernel.
MgRulesKernel fromContext(const MgGameContext& g) {
    MgRulesKernel k;
    const auto deck = g.Deck();
    k.deck.size = MgCardAttribs::NumDeckCards;
    // The remaining cards are laid at the end of the array, so the next card to draw sits at
    // deckTop and the last one in the final place. The places before deckTop stay zero and must
    // not be read as cards.
    k.deckTop = MgCardAttribs::NumDeckCards - static_cast<int>(deck.size());
    for (std::size_t i = 0; i < deck.size(); ++i)
        k.deck.at[static_cast<std::size_t>(k.deckTop) + i] = static_cast<std::uint8_t>(deck[i]);
    for (std::size_t i = 0; i < g.Badaks().size() && i < k.badaks.size(); ++i)
        fill(k.badaks[i], g.Badaks()[i]);
    k.IndexFloor();
    // One below the first skip index, so that with no skip card in either hand the next one handed
    // out is the first.
    int lastSkip = MgGameContext::FirstSkipCardIndex - 1;
    for (int s = 0; s < 2; ++s) {
        const MgPlayer& p = g.Player(s);
        const MgHand& h = p.Hand();
        MgRulesKernel::Seat& seat = k.seats[static_cast<std::size_t>(s)];
        fill(seat.hand, h.Hands);
        seat.handMask = mask(h.Hands);
        seat.gwangs = mask(h.Gwangs);
        seat.mungs = mask(h.Mungs);
        seat.tees = mask(h.Tees);
        seat.pees = mask(h.Pees);
        fill(seat.peeOrder, h.Pees);
        fill(seat.bbucks, p.Bbucks());
        fill(seat.waves, p.Waves());
        // A month's first card stands for the whole month: month 3 is asked about through card 12.
        for (int month = 0; month < 12; ++month)
            if (p.IsWaveConfirmed(month * 4))
                seat.wavesConfirmed = static_cast<std::uint16_t>(seat.wavesConfirmed | 1u << month);
        seat.numBombs = p.NumBombs();
        seat.numGoes = p.NumGoes();
        seat.lastGoScore = p.LastGoScore();
        seat.mung2PeeConfirmed = p.Mung2PeeConfirmed();
        seat.chongtongFinished = p.IsChongtongFinished();
        seat.displays = bits(p.Displays());
        seat.displayed = bits(p.Displayed());
        // scoredChanges starts at 0, so this difference is what makes RefreshScores compute both
        // scores; changedPiles alone would leave them unmade.
        seat.changes = 1;
        for (int card : h.Hands)
            if (card >= MgGameContext::FirstSkipCardIndex) lastSkip = std::max(lastSkip, card);
    }
    k.turn = g.Turn();
    k.first = g.First();
    k.gameStarted = g.GameStarted();
    k.numNagaries = g.NumNagaries();
    k.currentSkipCardIndex = lastSkip + 1;
    k.RefreshScores();
    return k;
}

// Deals the cards `seat` cannot see anew: the other hand and the deck, the hidden cards mixed.
void determinize(MgRulesKernel& k, int seat) {
    MgRulesKernel::Seat& other = k.seats[static_cast<std::size_t>(1 - seat)];
    std::array<std::uint8_t, MgCardAttribs::NumDeckCards> pool{};
    int n = 0;
    // Skip cards have indexes past the deck, so they stay out of the pool and keep their places in
    // the hand.
    for (int i = 0; i < other.hand.size; ++i)
        if (other.hand[i] < MgCardAttribs::NumDeckCards)
            pool[static_cast<std::size_t>(n++)] = other.hand.at[static_cast<std::size_t>(i)];
    for (int p = k.deckTop; p < MgCardAttribs::NumDeckCards; ++p)
        pool[static_cast<std::size_t>(n++)] = k.deck.at[static_cast<std::size_t>(p)];
    for (int i = n - 1; i > 0; --i)
        std::swap(pool[static_cast<std::size_t>(i)],
                  pool[static_cast<std::size_t>(MgRandom::Range(0, i + 1))]);
    int next = 0;
    other.handMask = 0;
    // Takes back as many cards as the hand gave, so the pool has exactly the deck's share left for
    // the loop below.
    for (int i = 0; i < other.hand.size; ++i) {
        if (other.hand[i] < MgCardAttribs::NumDeckCards)
            other.hand.at[static_cast<std::size_t>(i)] = pool[static_cast<std::size_t>(next++)];
        other.handMask |= M::Bit(other.hand[i]);
    }
    // The user's hand is kept sorted.
    if (seat == 1) std::sort(other.hand.at.begin(), other.hand.at.begin() + other.hand.size);
    for (int p = k.deckTop; p < MgCardAttribs::NumDeckCards; ++p)
        k.deck.at[static_cast<std::size_t>(p)] = pool[static_cast<std::size_t>(next++)];
}

// What the game's end is worth to `seat`, in points: won, lost and paid on the way.
std::int64_t worth(const MgRulesKernel& k, int seat, std::int64_t paidToUser) {
    std::int64_t value = seat == 0 ? paidToUser : -paidToUser;
    const int w = k.winPlayerIndex;
    // With no winner only the payments made during play count.
    if (w < 0) return value;
    const auto& winner = k.seats[static_cast<std::size_t>(w)];
    const auto& loser = k.seats[static_cast<std::size_t>(1 - w)];
    std::int64_t points = winner.bbucks.size >= 3 ? 7 : winner.score.finalScore;
    // The doublings multiply: a final score of 10 against a loser who called a go and holds 5 pees
    // to the winner's 10 is worth 40.
    if (loser.numGoes >= 1) points *= 2;
    if (winner.score.numPees > 9 && loser.score.numPees >= 1 && loser.score.numPees <= 7)
        points *= 2;
    if (winner.score.numMungs > 4 && loser.score.numMungs == 0) points *= 2;
    if (winner.score.numGwangs > 2 && loser.score.numGwangs == 0) points *= 2;
    return value + (w == seat ? points : -points);
}

int ruleCard(const MgGameContext& game, int seat) {
    const auto& hand = game.Player(seat).Hand().Hands;
    for (int card : hand)
        if (game.PairInBadaks(card)) return card;
    return hand.empty() ? -1 : hand.front();
}

}  // namespace

int MgSearchOpponent::Rollouts(MgOpponentLevels level) {
    switch (level) {
        case MgOpponentLevels::Normal:
            return 0;
        case MgOpponentLevels::Strong:
            return 300;
        case MgOpponentLevels::Master:
            return 2000;
    }
    return 0;
}

int MgSearchOpponent::ChooseHandCard(const MgGameContext& game, int seat, MgOpponentLevels level) {
    const auto& hand = game.Player(seat).Hand().Hands;
    const int rollouts = Rollouts(level);
    // Must come before the stream is swapped, since it returns without restoring; it also keeps an
    // empty hand from reaching the division by n.
    if (rollouts == 0 || hand.size() < 2) return ruleCard(game, seat);

    // The search's own stream, seeded from where the game's stands; the game's is put back.
    const MgRandomStream saved = MgRandom::SaveState();
    MgRandomStream own{};
    own.Seed(saved.s[0] ^ (saved.s[1] << 1) ^ (saved.s[2] << 2) ^ (saved.s[3] << 3) ^
             static_cast<std::uint64_t>(seat));
    MgRandom::RestoreState(own);

    const MgRulesKernel base = fromContext(game);
    const int n = static_cast<int>(hand.size());
    std::array<std::int64_t, 16> total{};
    // The playouts are shared among the cards: 300 with 10 cards in hand gives 30 rounds.
    const int rounds = std::max(1, rollouts / n);
    for (int round = 0; round < rounds; ++round) {
        // Every card is tried on the same deal of the hidden cards.
        MgRulesKernel dealt = base;
        determinize(dealt, seat);
        for (int c = 0; c < n && c < static_cast<int>(total.size()); ++c) {
            MgRulesKernel k = dealt;
            const std::int64_t paid = MgKernelGame::PlayFrom(k, hand[static_cast<std::size_t>(c)]);
            total[static_cast<std::size_t>(c)] += worth(k, seat, paid);
        }
    }
    MgRandom::RestoreState(saved);

    // Every card was played the same number of times, so plain sums compare fairly; on a tie the
    // earlier card in the hand stays.
    int best = 0;
    for (int c = 1; c < n && c < static_cast<int>(total.size()); ++c)
        if (total[static_cast<std::size_t>(c)] > total[static_cast<std::size_t>(best)]) best = c;
    return hand[static_cast<std::size_t>(best)];
}
