#pragma once

#include <array>
#include <string>

#include "events/MgGameEvent.h"
#include "platform/MgLocalText.h"
#include "platform/MgSequence.h"
#include "platform/MgSubscription.h"
#include "platform/MgVec3.h"
#include "platform/MgView.h"

class MgNode;
class MgText;

// One side's marker on the duel's board of hands, a grid of 3 columns by 5 rows: a moment after
// a hand is named, the marker moves onto the hand's kind and shows its name.
class MgUiSubGamePaytableItem : public MgView {
public:
    static constexpr int NumSlots = 15;
    static constexpr int Rows = 5;
    // How long after the hand is named the marker moves.
    static constexpr float DelaySeconds = 0.66f;

    // 0 marks the user's hand, 1 the computer's.
    int index = 0;
    // The marker, with its animation; hidden until a hand is marked.
    MgNode* container = nullptr;
    // From one column to the next (x) and from one row to the next (y).
    MgVec3 relativePosition{};
    MgText* text = nullptr;
    // The name of each slot's kind of hand.
    std::array<MgLocalText, NumSlots> texts{};

    // The board's slot of a hand value: the brights, the other bright pairs, the month pairs,
    // one slot each from Allee to nine points, the other points, then the four specials.
    static int SlotOf(int paytableIndex);

protected:
    void OnCreate() override;
    // A marker shown moves onto its kind on the new layout's board.
    void OnRelay(const MgView* built) override;

private:
    void _place();
    int _slot = -1;
    void _onSubGameNewGame(const void*, MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards);
    void _onSubGamePaytable(const void*, int playerIndex, int paytableIndex, int,
                            const std::string&);
    MgSequence _mark(int paytableIndex);

    MgSequenceHandle _marking;

    MgSubscription _subGameNewGame =
        WhileExists<&MgUiSubGamePaytableItem::_onSubGameNewGame>(MgGameEvent::SubGameNewGame);
    MgSubscription _subGamePaytable =
        WhileExists<&MgUiSubGamePaytableItem::_onSubGamePaytable>(MgGameEvent::SubGamePaytable);
};
