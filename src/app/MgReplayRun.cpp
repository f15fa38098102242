/*
 * Plays a kept game again on engines of its own and stands between the player's input and that
 * table. Find fetches and checks the record, the constructor builds a journal and engines on
 * stores in memory, and main then calls BeforeFrame ahead of each frame and routes input through
 * Filter. BeforeFrame deals on its second call and afterwards presses seat 0's keys.
 * MgGameJournal::Instance is shared with the player's game, so the destructor must run before that
 * game goes on.
 */
#include "app/MgReplayRun.h"

#include <cstring>

#include "app/MgAutoplayKeys.h"
#include "core/MgJournalStore.h"
#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "platform/MgCatalogue.h"
#include "platform/MgNode.h"
#include "platform/MgPointerRouter.h"
#include "platform/MgRuntime.h"
#include "platform/MgTime.h"
#include "progress/MgGameJournal.h"
#include "progress/MgJsonObject.h"
#include "progress/MgMeter.h"
#include "sim/MgEngines.h"
#include "sim/MgRecordPolicy.h"
#include "sim/MgRecordReview.h"
#include "stage/MgGameManager.h"
#include "stage/MgSoundVolumes.h"
#include "ui/MgUiDialogBase.h"
#include "ui/MgUiDialogResult.h"
#include "ui/MgUiReplayBar.h"
#include "ui/MgUiReview.h"

namespace {

// The player's choices the replay is shown with (the options' record, the sound volumes, the
// language); never the meter, which the replay sets as the game found it.
constexpr std::string_view kLentKeys[] = {"Option", MgSoundVolumes::Key, MgCatalogue::StoreKey};

}  // namespace

// The checks go from the number's range to the stored row, its decoding and finally a full replay,
// and the first to fail gives the reason. A null `why` is accepted.
std::optional<MgGameRecord> MgReplayRun::Find(MgJournalStore& journal, std::int64_t id,
                                              std::string* why) {
    auto say = [&](std::string text) {
        if (why != nullptr) *why = std::move(text);
        return std::nullopt;
    };
    const std::int64_t last = journal.LastId();
    // With an empty history `last` is 0 and every id fails, so that case gets its own message
    // instead of a range "1 to 0".
    if (id < 1 || id > last)
        return say(last == 0 ? "the history holds no game yet"
                             : "there is no game " + std::to_string(id) +
                                   " in the history (its games are numbered 1 to " +
                                   std::to_string(last) + ")");
    std::optional<MgGameRecord> found;
    bool seen = false;
    // `seen` tells a number without a row from a row whose bytes do not decode, as `found` is
    // empty in both cases.
    journal.ForEach(id, id + 1, [&](std::int64_t, std::span<const std::uint8_t> bytes) {
        seen = true;
        found = MgGameRecord::Decode(bytes);
        return false;
    });
    if (!seen) return say("there is no game " + std::to_string(id) + " in the history");
    // A game still in progress may decode well, yet it is refused here because its record is not
    // finished.
    if (!found || !found->finished)
        return say("game " + std::to_string(id) + " is damaged or was kept by another build");
    std::string replayed;
    if (!MgRecordReview::Replayed(*found, &replayed))
        return say("game " + std::to_string(id) + " does not play again in this build (" +
                   replayed + ")");
    return found;
}

// The order matters: the lent options are in _store before the engines are built on it, and the
// meter is loaded once the engines exist. `live` is read here and not kept; when it is null,
// nothing is lent.
MgReplayRun::MgReplayRun(MgGameRecord record, MgKeyValueStore* live) : _record(std::move(record)) {
    if (live != nullptr)
        for (const std::string_view key : kLentKeys)
            if (auto value = live->GetString(key); !value.empty()) _store.SetString(key, value);
    // The player's journal hears nothing of the replay; the replay's own keeps it in memory
    // (and tells the record's answers apart as they are given).
    _liveJournal = MgGameJournal::Instance;
    if (_liveJournal != nullptr) _liveJournal->SetListening(false);
    // The player's journal was noted and silenced before this second one is made, so _liveJournal
    // cannot point at the replay's own.
    _journal = std::make_unique<MgGameJournal>(_journalStore);
    _engines = std::make_unique<MgEngines>(_store);
    // The meter as the game found it.
    const std::string start = "{\"level\":" + std::to_string(_record.level) +
                              ",\"credits\":" + std::to_string(_record.creditsBefore) +
                              ",\"comCredits\":" + std::to_string(_record.comCreditsBefore) + "}";
    // A record with level 3 and credits 500 and 200 gives
    // {"level":3,"credits":500,"comCredits":200}. These are the figures from before the game, so
    // its result is added to the right start.
    if (const auto json = MgJsonObject::Parse(start)) _engines->meter.Load(*json);
}

// Taken down in the reverse order of making: the keys were given the policy, and the policy the
// journal. The resets are explicit because members would otherwise outlive this body, and the
// player's journal would be listening again while the replay's engines were still being destroyed.
MgReplayRun::~MgReplayRun() {
    _keys.reset();
    _policy.reset();
    _engines.reset();
    _journal.reset();
    MgGameJournal::Instance = _liveJournal;
    if (_liveJournal != nullptr) _liveJournal->SetListening(true);
}

