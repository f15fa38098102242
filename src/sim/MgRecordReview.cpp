/*
 * A kept game is turned back into decisions that can be weighed. The replay runs on separate
 * engines started from the record's level and credits, with a recorder listening beside the
 * computer. Only a replay that reaches the game's end yields decisions, and these go on to the
 * review; any failure becomes an empty result with a reason.
 */
#include "sim/MgRecordReview.h"

#include <memory>

#include "core/MgRandom.h"
#include "engine/MgAutoPlayer.h"
#include "engine/MgGameContext.h"
#include "events/MgEventScope.h"
#include "progress/MgJsonObject.h"
#include "search/MgSearchOpponent.h"
#include "sim/MgEngines.h"
#include "sim/MgJournalReplay.h"

std::optional<MgGameReview::Result> MgRecordReview::Review(const MgGameRecord& record,
                                                           std::string* why) {
    const auto decisions = Replayed(record, why);
    if (!decisions) return std::nullopt;
    return MgGameReview::Review(*decisions);
}

std::optional<std::vector<MgGameReview::Decision>> MgRecordReview::Replayed(
    const MgGameRecord& record, std::string* why) {
    // Returning nullopt lets a failing path set the reason and leave in one statement; a null
    // `why` is allowed.
    auto say = [&](std::string text) {
        if (why != nullptr) *why = std::move(text);
        return std::nullopt;
    };
    // Engines of the replay's own, keeping no records: nothing it settles is saved, and when
    // they go the running table's engines are the instances again. The replay draws from the
    // rules' stream, which is given back as it was.
    struct Restore {
        // Saved before the engines are built and restored after they are destroyed, because locals
        // go in reverse order. Every return below therefore gives the stream back.
        MgRandomStream stream = MgRandom::SaveState();
        ~Restore() { MgRandom::RestoreState(stream); }
    } restore;
    MgEngines engines(nullptr);
    MgGameContext& context = engines.game;
    context.SetMirror(MgGameContext::MirrorTypes::Off);
    const std::string start = "{\"level\":" + std::to_string(record.level) +
                              ",\"credits\":" + std::to_string(record.creditsBefore) +
                              ",\"comCredits\":" + std::to_string(record.comCreditsBefore) + "}";
    if (const auto json = MgJsonObject::Parse(start); !json || !engines.meter.Load(*json))
        return say("the game's start is no meter of ours");
    MgAutoPlayer computer(1, &context, MgSearchOpponent::Policy());
    MgGameReview recorder(&context);
    MgJournalReplay replay(context, computer);
    MgJournalReplay::Outcome outcome;
    {
        // The scope closes with this block, before the outcome is judged and the decisions are
        // read.
        MgEventScope only{&replay, &computer, &recorder};
        outcome = replay.Play(record);
    }
    // A replay that stopped early is refused whole; its partial decisions are not returned.
    if (outcome.stop != MgJournalReplay::StopTypes::Finished)
        return say(std::string("it stopped at ") + MgJournalReplay::Name(outcome.stop) +
                   (outcome.why.empty() ? "" : ": " + outcome.why));
    return recorder.Decisions();
}
