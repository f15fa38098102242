#include "ui/MgUiHistory.h"

#include <algorithm>

#include "core/MgJournalStore.h"
#include "core/MgUtils.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "progress/MgGameJournal.h"
#include "sim/MgRecordReview.h"
#include "subgame/MgSubGameContext.h"
#include "ui/MgUiDialogToast.h"
#include "ui/MgUiReview.h"
#include "ui/MgUiSound.h"

namespace {
// Rows read from the journal at a time.
constexpr int kSlice = 64;
}  // namespace

void MgUiHistory::OnCreate() {
    MgUiDialogInputState::OnCreate();
    Instance = this;
}

void MgUiHistory::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    MgUiDialogInputState::OnDestroy();
}

MgJournalStore* MgUiHistory::_journal() const {
    if (store != nullptr) return store;
    return MgGameJournal::Instance != nullptr ? &MgGameJournal::Instance->Store() : nullptr;
}

void MgUiHistory::Open() {
    if (_opened) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    _games.clear();
    _first = 0;
    _selected = 0;
    MgJournalStore* journal = _journal();
    _end = journal == nullptr;
    _before = journal == nullptr ? 0 : journal->LastId() + 1;
    _total = journal == nullptr ? 0 : journal->NumGames();
    _read(Rows + 1);
    _show();
    _open();
}

void MgUiHistory::OnClickClose() {
    if (!_opened) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    _close();
}

void MgUiHistory::_read(std::size_t count) {
    MgJournalStore* journal = _journal();
    std::vector<MgJournalStore::Row> slice;
    while (!_end && _games.size() < count && journal != nullptr) {
        journal->Newest(_before, kSlice, slice);
        if (slice.empty()) {
            _end = true;
            break;
        }
        for (const auto& row : slice) {
            _before = row.id;
            // A row no build of ours wrote is left out, as the statistics leave it out.
            if (auto record = MgGameRecord::Decode(row.bytes); record && record->finished)
                _games.push_back({row.id, std::move(*record)});
        }
    }
}

void MgUiHistory::Scroll(int by) {
    if (by > 0) _read(static_cast<std::size_t>(std::max(_first, _selected) + by + Rows + 1));
    const int count = static_cast<int>(_games.size());
    const int last = std::max(0, count - Rows);
    const int to = std::clamp(_first + by, 0, last);
    // The choice moves as the list does, and on within the page at either end.
    const int chosen = std::clamp(std::clamp(_selected + by, 0, std::max(0, count - 1)), to,
                                  std::max(to, std::min(count, to + Rows) - 1));
    if (to == _first && chosen == _selected) return;
    _first = to;
    _selected = chosen;
    _show();
}

void MgUiHistory::Select(int row) {
    const int index = _first + row;
    if (!_opened || row < 0 || row >= Rows || index >= static_cast<int>(_games.size())) return;
    if (index != _selected) MgUiSound::Fx(MgAudio::Types::Click);
    _selected = index;
    _show();
}

void MgUiHistory::OnClickReplay() {
    if (!_opened || Selected() < 0) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    // The replay lays the game again from the records when it ends, which a duel under way
    // is not in: its stake would be neither won nor lost.
    if (const auto* duel = MgSubGameContext::Instance;
        duel != nullptr && duel->State() != MgSubGameContext::StateTypes::None) {
        if (MgUiDialogToast::Instance != nullptr) MgUiDialogToast::Instance->Show(duelRunning);
        return;
    }
    ReplayAsked.Emit(this, _games[static_cast<std::size_t>(_selected)].id);
}

void MgUiHistory::OnClickReview() {
    if (!_opened || Selected() < 0 || MgUiReview::Instance == nullptr) return;
    const auto result = MgRecordReview::Review(_games[static_cast<std::size_t>(_selected)].record);
    if (!result) {
        MgUiSound::Fx(MgAudio::Types::Click);
        if (MgUiDialogToast::Instance != nullptr) MgUiDialogToast::Instance->Show(cannotReplay);
        return;
    }
    MgUiReview::Instance->OpenWith(*result);
}

void MgUiHistory::_show() {
    const bool any = !_games.empty();
    if (empty != nullptr) empty->Node().SetActive(!any);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::size_t index = static_cast<std::size_t>(_first) + r;
        const bool shown = index < _games.size();
        const Cells text = shown && cells ? cells(_games[index]) : Cells{};
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c] == nullptr) continue;
            rows[r][c]->Node().SetActive(shown);
            if (shown) rows[r][c]->SetText(text[c]);
        }
    }
    if (selection != nullptr) {
        selection->SetActive(any);
        if (any && !rows.empty() && rows.front()[0] != nullptr) {
            const MgNode* top = rows.front()[0]->Node().Parent();
            const MgVec3 at = top->LocalPosition();
            selection->SetLocalPosition(
                {at.x, at.y - rowPitch * static_cast<float>(_selected - _first), at.z});
        }
    }
    if (position != nullptr) {
        position->Node().SetActive(any);
        const int shownTo = std::min(static_cast<int>(_games.size()), _first + Rows);
        // The journal's count, unreadable rows and all, until the list has read to its end.
        const std::int64_t total = _end ? static_cast<std::int64_t>(_games.size()) : _total;
        if (any)
            position->SetText(MgUtils::Format(positionFormat.ForCount(static_cast<std::uint64_t>(
                                                  std::max<std::int64_t>(total, 0))),
                                              _first + 1, shownTo, total));
    }
}

void MgUiHistory::OnUpdate() {
    // The wheel is no key: it moves the list in front whatever key went down.
    if (const int wheel = MgKeys::WheelSteps(); wheel != 0 && _opened && FrontMost() == this)
        Scroll(-wheel * WheelRows);
    // Not the key that opened it from the statistics in this frame: that one was theirs.
    if (!_takeKeys()) return;
    using K = MgKeyTypes;
    if (MgKeys::WentDown(K::Up)) Scroll(-1);
    if (MgKeys::WentDown(K::Down)) Scroll(1);
    if (MgKeys::WentDown(K::Left)) Scroll(-Rows);
    if (MgKeys::WentDown(K::Right)) Scroll(Rows);
    if (MgKeys::WentDown(K::Replay)) return OnClickReplay();
    if (MgKeys::WentDown(K::Review)) return OnClickReview();
    _answerKeys();
}
