#pragma once

#include <string>

#include "events/MgGameEvent.h"
#include "platform/MgSequence.h"
#include "platform/MgSubscription.h"
#include "platform/MgView.h"

class MgNode;
class MgText;

// The name of one side's duel hand, spoken and shown beside its cards when the hand is known:
// the computer's once the deal is shown, the user's once the picked card is uncovered. A hand
// that is also special speaks its second name just after the first ends.
class MgUiSubGamePaytable : public MgView {
public:
    // 0 names the user's hand, 1 the computer's.
    int index = 0;
    // The label, with its animation; hidden until the hand is named.
    MgNode* container = nullptr;
    MgText* text = nullptr;

    // Between the end of the first name and the start of the second.
    static constexpr float SpecialGapSeconds = 0.1f;

protected:
    void OnCreate() override;

private:
    void _hide();
    void _onNewGame(const void*, int, MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards,
                    MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards);
    void _onSubGameNewGame(const void*, MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards);
    void _onSubGamePaytable(const void*, int playerIndex, int paytableIndex,
                            int specialPaytableIndex, const std::string& paytableString);
    MgSequence _speakSpecial(float delay, int specialPaytableIndex);

    MgSequenceHandle _special;

    MgSubscription _newGame = WhileActive<&MgUiSubGamePaytable::_onNewGame>(MgGameEvent::NewGame);
    MgSubscription _subGameNewGame =
        WhileActive<&MgUiSubGamePaytable::_onSubGameNewGame>(MgGameEvent::SubGameNewGame);
    MgSubscription _subGamePaytable =
        WhileActive<&MgUiSubGamePaytable::_onSubGamePaytable>(MgGameEvent::SubGamePaytable);
};
