#include "app/MgEventLog.h"

#include <cstdio>

#include "events/MgEngineCalls.h"
#include "platform/MgTime.h"

namespace {

using Calls = decltype(MgEngineCalls::Called);

}  // namespace

MgEventLog::MgEventLog() {
    MgEngineCalls::Called += Calls::Delegator::Bind<&MgEventLog::_onCalled>(this);
}

MgEventLog::~MgEventLog() {
    MgEngineCalls::Called -= Calls::Delegator::Bind<&MgEventLog::_onCalled>(this);
}

void MgEventLog::_onCalled(const void*, const char* name, std::span<const std::int64_t>) {
    // A call made inside another one is the engine's own (the computer's play from inside the
    // start of its turn), not the table's.
    if (MgEngineCalls::Nested()) return;
    Print("call", name);
}

void MgEventLog::Print(const char* kind, const char* name) {
    std::printf("%.3f %s %s\n", MgTime::TimeExact(), kind, name);
    std::fflush(stdout);
}
