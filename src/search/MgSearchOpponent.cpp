#include "search/MgSearchOpponent.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/MgRandom.h"
#include "engine/MgBaks.h"
#include "engine/MgGameContext.h"
#include "engine/MgKernelGame.h"
#include "engine/MgSeatPolicy.h"
#include "search/MgPlayout.h"

namespace {

namespace M = MgCardMasks;

// The strong level plays its playouts by the computer's rules, cheap and quick; the master
// plays them as a player who looks at what each card takes (MgPlayout), a better model of the
// game after the choice, the searching seat's own later turns included.
bool lookingPlayouts(MgOpponentLevels level) {
    return level == MgOpponentLevels::Master;
}

// The game as it stands, for playouts.
MgRulesKernel playoutBase(const MgRulesKernel& now, MgOpponentLevels level) {
    MgRulesKernel k = now;
    k.computerLevel = MgOpponentLevels::Normal;
    k.computerPolicy = nullptr;
    if (lookingPlayouts(level)) MgPlayout::Prepare(k);
    return k;
}

std::int64_t playFrom(MgRulesKernel& k, int card, MgOpponentLevels level) {
    return lookingPlayouts(level) ? MgPlayout::PlayFrom(k, card) : MgKernelGame::PlayFrom(k, card);
}

std::int64_t playOn(MgRulesKernel& k, MgOpponentLevels level) {
    return lookingPlayouts(level) ? MgPlayout::PlayOn(k) : MgKernelGame::PlayOn(k);
}

// Deals the cards `seat` cannot see anew: the other hand and the deck, the hidden cards mixed.
void determinize(MgRulesKernel& k, int seat) {
    MgRulesKernel::Seat& other = k.seats[static_cast<std::size_t>(1 - seat)];
    std::array<std::uint8_t, MgCardAttribs::NumDeckCards> pool{};
    int n = 0;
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

constexpr std::int64_t kWinBonus = MgSearchOpponent::WinBonus;

// What the game's end is worth to `seat`, in points: won, lost and paid on the way.
std::int64_t worth(const MgRulesKernel& k, int seat, std::int64_t paidToUser) {
    std::int64_t value = seat == 0 ? paidToUser : -paidToUser;
    const int w = k.winPlayerIndex;
    // A drawn game names the seat that began it as the next to begin, not as a winner.
    if (w < 0 || k.endType == MgRulesKernel::EndTypes::Nagari) return value;
    std::int64_t points = k.WinFinalScore();
    points *= MgBaks::Of(k, w).Factor();
    points += kWinBonus;
    return value + (w == seat ? points : -points);
}

int ruleCard(const MgRulesKernel& k, int seat) {
    if (k.seats[static_cast<std::size_t>(seat)].hand.Empty()) return -1;
    return MgKernelGame::ComputerHandCard(k, seat);
}

// The turns a playout played from `from`, at least one.
int turnsPlayed(const MgRulesKernel& from, const MgRulesKernel& to) {
    return std::max(1, to.turn - from.turn + 1);
}

// While it lives the search draws from a stream of its own, seeded from where the game's
// stands; the game's stream is put back when it goes.
class OwnStream {
public:
    explicit OwnStream(int seat) : _saved(MgRandom::SaveState()) {
        MgRandomStream own{};
        own.Seed(_saved.s[0] ^ (_saved.s[1] << 1) ^ (_saved.s[2] << 2) ^ (_saved.s[3] << 3) ^
                 static_cast<std::uint64_t>(seat));
        MgRandom::RestoreState(own);
    }
    ~OwnStream() { MgRandom::RestoreState(_saved); }
    OwnStream(const OwnStream&) = delete;
    OwnStream& operator=(const OwnStream&) = delete;

private:
    MgRandomStream _saved;
};

// The search as a computer seat's policy.
class SearchSeat final : public MgSeatPolicy {
public:
    int HandCard(const MgGameContext& game, int seat, MgOpponentLevels level) override {
        return MgSearchOpponent::ChooseHandCard(game, seat, level);
    }
    bool Go(const MgRulesKernel& now, int seat, MgOpponentLevels level) override {
        return MgSearchOpponent::ChooseGo(now, seat, level);
    }
};

}  // namespace

int MgSearchOpponent::TurnBudget(MgOpponentLevels level) {
    switch (level) {
        case MgOpponentLevels::Normal:
            return 0;
        case MgOpponentLevels::Strong:
            return 5000;
        case MgOpponentLevels::Master:
            return 36000;
    }
    return 0;
}

std::int64_t MgSearchOpponent::Worth(const MgRulesKernel& k, int seat, std::int64_t paidToUser) {
    return worth(k, seat, paidToUser);
}

double MgSearchOpponent::Estimate::Mean() const {
    return playouts > 0 ? static_cast<double>(total) / static_cast<double>(playouts) : 0.0;
}

double MgSearchOpponent::Estimate::Error() const {
    if (playouts < 2) return 0.0;
    const double n = static_cast<double>(playouts);
    const double mean = Mean();
    const double variance =
        std::max(0.0, (static_cast<double>(squares) - n * mean * mean) / (n - 1));
    return std::sqrt(variance / n);
}

int MgSearchOpponent::EstimateHandCards(const MgRulesKernel& now, int seat, MgOpponentLevels level,
                                        std::array<Estimate, 16>& out) {
    out = {};
    const auto& hand = now.seats[static_cast<std::size_t>(seat)].hand;
    const int budget = TurnBudget(level);
    if (budget == 0 || hand.size < 2) return 0;

    const OwnStream stream(seat);
    const MgRulesKernel base = playoutBase(now, level);
    const int n = std::min<int>(hand.size, 16);
    // Every card is tried on the same deal of the hidden cards, round after round, until the
    // turns are spent.
    for (int spent = 0; spent < budget;) {
        MgRulesKernel dealt = base;
        determinize(dealt, seat);
        for (int c = 0; c < n; ++c) {
            MgRulesKernel k = dealt;
            const std::int64_t paid = playFrom(k, hand[c], level);
            out[static_cast<std::size_t>(c)].Add(worth(k, seat, paid));
            spent += turnsPlayed(base, k);
        }
    }
    return n;
}

int MgSearchOpponent::ChooseHandCard(const MgGameContext& game, int seat, MgOpponentLevels level) {
    const MgRulesKernel& now = game.Kernel();
    std::array<Estimate, 16> estimates;
    const int n = EstimateHandCards(now, seat, level, estimates);
    if (n == 0) return ruleCard(now, seat);
    int best = 0;
    for (int c = 1; c < n; ++c)
        if (estimates[static_cast<std::size_t>(c)].total >
            estimates[static_cast<std::size_t>(best)].total)
            best = c;
    return now.seats[static_cast<std::size_t>(seat)].hand[best];
}

bool MgSearchOpponent::ChooseGo(const MgGameContext& game, int seat, MgOpponentLevels level) {
    return ChooseGo(game.Kernel(), seat, level);
}

bool MgSearchOpponent::ChooseGo(const MgRulesKernel& now, int seat, MgOpponentLevels level) {
    const GoEstimate e = EstimateGo(now, seat, level);
    return e.go.playouts > 0 && e.go.total > e.stop * e.go.playouts;
}

MgSearchOpponent::GoEstimate MgSearchOpponent::EstimateGo(const MgRulesKernel& now, int seat,
                                                          MgOpponentLevels level) {
    const int budget = TurnBudget(level);
    const OwnStream stream(seat);
    const MgRulesKernel base = playoutBase(now, level);

    // Stopping ends the game now: its worth is known.
    GoEstimate e;
    MgRulesKernel stopped = base;
    stopped.Stop();
    stopped.GoOrStopFinished();
    e.stop = worth(stopped, seat, 0);

    for (int spent = 0; spent < budget;) {
        MgRulesKernel k = base;
        determinize(k, seat);
        k.Go();
        std::int64_t paid = 0;
        if (k.GoOrStopFinished() == MgRulesKernel::Next::TurnStarted) paid = playOn(k, level);
        e.go.Add(worth(k, seat, paid));
        spent += turnsPlayed(base, k);
    }
    return e;
}

int MgSearchOpponent::ChooseFloorCard(int l, int r) {
    return MgRulesKernel::BetterFloorCard(l, r);
}

MgSeatPolicy& MgSearchOpponent::Policy() {
    static SearchSeat seat;
    return seat;
}
