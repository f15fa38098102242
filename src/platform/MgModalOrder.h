#pragma once

#include <vector>

class MgNode;

// The open modal views (the dialogs, the advertisement panel) and which of them is in front: the
// one whose node draws over the others' nodes, whatever the order they opened in. The keyboard
// answers that one only, so a question that opens beneath another (the rules ask while the menu
// is open, or an exit question lies under an advertisement) waits unanswered until the one over
// it goes. Of two modals on one node, the one opened last is in front.
class MgModalOrder {
public:
    // `owner` is open, drawn by `node` (kept until Close; the node must outlive the entry).
    static void Open(const void* owner, const MgNode& node);
    static void Close(const void* owner);
    static bool IsOpen(const void* owner);
    static bool AnyOpen() { return !_open.empty(); }
    // The owner of the open modal drawn in front; none when no modal is open.
    static const void* Front();
    // Whether `a` is drawn after (over) `b`: later in the tree's draw order, or a descendant.
    static bool DrawsOver(const MgNode& a, const MgNode& b);

private:
    struct Entry {
        const void* owner;
        const MgNode* node;
    };
    static inline std::vector<Entry> _open;
};
