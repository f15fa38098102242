/*
 * Seat 0's answers come from the record by position and kind. Each question counts the seat 0
 * decisions heard so far, finds the record's answer of that number and accepts it only if its type
 * suits the question. No cursor is kept here, so the count moves only as the journal hears
 * decisions. Accepting an answer also sets the computer's level for its play up to seat 0's next
 * one.
 */
#include "sim/MgRecordPolicy.h"

#include <algorithm>

#include "engine/MgAutoPlayer.h"
#include "engine/MgGameContext.h"
#include "progress/MgGameJournal.h"

MgRecordPolicy::MgRecordPolicy(const MgGameRecord& record, const MgGameJournal& heard,
                               MgAutoPlayer& computer)
    : _record(record), _heard(heard), _computer(computer) {}

void MgRecordPolicy::Start() {
    _computer.SetLevel(static_cast<MgOpponentLevels>(_record.opponentLevel));
    // Level entries before seat 0's first answer apply now, since the computer may decide before
    // any question is asked.
    _levelBefore(_indexOfUser(0));
}

int MgRecordPolicy::Answered() const {
    const auto& current = _heard.Current();
    // With no current game the count is 0, so the record's first answer is due.
    if (!current) return 0;
    return static_cast<int>(std::count_if(current->decisions.begin(), current->decisions.end(),
                                          [](const auto& d) { return d.seat == 0; }));
}

// `user` counts down on seat 0's entries alone: for seats 1, 0, 1, 0 and `user` 1 the result is 3.
std::size_t MgRecordPolicy::_indexOfUser(int user) const {
    const auto& decisions = _record.decisions;
    for (std::size_t i = 0; i < decisions.size(); ++i)
        if (decisions[i].seat == 0 && user-- == 0) return i;
    return decisions.size();
}

// It scans from the start each time, so the last level entry before `index` holds and a repeated
// call ends at the same level. A level entry keeps its level in `card`.
void MgRecordPolicy::_levelBefore(std::size_t index) {
    const auto& decisions = _record.decisions;
    for (std::size_t i = 0; i < index && i < decisions.size(); ++i)
        if (decisions[i].seat == 1 && decisions[i].type == Types::Level)
            _computer.SetLevel(static_cast<MgOpponentLevels>(decisions[i].card));
}

const MgGameRecord::Decision* MgRecordPolicy::_next(Types a, Types b) {
    const int user = Answered();
    const std::size_t at = _indexOfUser(user);
    if (at >= _record.decisions.size()) {
        _mismatched = true;
        return nullptr;
    }
    const auto& d = _record.decisions[at];
    // The flag stays set once raised, and the computer's level is left alone.
    if (d.type != a && d.type != b) {
        _mismatched = true;
        return nullptr;
    }
    // The computer's decisions after this answer were taken at the level the record names
    // before them.
    _levelBefore(_indexOfUser(user + 1));
    return &d;
}

int MgRecordPolicy::ChooseHandCard(const MgGameContext& game) {
    if (const auto* d = _next(Types::HandCard, Types::HandCard)) return d->card;
    const auto& hand = game.Player(0).Hand().Hands;
    return hand.empty() ? -1 : hand.front();
}

bool MgRecordPolicy::Shake(const MgGameContext&, int) {
    const auto* d = _next(Types::ShakeYes, Types::ShakeNo);
    return d != nullptr && d->type == Types::ShakeYes;
}

bool MgRecordPolicy::FinishChongtong(const MgGameContext&, int) {
    const auto* d = _next(Types::ChongtongYes, Types::ChongtongNo);
    return d != nullptr && d->type == Types::ChongtongYes;
}

bool MgRecordPolicy::Mung2Pee(const MgGameContext&) {
    const auto* d = _next(Types::DoublePeeYes, Types::DoublePeeNo);
    return d != nullptr && d->type == Types::DoublePeeYes;
}

int MgRecordPolicy::ChooseFloorCard(const MgGameContext&, int l, int r) {
    const auto* d = _next(Types::FloorCard, Types::FloorCard);
    // Only a recorded `r` picks the right card; anything else, a missing answer included, gives
    // `l`.
    return d != nullptr && d->card == r ? r : l;
}

bool MgRecordPolicy::Go(const MgGameContext&, int, std::int64_t, bool) {
    const auto* d = _next(Types::Go, Types::Stop);
    return d != nullptr && d->type == Types::Go;
}
