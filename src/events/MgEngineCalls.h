#pragma once

#include <cstdint>
#include <span>

#include "events/MgEvent.h"

// The observation point of the engines' operations: each public operation that changes an
// engine (the ones a table calls) reports itself here first, before it checks whether it
// applies, with one line at its top:
//
//   const MgEngineCalls::Call call(this, "PickCard", index);
//
// The view tests record these calls to compare what the views do with what the headless table
// does, and `matgo --log-events` prints them. With nobody listening a report costs a load and
// a branch.
class MgEngineCalls {
public:
    // The engine, the operation's name ("TakeCards"; the duel's as "SubGame.PickCard") and its
    // arguments as integers: bools as 0 or 1, enumerations by value, none for most.
    using Args = std::span<const std::int64_t>;
    static inline MgEvent<const void*, const char*, Args> Called;

    // True while a handler of Called hears an operation made inside another one (the computer
    // playing from inside TurnStarted, the duel that DoubleUp opens) rather than by a table.
    static bool Nested() { return _depth > 1; }

    // Reports an operation and marks its extent.
    class Call {
    public:
        template <typename... A>
        Call(const void* engine, const char* name, A... args) : _heard(Called.Count() != 0) {
            if (!_heard) [[likely]]
                return;
            ++_depth;
            const std::int64_t values[] = {0, static_cast<std::int64_t>(args)...};
            Called.Emit(engine, name, Args(values + 1, sizeof...(A)));
        }
        ~Call() {
            if (_heard) --_depth;
        }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        // Only heard calls count their depth, so an unheard one costs a load and a branch.
        bool _heard;
    };

private:
    static inline thread_local int _depth = 0;
};
