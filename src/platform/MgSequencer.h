#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/MgSequence.h"

class MgView;

// Runs the timed sequences: owns their coroutine frames, keeps their wake-ups and resumes them in
// the sequence phase and the end-of-frame phase of each frame. One per runtime (Instance()).
class MgSequencer {
public:
    MgSequencer();
    ~MgSequencer();
    MgSequencer(const MgSequencer&) = delete;
    MgSequencer& operator=(const MgSequencer&) = delete;

    static MgSequencer* Instance() { return _instance; }

    // Starts the sequence (runs it at once up to its first wait). `owner` may be null for a
    // sequence that belongs to no view. Returns an empty handle for an empty sequence.
    MgSequenceHandle Start(MgSequence sequence, const MgView* owner);
    void Stop(MgSequenceHandle handle);
    void StopAll(const MgView* owner);
    bool IsRunning(MgSequenceHandle handle) const;

    // The sequence phase of a frame: resumes, in order of their wake-up time and then of their
    // waiting, the sequences whose time has come, then those that waited for this frame.
    void ResumeDue();
    // The end-of-frame phase.
    void ResumeEndOfFrame();

    // Game time of the earliest timed wake-up, or infinity; a sequence waiting for the next
    // frame or the end of the frame counts as due now.
    double NextWakeTime() const;
    std::size_t RunningCount() const { return _live; }

    // Used by the wait objects.
    void WaitSeconds(int slot, float seconds);
    void WaitNextFrame(int slot);
    void WaitEndOfFrame(int slot);
    // False when the sequence was stopped while it ran: it must stay suspended.
    bool MaySuspend(int slot) const;

private:
    enum class WaitTypes { None, Seconds, NextFrame, EndOfFrame };
    struct Entry {
        MgSequence::Handle handle;
        const MgView* owner = nullptr;
        std::uint64_t id = 0;
        std::uint32_t generation = 0;
        WaitTypes wait = WaitTypes::None;
        double wakeTime = 0.0;
        // How long before wakeTime a timed wait counts as due.
        double slack = 0.0;
        std::int64_t waitFrame = 0;
        std::uint64_t waitOrder = 0;
        bool running = false;
        bool stopRequested = false;
        bool live = false;
    };

    void _resume(int slot);
    void _release(int slot);
    int _slotOf(MgSequenceHandle handle) const;

    static inline MgSequencer* _instance = nullptr;
    std::vector<Entry> _entries;
    std::vector<int> _free;
    std::vector<int> _due;
    std::uint64_t _waitCounter = 0;
    std::size_t _live = 0;
    bool _inEndOfFrame = false;
};
