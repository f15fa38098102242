#include "platform/MgSequencer.h"

#include <algorithm>
#include <cmath>

#include "platform/MgTime.h"

namespace {
constexpr std::uint64_t kSlotMask = 0xffffffffull;
// How far before its wake-up time a wait is due: its float's rounding (a float is within a
// part in 16 million of the decimal it stands for; this allows a few steps of arithmetic on
// it), and at least a tiny allowance for float durations summed in double. Both are far below
// a frame, so a wait never resumes a frame early.
constexpr double kFloatSlack = 1.0 / (1 << 20);
constexpr double kMinSlack = 1e-9;
}  // namespace

MgSequencer::MgSequencer() {
    _instance = this;
    _entries.reserve(256);
    _free.reserve(256);
    _due.reserve(256);
}

MgSequencer::~MgSequencer() {
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].live && !_entries[i].running) _release(static_cast<int>(i));
    // A sequencer constructed later may have taken over _instance, and that one must stay
    // registered.
    if (_instance == this) _instance = nullptr;
}

MgSequenceHandle MgSequencer::Start(MgSequence sequence, const MgView* owner) {
    if (!sequence) return {};
    int slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<int>(_entries.size());
        _entries.emplace_back();
    }
    Entry& e = _entries[slot];
    e.handle = sequence.Release();
    // Set before the first resume, since the wait methods find their entry by slot.
    e.handle.promise().slot = slot;
    e.owner = owner;
    ++e.generation;
    // The low half holds slot + 1, so no id is 0, the empty handle; the high half holds the
    // generation. Slot 2 in its third use gives 0x300000003, and reuse makes it 0x400000003, so
    // the old handle no longer matches.
    e.id = (static_cast<std::uint64_t>(e.generation) << 32) | static_cast<std::uint32_t>(slot + 1);
    e.wait = WaitTypes::None;
    e.running = false;
    e.stopRequested = false;
    e.live = true;
    ++_live;
    // Copied out before resuming: a sequence that finishes at once has its id zeroed by _release,
    // and one that starts others may move the entries.
    const MgSequenceHandle handle(e.id);
    _resume(slot);
    return handle;
}

int MgSequencer::_slotOf(MgSequenceHandle handle) const {
    if (handle.Id() == 0) return -1;
    const int slot = static_cast<int>(handle.Id() & kSlotMask) - 1;
    if (slot < 0 || slot >= static_cast<int>(_entries.size())) return -1;
    const Entry& e = _entries[slot];
    return e.live && e.id == handle.Id() ? slot : -1;
}

bool MgSequencer::IsRunning(MgSequenceHandle handle) const {
    const int slot = _slotOf(handle);
    return slot >= 0 && !_entries[slot].stopRequested;
}

void MgSequencer::Stop(MgSequenceHandle handle) {
    const int slot = _slotOf(handle);
    if (slot < 0) return;
    Entry& e = _entries[slot];
    // Its wake-up goes first, so nothing can resume the frame that is about to go.
    e.wait = WaitTypes::None;
    e.stopRequested = true;
    // A sequence on the stack (it stopped itself, or was stopped by a call it made) is
    // destroyed by whoever resumed it, once it suspends.
    if (!e.running) _release(slot);
}

void MgSequencer::StopAll(const MgView* owner) {
    // Null marks sequences without a view, so it never serves as a group to stop.
    if (owner == nullptr) return;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (e.live && e.owner == owner) Stop(MgSequenceHandle(e.id));
    }
}

void MgSequencer::_resume(int slot) {
    _entries[slot].running = true;
    _entries[slot].wait = WaitTypes::None;
    // A copy of the handle, because growth of _entries during the resume would invalidate a
    // reference.
    const MgSequence::Handle h = _entries[slot].handle;
    h.resume();
    // _entries may have grown (sequences started from inside); index again.
    Entry& e = _entries[slot];
    e.running = false;
    if (h.done() || e.stopRequested) _release(slot);
}

void MgSequencer::_release(int slot) {
    Entry& e = _entries[slot];
    if (!e.live) return;
    // All bookkeeping is finished before destroy(), because destructors in the frame may call back
    // into the sequencer and even reuse this slot. The entry isn't touched afterwards.
    e.live = false;
    e.wait = WaitTypes::None;
    const MgSequence::Handle h = e.handle;
    e.handle = {};
    e.owner = nullptr;
    e.id = 0;
    --_live;
    _free.push_back(slot);
    if (h) h.destroy();
}

