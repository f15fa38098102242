#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

// While one lives, the events emitted on its thread reach only the handlers bound to the
// receivers it names: a kept game played again on engines of its own (to weigh its decisions
// for the review) is heard by the replay's own listeners, never by the table's views, the
// journal or anything else listening to the game that is being played. Scopes nest; the
// innermost one decides.
class MgEventScope {
public:
    static constexpr std::size_t MaxReceivers = 8;

    MgEventScope(std::initializer_list<const void*> receivers) : _outer(_current) {
        for (const void* r : receivers)
            if (_count < MaxReceivers) _receivers[_count++] = r;
        _current = this;
    }
    ~MgEventScope() { _current = _outer; }
    MgEventScope(const MgEventScope&) = delete;
    MgEventScope& operator=(const MgEventScope&) = delete;

    // The innermost scope of this thread, or none.
    static const MgEventScope* Current() { return _current; }
    bool Hears(const void* receiver) const {
        return receiver != nullptr &&
               std::find(_receivers.begin(),
                         _receivers.begin() + static_cast<std::ptrdiff_t>(_count),
                         receiver) != _receivers.begin() + static_cast<std::ptrdiff_t>(_count);
    }

private:
    static inline thread_local const MgEventScope* _current = nullptr;
    const MgEventScope* _outer;
    std::array<const void*, MaxReceivers> _receivers{};
    std::size_t _count = 0;
};
