#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/MgMemoryJournalStore.h"
#include "core/MgMemoryKeyValueStore.h"
#include "platform/MgInputEvent.h"
#include "progress/MgGameRecord.h"

class MgAutoplayKeys;
class MgEngines;
class MgGameJournal;
class MgJournalStore;
class MgKeyValueStore;
class MgNode;
class MgRecordPolicy;
class MgRuntime;
class MgUiReplayBar;

// A kept game played again through the real table: engines of the replay's own (built in the
// game's order on a store in memory, the meter as the game found it), seat 0 answered from the
// record with the keys a player would press, the computer deciding again as it did. Nothing of
// the player's is touched: the player's journal stops listening while the replay lives (and
// the game in progress waits as it stood), and no meter, option or journal row is written
// anywhere but in the replay's memory. The player's own taps reach only the replay's controls,
// and the replay's keys are answered here: Space pauses and plays, Right plays one play, 1, 2
// and 4 choose the speed, Escape leaves. Once the game has ended, its result's review (R) is the
// player's, and its "다음 판" (Return) leaves the replay.
class MgReplayRun {
public:
    // Seat 0 thinks this long (game time) before its hand card, so that a viewer sees the hand.
    static constexpr double ThinkSeconds = 0.6;

    // Game `id` of `journal` (the number matgo-record --history and the history list show),
    // when it is kept whole and plays again in this build; else none, with why in one line.
    static std::optional<MgGameRecord> Find(MgJournalStore& journal, std::int64_t id,
                                            std::string* why);

    // `live`, when given, lends its sound and language options (read only).
    MgReplayRun(MgGameRecord record, MgKeyValueStore* live);
    ~MgReplayRun();
    MgReplayRun(const MgReplayRun&) = delete;
    MgReplayRun& operator=(const MgReplayRun&) = delete;

    MgEngines& Engines() { return *_engines; }
    MgKeyValueStore& Store() { return _store; }
    const MgGameRecord& Record() const { return _record; }
    // The replayed game as the replay's own journal heard it.
    const MgGameJournal& Heard() const { return *_journal; }

    // Before each frame of the scene built on Engines() with the controls `bar`: the deal after
    // the first frame, then seat 0's answers while the clock runs.
    void BeforeFrame(MgRuntime& runtime, MgUiReplayBar& bar);
    // The player's input while the replay runs: true lets it through (a press on the controls,
    // a release, a move, the window's close); the replay's keys are answered and dropped.
    bool Filter(const MgInputEvent& event, MgNode& root, MgUiReplayBar& bar);
    // Whether seat 0's answers all matched the record's questions so far.
    bool Faithful() const;

private:
    MgGameRecord _record;
    MgMemoryKeyValueStore _store;
    MgMemoryJournalStore _journalStore{_store};
    MgGameJournal* _liveJournal = nullptr;
    std::unique_ptr<MgGameJournal> _journal;
    std::unique_ptr<MgEngines> _engines;
    std::unique_ptr<MgRecordPolicy> _policy;
    std::unique_ptr<MgAutoplayKeys> _keys;
    std::int64_t _frames = 0;
    double _myTurnSince = -1.0;
};
