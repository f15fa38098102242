#pragma once

#include <cstdint>
#include <vector>

class MgGameContext;

// The user's decisions at the headless table: what the user would tap in the game. Every
// answer is asked at the moment the game's dialog or the user's turn would ask it.
class MgTablePolicy {
public:
    // Big-game and bankruptcy advertisements, as the table names them.
    enum class AdTypes { GameOver, Jackpot, Bankruptcy };

    virtual ~MgTablePolicy() = default;

    // A card of seat 0's hand to play.
    virtual int ChooseHandCard(const MgGameContext& game) = 0;
    // Shake the month of `card` (the hand holds three or four of it and the floor none)?
    virtual bool Shake(const MgGameContext& game, int card) = 0;
    // End the game at once with the four cards of a month in hand?
    virtual bool FinishChongtong(const MgGameContext& game, int cardIndex) = 0;
    // Let the month-9 animal count as a double pee?
    virtual bool Mung2Pee(const MgGameContext& game) = 0;
    // Which of two floor cards of one month to keep: l or r.
    virtual int ChooseFloorCard(const MgGameContext& game, int l, int r) = 0;
    // Go (true) or stop (false)?
    virtual bool Go(const MgGameContext& game, int numGoes, std::int64_t expect,
                    bool bankruptcy) = 0;
    // Watch the advertisement for a 20-fold big game (true) or decline (false)?
    virtual bool AcceptJackpot(const MgGameContext& game) = 0;
    // Watch the advertisement for the larger bankruptcy refill?
    virtual bool WatchBankruptcyAd(const MgGameContext& game) = 0;
    // Was the advertisement shown to its reward? False plays it as "not loaded yet".
    virtual bool AdRewarded(AdTypes ad) = 0;
    // Stake the last won game's payout in the double-up duel?
    virtual bool DoubleUp(const MgGameContext& game, std::int64_t stake) = 0;
    // Which of the duel's floor cards to take.
    virtual int ChooseDuelCard(const std::vector<int>& floor) = 0;
};
