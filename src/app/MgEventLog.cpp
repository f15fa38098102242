#include "app/MgEventLog.h"

#include <cstdio>

#include "events/MgEngineCalls.h"
#include "events/MgGameEventNames.h"
#include "platform/MgTime.h"

template <typename... Args>
struct MgEventLog::EventListener : MgEventLog::Listener {
    EventListener(MgEvent<Args...>& event, const char* name) : _event(event), _name(name) {
        _event += MgEvent<Args...>::Delegator::Callable(this);
    }
    ~EventListener() override { _event -= MgEvent<Args...>::Delegator::Callable(this); }
    void operator()(Args...) const { MgEventLog::Print("event", _name); }

private:
    MgEvent<Args...>& _event;
    const char* _name;
};

MgEventLog::MgEventLog() {
    MgForEachGameEvent([this]<typename... Args>(MgEvent<Args...>& event, const char* name) {
        _listeners.push_back(std::make_unique<EventListener<Args...>>(event, name));
    });
    MgEngineCalls::SetObserver([](void*, const char* call) { Print("call", call); }, nullptr);
}

MgEventLog::~MgEventLog() {
    MgEngineCalls::SetObserver(nullptr, nullptr);
}

void MgEventLog::Print(const char* kind, const char* name) {
    std::printf("%.3f %s %s\n", MgTime::TimeExact(), kind, name);
    std::fflush(stdout);
}
