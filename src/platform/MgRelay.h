#pragma once

#include <unordered_set>

class MgNode;

// Lays a running scene out again as a scene built afresh for the screen as it is now would lie,
// without rebuilding what runs in it: every view, its state, its sequences and the engines it
// talks to stay as they are. The twin tree `built` was made by the same builders (never
// attached, so none of its views ever ran); each node of `live` with a twin of the same name and
// place takes the twin's position, scale, anchors, hit rectangle, the sizes of its pictures and
// texts, and the pictures painted for it alone (a picture a view also holds, such as a card
// face or a digit, is the view's to choose). Then every created view is told, in tree order,
// with its twin (MgView::Relay), so that what views place by themselves (cards in their slots,
// badges by their piles) follows, and the layouts are applied from the root.
//
// A layout may have pieces another lacks (a label beside the landscape table's money): a
// builder's node with no twin is hidden until a later layout has it again, and a twin's node
// with none in the live tree is taken over from the twin when nothing in it runs (no view); the
// nodes views make at run time (the cards) are theirs and left as they are.
class MgRelay {
public:
    // The nodes the builders made, as against those views make at run time.
    struct Record {
        std::unordered_set<const MgNode*> built;
        // Built nodes the last layouts had no place for, hidden by the re-laying.
        std::unordered_set<MgNode*> hidden;
    };
    // Every node under `root` (not itself), as its builders left it.
    static void Remember(const MgNode& root, Record& record);

    static void Apply(MgNode& live, MgNode& built, Record& record);
};
