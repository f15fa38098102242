#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

class MgView;

// A timed sequence: a view's step-by-step routine written as a C++20 coroutine.
//
//   MgSequence MgUiDialogBase::_closeSequence() {
//       if (!_opened) co_return;
//       _opened = false;
//       container->GetPart<MgAnimation>()->Play(closeAnimName);
//       co_await MgUtils::WaitForSeconds(1.0f);
//       container->SetActive(false);
//   }
//   _closeHandle = StartSequence(_closeSequence());
//
// Starting it (MgView::StartSequence) runs it at once, inside the call, up to its first wait.
// It may await:
//   MgUtils::WaitForSeconds(n)   resumes in the first frame whose game time is at least n
//                                seconds after the time of the frame in which it waited (and
//                                never in that same frame, even for n = 0);
//   MgUtils::WaitForNextFrame()  resumes in the next frame's sequence phase;
//   MgUtils::WaitForEndOfFrame() resumes at the end of the current frame (or of the next one,
//                                when it waits from the end-of-frame phase itself).
// Write sequences as member functions of the view and take their arguments by value: a
// coroutine keeps references and pointers as they are, so a `const std::vector<int>&` from an
// event would dangle after the first wait, and a lambda coroutine's captures die with the lambda.
//
// A stopped sequence is never resumed again: its pending wake-up is removed, then its frame is
// destroyed (at once, or, when it stops itself or is stopped from a call it made, as soon as it
// next suspends). Tweens it started are not touched.
//
// Coroutine frames come from a pool, so that starting a sequence in steady state does not
// allocate (plain new/delete under AddressSanitizer, which then sees every use after free).
class MgSequence {
public:
    struct promise_type {
        MgSequence get_return_object() {
            return MgSequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;

        // The sequencer's slot while the sequence runs; -1 before it is started.
        int slot = -1;
    };
    using Handle = std::coroutine_handle<promise_type>;

    MgSequence() = default;
    explicit MgSequence(Handle h) : _handle(h) {}
    MgSequence(MgSequence&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    MgSequence& operator=(MgSequence&& o) noexcept {
        if (this != &o) {
            _destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    MgSequence(const MgSequence&) = delete;
    MgSequence& operator=(const MgSequence&) = delete;
    // A sequence that was never started is destroyed without running.
    ~MgSequence() { _destroy(); }

    explicit operator bool() const { return static_cast<bool>(_handle); }
    // Hands the coroutine over (to the sequencer).
    Handle Release() { return std::exchange(_handle, {}); }

private:
    void _destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// Names a started sequence. Copyable; a handle whose sequence ended or was stopped is simply
// not running any more.
class MgSequenceHandle {
public:
    MgSequenceHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return _id != 0; }
    std::uint64_t Id() const { return _id; }
    bool operator==(const MgSequenceHandle&) const = default;

private:
    friend class MgSequencer;
    explicit MgSequenceHandle(std::uint64_t id) : _id(id) {}
    std::uint64_t _id = 0;
};

// The wait objects. Scripts get them from MgUtils (platform/MgUtilsWait.h), which caches them.
class MgWaitForSeconds {
public:
    explicit MgWaitForSeconds(float seconds) : _seconds(seconds) {}
    float Seconds() const { return _seconds; }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(MgSequence::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    float _seconds;
};

class MgWaitForNextFrame {
public:
    bool await_ready() const noexcept { return false; }
    bool await_suspend(MgSequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

class MgWaitForEndOfFrame {
public:
    bool await_ready() const noexcept { return false; }
    bool await_suspend(MgSequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
