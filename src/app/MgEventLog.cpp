/*
 * Prints a line for each game event and each outermost engine call while an MgEventLog exists. The
 * constructor hooks one listener to every event that MgGameEventForEach visits and one method to
 * the engine's call event; both paths end in Print, and destruction unhooks them all.
 */
#include "app/MgEventLog.h"

#include <cstdio>

#include "events/MgEngineCalls.h"
#include "events/MgEventText.h"
#include "events/MgGameEventNames.h"
#include "platform/MgTime.h"

namespace {

using Calls = decltype(MgEngineCalls::Called);

}  // namespace

// The event holds a delegate to this object's address, so the listener must not move (hence the
// unique_ptr) and the event must outlive it.
template <typename... Args>
struct MgEventLog::EventListener final : MgEventLog::Listener {
    EventListener(MgEvent<Args...>& event, const char* name) : _event(event), _name(name) {
        _event += MgEvent<Args...>::Delegator::Callable(this);
    }
    ~EventListener() override { _event -= MgEvent<Args...>::Delegator::Callable(this); }
    void operator()(Args... args) {
        _text.clear();
        MgEventText::Append(_text, args...);
        MgEventLog::Print("event", _name, _text);
    }

private:
    MgEvent<Args...>& _event;
    const char* _name;
    std::string _text;
};

MgEventLog::MgEventLog() {
    MgGameEventForEach([this]<typename... Args>(MgEvent<Args...>& event, const char* name) {
        _listeners.push_back(std::make_unique<EventListener<Args...>>(event, name));
    });
    MgEngineCalls::Called += Calls::Delegator::Bind<&MgEventLog::_onCalled>(this);
}

MgEventLog::~MgEventLog() {
    MgEngineCalls::Called -= Calls::Delegator::Bind<&MgEventLog::_onCalled>(this);
}

void MgEventLog::_onCalled(const void*, const char* name, std::span<const std::int64_t>) {
    // A call made inside another one is the engine's own (the computer's play from inside the
    // start of its turn), not the table's.
    if (MgEngineCalls::Nested()) return;
    // Only the name is printed; the call's arguments are dropped.
    Print("call", name);
}

void MgEventLog::Print(const char* kind, const char* name, const std::string& args) {
    // No space is put between name and args, so args must bring its own.
    std::printf("%.3f %s %s%s\n", MgTime::TimeExact(), kind, name, args.c_str());
    std::fflush(stdout);
}
