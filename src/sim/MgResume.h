#pragma once

#include <functional>
#include <string>

#include "events/MgEvent.h"
#include "sim/MgJournalReplay.h"

class MgAutoPlayer;
class MgGameContext;
class MgGameJournal;
class MgMeter;

// Takes up the game in progress the journal kept when the last run ended without finishing it
// (the window closed, the power lost, the process killed). The game is first played again on
// engines of its own (a rehearsal), which must hear every decision of the computer as it was
// taken; then on the live engine, with no view listening yet, to the start of the user's latest
// turn, where the table is laid and the user plays on. The meter is settled only when the game
// ends, as always. A game that cannot be played again (damaged, from another build, a meter
// that is not the one it was dealt from) is set aside in the journal, with a message, and the
// player starts a new game.
class MgResume {
public:
    enum class Types {
        None,      // no game was in progress
        Resumed,   // the live engine stands where the user plays on
        SetAside,  // the game could not be played again; it is kept aside
    };
    struct Outcome {
        Types type = Types::None;
        MgJournalReplay::StopTypes stop = MgJournalReplay::StopTypes::Stalled;
        // The user's answers played again: the game goes on from the next one.
        int userDecisions = 0;
        // Why it was set aside or kept, in one line.
        std::string why;
    };

    // Emitted when a game in progress was set aside, with why, in one line; the game says so.
    static inline MgEvent<const void*, const std::string&> SetAsideNotice;
    // Emitted when a game was taken up, with where it stands (MgJournalReplay::Name).
    static inline MgEvent<const void*, const char*> ResumedNotice;

    // Before the live engines exist: reads the game in progress and rehearses it on engines of
    // its own. Resumable() then says whether Play may follow.
    explicit MgResume(MgGameJournal& journal);
    bool Resumable() const { return _resumable; }
    // The hand card the user had played in the latest turn, which the table plays again as it
    // is laid (so that what its flip showed is what it shows again); -1 when none was played.
    int PendingHandCard() const { return _pendingHandCard; }
    const Outcome& Result() const { return _outcome; }

    // Plays the rehearsed game on the live engines, no view listening yet; the meter must be
    // the one loaded from the records (`recordsRead` false when they could not be read: the
    // game is then set aside, since it would be settled against defaults).
    Outcome Play(MgGameContext& context, MgMeter& meter, MgAutoPlayer& computer, bool recordsRead);

    // Plays `record` from its start on fresh engines of its own, answering at most `user` of
    // seat 0's questions (the rehearsal, and the statistics' and tests' replays).
    static MgJournalReplay::Outcome PlayAlone(const MgGameRecord& record, int user);

private:
    void _setAside(const std::string& why);

    MgGameJournal& _journal;
    MgGameRecord _record;
    int _userDecisions = 0;
    int _pendingHandCard = -1;
    bool _resumable = false;
    Outcome _outcome;
};
