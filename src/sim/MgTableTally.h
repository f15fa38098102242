#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/MgGameContext.h"
#include "sim/MgTableCounters.h"
#include "subgame/MgSubGameContextTypes.h"

// Counts a run's special plays and ways of ending (MgTableCounters) from the engines' events,
// whoever drives the table: the headless table, or the views in `matgo --autoplay`, so that both
// count alike. What no event tells (the labels of a flip, a sweep, seat 0's answers) the driver
// reports by the calls below.
class MgTableTally {
public:
    explicit MgTableTally(const MgGameContext& context);
    ~MgTableTally();
    MgTableTally(const MgTableTally&) = delete;
    MgTableTally& operator=(const MgTableTally&) = delete;

    // The turn's own flip (the month card after any bonus cards turned on top of it).
    void Flipped(const MgGameContext::OpenTopCardInfo& info);
    void Swept() { ++_counters.sweeps; }
    // Seat 0's answers; the computer's double pee is heard from the engine.
    void Mung2PeeAnswered(bool yes) { _counters.mung2Pees += yes ? 1 : 0; }
    void ChongtongFinished() { ++_counters.chongtongFinishes; }
    void DoubleUpTaken() { ++_counters.doubleUps; }

    MgTableCounters& Counters() { return _counters; }
    const MgTableCounters& Counters() const { return _counters; }

private:
    void _bindAll(bool on);
    void _onNewGame(const void*, int, const std::vector<int>&, const std::vector<int>&,
                    const std::vector<int>&, const std::vector<int>&, const std::vector<int>&,
                    const std::vector<int>&);
    void _onPickCard(const void*, const std::vector<int>& cards, bool bonus, bool skip,
                     MgConst::DisplayInfoTypes display);
    void _onTurnStarted(const void*, int, int) { ++_counters.turns; }
    void _onSelectCard(const void*, int, int) { ++_counters.choices; }
    void _onShowWave(const void*, int, const std::vector<int>&) { ++_counters.shakes; }
    void _onChooseChongtong(const void*, int) { ++_counters.chongtongOffers; }
    void _onDisplayInfoGoStop(const void*, int n);
    void _onSyncAllCards(const void*);
    void _onResult(const void*, MgGameResultTypes type, int winPlayerIndex, const MgPlayer&, int);
    void _onLevelUp(const void*, int) { ++_counters.levelUps; }
    void _onBankruptcy(const void*, std::int64_t, std::int64_t) { ++_counters.bankruptcies; }
    void _onRequestReview(const void*) { ++_counters.reviewRequests; }
    void _onAd(const void*, const std::string&, float) { ++_counters.ads; }
    void _onSubGameResult(const void*, MgSubGameResultTypes result, std::int64_t);

    const MgGameContext& _context;
    MgTableCounters _counters;
};
