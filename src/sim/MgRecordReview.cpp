#include "sim/MgRecordReview.h"

#include <memory>

#include "core/MgRandom.h"
#include "engine/MgAutoPlayer.h"
#include "engine/MgCardAttribs.h"
#include "engine/MgGameContext.h"
#include "events/MgEventScope.h"
#include "progress/MgJsonObject.h"
#include "progress/MgMeter.h"
#include "progress/MgRecovery.h"
#include "search/MgSearchOpponent.h"
#include "sim/MgJournalReplay.h"

std::optional<MgGameReview::Result> MgRecordReview::Review(const MgGameRecord& record,
                                                           std::string* why) {
    const auto decisions = Replayed(record, why);
    if (!decisions) return std::nullopt;
    return MgGameReview::Review(*decisions);
}

std::optional<std::vector<MgGameReview::Decision>> MgRecordReview::Replayed(
    const MgGameRecord& record, std::string* why) {
    auto say = [&](std::string text) {
        if (why != nullptr) *why = std::move(text);
        return std::nullopt;
    };
    // The engines of the replay register themselves, and the replay draws from the rules'
    // stream: what was there comes back. The game's end must save nothing: the record keeper
    // would write the replay's meter as the player's.
    struct Restore {
        MgGameContext* context = MgGameContext::Instance;
        MgMeter* meter = MgMeter::Instance;
        MgRecovery* recovery = MgRecovery::Instance;
        MgRandomStream stream = MgRandom::SaveState();
        ~Restore() {
            MgGameContext::Instance = context;
            MgMeter::Instance = meter;
            MgRecovery::Instance = recovery;
            MgRandom::RestoreState(stream);
        }
    } restore;
    MgRecovery::Instance = nullptr;
    std::optional<MgCardAttribs> attribs;
    if (MgCardAttribs::Instance == nullptr) attribs.emplace();
    MgGameContext context;
    context.SetMirror(MgGameContext::MirrorTypes::Off);
    MgMeter meter;
    const std::string start = "{\"level\":" + std::to_string(record.level) +
                              ",\"credits\":" + std::to_string(record.creditsBefore) +
                              ",\"comCredits\":" + std::to_string(record.comCreditsBefore) + "}";
    if (const auto json = MgJsonObject::Parse(start); !json || !meter.Load(*json))
        return say("the game's start is no meter of ours");
    MgAutoPlayer computer(1, &context, MgSearchOpponent::Policy());
    MgGameReview recorder(&context);
    MgJournalReplay replay(context, computer);
    MgJournalReplay::Outcome outcome;
    {
        MgEventScope only{&replay, &computer, &recorder};
        outcome = replay.Play(record);
    }
    if (outcome.stop != MgJournalReplay::StopTypes::Finished)
        return say(std::string("it stopped at ") + MgJournalReplay::Name(outcome.stop) +
                   (outcome.why.empty() ? "" : ": " + outcome.why));
    return recorder.Decisions();
}
