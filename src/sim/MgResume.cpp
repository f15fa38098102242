/*
 * An interrupted game is brought back in two passes. The constructor decodes the stored bytes and
 * rehearses them on separate engines, and marks the game resumable only if the replay stops
 * acceptably and its decisions agree with the record. Play then checks the live meter against the
 * record and replays the same number of user decisions on the real table. A failed check in either
 * pass sets the stored game aside with a reason, which Play returns as its outcome.
 */
#include "sim/MgResume.h"

#include <algorithm>

#include "core/MgJournalStore.h"
#include "engine/MgAutoPlayer.h"
#include "engine/MgGameContext.h"
#include "progress/MgGameJournal.h"
#include "progress/MgJsonObject.h"
#include "progress/MgMeter.h"
#include "search/MgSearchOpponent.h"
#include "sim/MgEngines.h"

namespace {

// The replay may run past what was written before the end (the computer's turn after the last
// write) or stop short of it (the user's latest turn is played again): the two agree as far as
// both go.
bool agree(const std::vector<MgGameRecord::Decision>& a,
           const std::vector<MgGameRecord::Decision>& b) {
    // With 12 decisions against 9, the first 9 are compared; an empty list agrees with any other.
    const std::size_t n = std::min(a.size(), b.size());
    return std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n), b.begin());
}

}  // namespace

MgJournalReplay::Outcome MgResume::PlayAlone(const MgGameRecord& record, int user) {
    // Engines of the replay's own, keeping no records: nothing it settles is saved, whatever
    // table is live; when they go, the live table's engines are the instances again.
    MgEngines engines(nullptr);
    MgGameContext& context = engines.game;
    context.SetMirror(MgGameContext::MirrorTypes::Off);
    MgMeter& meter = engines.meter;
    const std::string start = "{\"level\":" + std::to_string(record.level) +
                              ",\"credits\":" + std::to_string(record.creditsBefore) +
                              ",\"comCredits\":" + std::to_string(record.comCreditsBefore) + "}";
    MgJournalReplay::Outcome outcome;
    // The meter must hold the record's level and credits before the replay deals, so a start that
    // does not load ends here as a mismatch.
    if (const auto json = MgJsonObject::Parse(start); !json || !meter.Load(*json)) {
        outcome.stop = MgJournalReplay::StopTypes::Mismatch;
        outcome.why = "the game's start is no meter of ours";
        return outcome;
    }
    MgAutoPlayer computer(1, &context, MgSearchOpponent::Policy());
    MgJournalReplay replay(context, computer);
    return replay.Play(record, user);
}

MgResume::MgResume(MgGameJournal& journal) : _journal(journal) {
    const std::vector<std::uint8_t> bytes = _journal.Store().InProgress();
    // Nothing was in progress: the game stays not resumable, and Play returns the outcome
    // untouched.
    if (bytes.empty()) return;
    auto record = MgGameRecord::Decode(bytes);
    if (!record) {
        _setAside("it is no game this build can read");
        return;
    }
    _record = std::move(*record);
    _userDecisions = MgJournalReplay::UserDecisionsBeforeLastTurn(_record);
    int user = 0;
    for (const auto& d : _record.decisions) {
        if (d.seat != 0) continue;
        // The pending card belongs to the first seat 0 decision that is not replayed. If 4 are
        // replayed, it is the card of the fifth, the one with index 4.
        if (user == _userDecisions) _pendingHandCard = d.card;
        ++user;
    }
    // Rehearsal covers the replay and the fetching of what the journal heard, and is switched off
    // before any result is judged.
    _journal.SetRehearsal(true);
    const auto outcome = PlayAlone(_record, _userDecisions);
    const auto& heard = _journal.Current();
    _journal.SetRehearsal(false);
    using Stop = MgJournalReplay::StopTypes;
    // Stopping at the user's turn is the expected end of a partial replay, and a finished game is
    // accepted too. Any other stop gives up the game.
    if (outcome.stop != Stop::MyTurn && outcome.stop != Stop::Finished) {
        _setAside(std::string("it stopped at ") + MgJournalReplay::Name(outcome.stop) +
                  (outcome.why.empty() ? "" : ": " + outcome.why));
        return;
    }
    // The computer must have decided as it did the first time.
    if (!heard || !agree(_record.decisions, heard->decisions)) {
        // `at` counts the leading decisions that are equal, so it is the index of the first
        // difference. The message counts from 1: if two agree, it names decision 3.
        std::size_t at = 0;
        const auto& again = heard ? heard->decisions : _record.decisions;
        while (at < again.size() && at < _record.decisions.size() &&
               again[at] == _record.decisions[at])
            ++at;
        auto said = [](const std::vector<MgGameRecord::Decision>& list, std::size_t i) {
            // One list may end before the other, so an index past the end is worded instead of
            // read.
            if (i >= list.size()) return std::string("nothing");
            const auto& d = list[i];
            return "seat " + std::to_string(d.seat) + " kind " +
                   std::to_string(static_cast<int>(d.type)) + " card " + std::to_string(d.card);
        };
        _setAside("the computer decides otherwise in this build (decision " +
                  std::to_string(at + 1) + ": " + said(again, at) + " instead of " +
                  said(_record.decisions, at) + ")");
        return;
    }
    _resumable = true;
}

// The shared way out for failures. The store and the outcome are settled before the notice is
// emitted, so listeners hear of a finished change.
void MgResume::_setAside(const std::string& why) {
    _journal.SetRehearsal(false);
    _journal.Store().SetAsideInProgress(why);
    _outcome.type = Types::SetAside;
    _outcome.why = why;
    SetAsideNotice.Emit(this, why);
}

MgResume::Outcome MgResume::Play(MgGameContext& context, MgMeter& meter, MgAutoPlayer& computer,
                                 bool recordsRead) {
    if (!_resumable) return _outcome;
    // Cleared before anything else, so the game is replayed on the table at most once; a later
    // call returns the kept outcome.
    _resumable = false;
    if (!recordsRead) {
        _setAside("the saved progress it was dealt from could not be read");
        return _outcome;
    }
    // All three figures must match, because the replay settles from the live meter. This is
    // checked before the replay touches the table.
    if (meter.Level() != _record.level || meter.Credits() != _record.creditsBefore ||
        meter.ComCredits() != _record.comCreditsBefore) {
        _setAside("the saved progress is not the one the game was dealt from");
        return _outcome;
    }
    // Quiet lasts only for the replay. The journal is then handed the whole record, including
    // decisions past the replayed ones, and writes it as the game in progress.
    _journal.SetQuiet(true);
    MgJournalReplay replay(context, computer);
    const auto outcome = replay.Play(_record, _userDecisions);
    _journal.SetQuiet(false);
    _journal.Resumed(_record);
    _journal.WriteInProgress();
    _outcome.type = Types::Resumed;
    // The type says Resumed wherever the replay ended; the stop and the number of decisions tell
    // the caller how far it got.
    _outcome.stop = outcome.stop;
    _outcome.userDecisions = outcome.userDecisions;
    ResumedNotice.Emit(this, MgJournalReplay::Name(outcome.stop));
    return _outcome;
}
