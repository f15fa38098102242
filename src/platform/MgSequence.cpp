/*
 * Ties a sequence's coroutine to the pool its frame lives in and to the sequencer that wakes it:
 * each wait object takes the slot from the promise and registers the matching wait under it.
 */
#include "platform/MgSequence.h"

#include <cstdio>
#include <exception>

#include "platform/MgFramePool.h"
#include "platform/MgSequencer.h"

void MgSequence::promise_type::unhandled_exception() noexcept {
    std::fputs("matgo: a timed sequence threw; stopping\n", stderr);
    // Ends the program, so an exception never reaches the code that resumed the sequence.
    std::terminate();
}

void* MgSequence::promise_type::operator new(std::size_t size) {
    return MgFramePool::Allocate(size);
}

// The pool is given the size again on release, hence the sized form.
void MgSequence::promise_type::operator delete(void* p, std::size_t size) noexcept {
    MgFramePool::Free(p, size);
}

bool MgSequenceHandle::IsRunning() const {
    const MgSequencer* sequencer = MgSequencer::Instance();
    return sequencer != nullptr && sequencer->IsRunning(*this);
}

bool MgWaitForSeconds::await_suspend(MgSequence::Handle h) const noexcept {
    MgSequencer* sequencer = MgSequencer::Instance();
    const int slot = h.promise().slot;
    if (sequencer != nullptr && slot >= 0 && sequencer->MaySuspend(slot))
        sequencer->WaitSeconds(slot, _seconds);
    // Suspends even when no wait was registered, as with slot -1 or a refusal by MaySuspend; a
    // stopped sequence therefore runs no further.
    return true;
}

bool MgWaitForNextFrame::await_suspend(MgSequence::Handle h) const noexcept {
    MgSequencer* sequencer = MgSequencer::Instance();
    const int slot = h.promise().slot;
    if (sequencer != nullptr && slot >= 0 && sequencer->MaySuspend(slot))
        sequencer->WaitNextFrame(slot);
    return true;
}

bool MgWaitForEndOfFrame::await_suspend(MgSequence::Handle h) const noexcept {
    MgSequencer* sequencer = MgSequencer::Instance();
    const int slot = h.promise().slot;
    if (sequencer != nullptr && slot >= 0 && sequencer->MaySuspend(slot))
        sequencer->WaitEndOfFrame(slot);
    return true;
}