// Before the deal there is no policy, and the answer is then true. main turns a false answer into
// exit status 1.
bool MgReplayRun::Faithful() const {
    return _policy == nullptr || !_policy->Mismatched();
}

void MgReplayRun::BeforeFrame(MgRuntime& runtime, MgUiReplayBar& bar) {
    MgGameContext& game = _engines->game;
    // The count is compared before it grows: the first call sees 0 and deals nothing, the second
    // sees 1 and deals, after one frame has run.
    if (_frames++ == 1) {
        // Dealt as it was: who began, the games carried in, the shuffle's state.
        MgAutoPlayer* computer =
            MgGameManager::Instance != nullptr ? MgGameManager::Instance->Computer() : nullptr;
        // The deal is not tried again, as the count has moved on; later calls stop at the null
        // _keys.
        if (computer == nullptr) return;
        _policy = std::make_unique<MgRecordPolicy>(_record, *_journal, *computer);
        _keys = std::make_unique<MgAutoplayKeys>(*_policy);
        _policy->Start();
        game.SetCarryOver(_record.first, _record.numNagaries, _record.numPlays,
                          _record.eventNTimes);
        // Copies sizeof state.s bytes, so the record's shuffle must hold at least that many. The
        // state is restored right before NewGame, because a random draw in between would change
        // the cards dealt.
        MgRandomStream state{};
        std::memcpy(state.s, _record.shuffle.data(), sizeof state.s);
        MgRandom::RestoreState(state);
        game.NewGame();
        return;
    }
    // The result is the replay's end: it stays shown until the player leaves.
    if (_keys == nullptr || !bar.Running() || bar.Finished()) return;
    if (game.State() == MgGameContext::StateTypes::MyTurn) {
        // -1 means that no turn is being timed. A turn first seen at 10.0 is left alone until
        // 10.6, after which each call may press a key until the state changes; other states are
        // answered without a wait.
        if (_myTurnSince < 0.0) _myTurnSince = MgTime::TimeExact();
        if (MgTime::TimeExact() - _myTurnSince < ThinkSeconds) return;
    } else {
        _myTurnSince = -1.0;
    }
    if (const auto input = _keys->NextInput(game, runtime.Root())) runtime.Inject(*input);
}

// Returns true to let an event through to the scene. Once the game has ended, the dialog in front
// is handled first; what it does not claim falls to the switch, as during play.
bool MgReplayRun::Filter(const MgInputEvent& event, MgNode& root, MgUiReplayBar& bar) {
    using E = MgInputEvent::Types;
    using K = MgKeyTypes;
    // Once the replayed game has ended its result is the player's to read: its review opens and
    // closes as after a game, and its "다음 판" (or Return) leaves the replay, which has no
    // next game.
    if (bar.Finished())
        if (MgUiDialogBase* front = MgUiDialogBase::FrontMost()) {
            auto* result = dynamic_cast<MgUiDialogResult*>(front);
            // With the review in front, everything but the wheel goes through, so it can be used
            // and closed.
            if (result == nullptr && front == MgUiReview::Instance) return event.type != E::Wheel;
            if (result != nullptr && event.type == E::PointerDown) {
                const MgNode* hit = MgPointerRouter::HitNode(root, event.x, event.y);
                const MgNode* review = result->container != nullptr
                                           ? result->container->Find("panel/review")
                                           : nullptr;
                // A press may land on a child of the button, such as its label, so descendants
                // count as the button.
                if (hit != nullptr && review != nullptr &&
                    (hit == review || review->IsAncestorOf(*hit)))
                    return true;
                if (hit != nullptr && result->confirm != nullptr &&
                    (hit == result->confirm || result->confirm->IsAncestorOf(*hit))) {
                    // The press is swallowed after leaving, so the dialog's own confirm action
                    // does not run as well.
                    bar.OnClickLeave();
                    return false;
                }
            }
            if (result != nullptr && event.type == E::Key && event.key == K::Review) return true;
            if (result != nullptr && event.type == E::Key && event.key == K::Enter) {
                bar.OnClickLeave();
                return false;
            }
        }
    switch (event.type) {
        case E::PointerDown: {
            const MgNode* hit = MgPointerRouter::HitNode(root, event.x, event.y);
            // Presses outside the controls are dropped, which keeps the player from choosing cards
            // for seat 0.
            return hit != nullptr && bar.container != nullptr && bar.container->IsAncestorOf(*hit);
        }
        case E::Back:
            bar.OnClickLeave();
            return false;
        case E::Key:
            if (event.key == K::Space) bar.OnClickPause();
            if (event.key == K::Right) bar.OnClickStep();
            if (event.key == K::Digit1) bar.SetSpeed(1);
            if (event.key == K::Digit2) bar.SetSpeed(2);
            if (event.key == K::Digit4) bar.SetSpeed(4);
            // Unknown keys are dropped too, since they could otherwise answer the table's
            // questions in place of the record.
            return false;
        case E::Wheel:
            return false;
        default:
            return true;
    }
}