bool MgSequencer::MaySuspend(int slot) const {
    return slot < static_cast<int>(_entries.size()) && _entries[slot].live &&
           !_entries[slot].stopRequested;
}

void MgSequencer::WaitSeconds(int slot, float seconds) {
    Entry& e = _entries[slot];
    e.wait = WaitTypes::Seconds;
    e.wakeTime = MgTime::TimeExact() + static_cast<double>(seconds);
    // A wait is written as a decimal and kept as a float, which may round it up by a few parts
    // in ten million (0.1f is 0.1 + 1.5e-9): the wait is due once the decimal's time has come,
    // a frame sooner than the float's own time would make it at 60 Hz.
    e.slack = std::max(kMinSlack, std::fabs(static_cast<double>(seconds)) * kFloatSlack);
    e.waitFrame = MgTime::FrameCount();
    e.waitOrder = ++_waitCounter;
}

void MgSequencer::WaitNextFrame(int slot) {
    Entry& e = _entries[slot];
    e.wait = WaitTypes::NextFrame;
    e.waitFrame = MgTime::FrameCount();
    e.waitOrder = ++_waitCounter;
}

void MgSequencer::WaitEndOfFrame(int slot) {
    Entry& e = _entries[slot];
    e.wait = WaitTypes::EndOfFrame;
    // From the end-of-frame phase itself it waits for the next frame's end.
    e.waitFrame = _inEndOfFrame ? MgTime::FrameCount() : MgTime::FrameCount() - 1;
    e.waitOrder = ++_waitCounter;
}

void MgSequencer::ResumeDue() {
    const double now = MgTime::TimeExact();
    const std::int64_t frame = MgTime::FrameCount();
    _due.clear();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Entry& e = _entries[i];
        if (!e.live || e.waitFrame >= frame) continue;
        if ((e.wait == WaitTypes::Seconds && e.wakeTime <= now + e.slack) ||
            e.wait == WaitTypes::NextFrame)
            _due.push_back(static_cast<int>(i));
    }
    std::sort(_due.begin(), _due.end(), [this](int a, int b) {
        const Entry& ea = _entries[a];
        const Entry& eb = _entries[b];
        const bool ta = ea.wait == WaitTypes::Seconds, tb = eb.wait == WaitTypes::Seconds;
        if (ta != tb) return ta;
        if (ta && ea.wakeTime != eb.wakeTime) return ea.wakeTime < eb.wakeTime;
        return ea.waitOrder < eb.waitOrder;
    });
    // Resuming one may stop another that is due: check again before each.
    for (int slot : _due) {
        const Entry& e = _entries[slot];
        if (e.live && !e.stopRequested && e.waitFrame < frame &&
            (e.wait == WaitTypes::Seconds || e.wait == WaitTypes::NextFrame))
            _resume(slot);
    }
}

void MgSequencer::ResumeEndOfFrame() {
    const std::int64_t frame = MgTime::FrameCount();
    _inEndOfFrame = true;
    _due.clear();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Entry& e = _entries[i];
        if (e.live && e.wait == WaitTypes::EndOfFrame && e.waitFrame < frame)
            _due.push_back(static_cast<int>(i));
    }
    std::sort(_due.begin(), _due.end(),
              [this](int a, int b) { return _entries[a].waitOrder < _entries[b].waitOrder; });
    for (int slot : _due) {
        const Entry& e = _entries[slot];
        if (e.live && !e.stopRequested && e.wait == WaitTypes::EndOfFrame && e.waitFrame < frame)
            _resume(slot);
    }
    _inEndOfFrame = false;
}

double MgSequencer::NextWakeTime() const {
    double next = std::numeric_limits<double>::infinity();
    for (const Entry& e : _entries) {
        // A live entry that is waiting for nothing, such as one now running, adds no wake-up.
        if (!e.live) continue;
        if (e.wait == WaitTypes::Seconds)
            next = std::min(next, e.wakeTime);
        else if (e.wait == WaitTypes::NextFrame || e.wait == WaitTypes::EndOfFrame)
            next = std::min(next, MgTime::TimeExact());
    }
    return next;
}
