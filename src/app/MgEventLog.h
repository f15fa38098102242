#pragma once

#include <cstdint>
#include <span>

// `matgo --log-events`: one line on standard output for every engine call the table makes
// ("12.350 call TakeCards"), stamped with game time, for the end-to-end tests and for bug
// reports; main adds the layout chosen ("0.000 layout tablet") and every moment the table comes
// to rest ("3.217 idle table"). Listens while it lives.
class MgEventLog {
public:
    MgEventLog();
    ~MgEventLog();
    MgEventLog(const MgEventLog&) = delete;
    MgEventLog& operator=(const MgEventLog&) = delete;

    static void Print(const char* kind, const char* name);

private:
    void _onCalled(const void* engine, const char* name, std::span<const std::int64_t> args);
};
