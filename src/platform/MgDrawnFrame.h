#pragma once

#include <cstdint>
#include <vector>

#include "platform/MgDrawList.h"

// What the backend last drew, kept so that the runtime can tell whether a new frame would look
// exactly the same and need not be drawn: the same items in the same order, places and colours,
// each texture and text at the same revision. Revisions are unique across objects, so a new
// texture or text that took the address of a freed one never passes for it.
class MgDrawnFrame {
public:
    MgDrawnFrame() { _entries.reserve(256); }

    // Whether `list` paints what was recorded; false when nothing is recorded.
    bool Matches(const MgDrawList& list) const;
    void Record(const MgDrawList& list);
    // The next Matches is false (the shown picture was lost).
    void Forget() { _recorded = false; }

private:
    struct Entry {
        MgDrawItem item;
        std::uint64_t revision = 0;
        int alignment = 0;
    };
    static Entry _entryOf(const MgDrawItem& item);

    std::vector<Entry> _entries;
    bool _recorded = false;
};
