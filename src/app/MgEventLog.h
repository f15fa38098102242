#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// `matgo --log-events`: one line on standard output for every game event and every engine call
// the table makes, stamped with game time ("12.350 call TakeCards", "12.350 event TurnStarted
// 0 3"), for the end-to-end tests and for bug reports; main adds the layout chosen ("0.000
// layout tablet") and every moment the table comes to rest ("3.217 idle table"). Listens while
// it lives.
class MgEventLog {
public:
    MgEventLog();
    ~MgEventLog();
    MgEventLog(const MgEventLog&) = delete;
    MgEventLog& operator=(const MgEventLog&) = delete;

    // "<time> <kind> <name><args>" on standard output, flushed at once.
    static void Print(const char* kind, const char* name, const std::string& args = {});

private:
    struct Listener {
        virtual ~Listener() = default;
    };
    template <typename... Args>
    struct EventListener;

    void _onCalled(const void* engine, const char* name, std::span<const std::int64_t> args);

    std::vector<std::unique_ptr<Listener>> _listeners;
};
