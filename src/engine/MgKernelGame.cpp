#include "engine/MgKernelGame.h"

#include "core/MgRandom.h"

namespace {

using Next = MgRulesKernel::Next;

bool isBonus(int card) {
    return (MgCardMasks::Bonus & MgCardMasks::Bit(card)) != 0;
}

MgRulesKernel::Pick playHandCard(MgRulesKernel& k) {
    return MgKernelGame::PlayCard(k, MgKernelGame::ComputerHandCard(k, k.CurrentPlayerIndex()));
}

std::int64_t toUser(const MgRulesKernel& k, int pay) {
    // Negated for seat 1 without a test: -x is ~x + 1.
    const std::int64_t seat = k.CurrentPlayerIndex();
    return (pay ^ -seat) + seat;
}

// The turns of a game from the start of one, in the order the table reports them, to its end;
// `picked` when the current seat has played `pick` already. Returns what the immediate payments
// moved to seat 0. Kept in locals: the kernel's steps are calls into another unit.
std::int64_t playTurns(MgRulesKernel& k, MgKernelGame::Observer* observer, bool picked,
                       MgRulesKernel::Pick pick) {
    std::int64_t paid = 0;
    // The computer plays at once, inside the start of its turn, and the user right after it:
    // told the same, both play at the top of the loop.
    auto started = [&] {
        if (observer != nullptr) observer->TurnStarted(k);
    };
    for (;;) {
        if (!picked) pick = playHandCard(k);
        picked = false;
        paid += MgKernelGame::FlipAfter(k, pick);
        // The user's choices between two floor cards; the computer's were made as they came.
        while (k.currentSelects.size >= 2) {
            const int l = k.currentSelects[0], r = k.currentSelects[1];
            k.SelectCard(MgRandom::Range(0, 2) == 0 ? l : r);
        }
        k.TakeCards();
        if (pick.bonus) {
            started();
            continue;
        }
        const Next next = MgKernelGame::FinishTurn(
            k, paid, [](const MgRulesKernel& now) { return now.GoesByRule(0); });
        if (next == Next::GameOver) return paid;
        started();
    }
}

}  // namespace

MgRulesKernel::Pick MgKernelGame::PlayCard(MgRulesKernel& k, int card) {
    MgRulesKernel::Pick pick = k.PickCard(card);
    if (pick.askShake) k.Wave(card, true);
    if (pick.askShake || pick.showShake) pick = k.PickCard(card);
    return pick;
}

std::int64_t MgKernelGame::FlipAfter(MgRulesKernel& k, const MgRulesKernel::Pick& pick) {
    if (pick.bonus) {
        k.OpenTopCard(true);
        return 0;
    }
    int bonusOnTop = 0;
    const int look = std::min(3, MgCardAttribs::NumDeckCards - k.deckTop);
    while (bonusOnTop < look && isBonus(k.deck[k.deckTop + bonusOnTop]))
        ++bonusOnTop;
    std::int64_t paid = 0;
    for (int i = 0; i <= bonusOnTop; ++i)
        paid += toUser(k, k.OpenTopCard(false).pay);
    return paid;
}

int MgKernelGame::ComputerHandCard(const MgRulesKernel& k, int seat) {
    const auto& s = k.seats[static_cast<std::size_t>(seat)];
    const MgCardMasks::Mask pairable = s.handMask & k.PairableCards();
    if (pairable == 0) return s.hand.Front();
    // The user's hand is sorted, so its first pairing card is the lowest.
    if (seat == 0) return __builtin_ctzll(pairable);
    for (int i = 0; i < s.hand.size; ++i)
        if ((pairable >> s.hand[i]) & 1) return s.hand[i];
    return s.hand.Front();
}

std::int64_t MgKernelGame::PlayDealt(MgRulesKernel& k, Observer* observer) {
    std::int64_t paid = 0;
    auto over = [&] {
        if (observer != nullptr) observer->GameOver(k);
        return paid;
    };

    // The deal: the first seat takes the floor's bonus cards and the floor is refilled.
    if (const int taken = k.TakeBadakBonusPee(); taken > 0) {
        const int look = std::min(taken + 3, MgCardAttribs::NumDeckCards - k.deckTop);
        int flips = taken;
        for (int a = 0; a < flips && a < look; ++a)
            if (isBonus(k.deck[k.deckTop + a])) ++flips;
        for (int i = 0; i < flips; ++i)
            k.RefillFlip();
    }
    const int chongtong = k.CheckChongtong();
    if (!k.gameStarted) return over();
    k.RefreshScores();

    // The first turn starts; the computer plays at once.
    if (observer != nullptr) observer->TurnStarted(k);
    const bool picked = k.CurrentPlayerIndex() == 1;
    MgRulesKernel::Pick pick;
    if (picked) pick = playHandCard(k);
    if (chongtong >= 0) {
        // The user ends the game with the whole month; during the computer's turn the game
        // ends when that turn is over.
        if (k.CurrentPlayerIndex() == 1) {
            k.chongtongPending = true;
        } else {
            k.ApplyChongtongFinish();
            k.GoOrStopFinished();
            return over();
        }
    }
    paid += playTurns(k, observer, picked, pick);
    return over();
}

std::int64_t MgKernelGame::PlayFrom(MgRulesKernel& k, int card) {
    return playTurns(k, nullptr, true, PlayCard(k, card));
}

std::int64_t MgKernelGame::PlayOn(MgRulesKernel& k) {
    // The turn's start: the computer plays at once.
    const bool picked = k.CurrentPlayerIndex() == 1;
    MgRulesKernel::Pick pick;
    if (picked) pick = playHandCard(k);
    return playTurns(k, nullptr, picked, pick);
}
