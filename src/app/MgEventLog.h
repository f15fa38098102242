#pragma once

#include <memory>
#include <vector>

// `matgo --log-events`: one line on standard output for every event of the catalogue and for
// every engine call the views make, stamped with game time ("12.350 call TakeCards",
// "12.350 event NewGame"), for the end-to-end tests and for bug reports. Listens while it lives.
class MgEventLog {
public:
    MgEventLog();
    ~MgEventLog();
    MgEventLog(const MgEventLog&) = delete;
    MgEventLog& operator=(const MgEventLog&) = delete;

    static void Print(const char* kind, const char* name);

private:
    struct Listener {
        virtual ~Listener() = default;
    };
    template <typename... Args>
    struct EventListener;

    std::vector<std::unique_ptr<Listener>> _listeners;
};
