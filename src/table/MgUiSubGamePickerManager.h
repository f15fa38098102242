#pragma once

#include <vector>

#include "events/MgGameEvent.h"
#include "platform/MgSubscription.h"
#include "platform/MgView.h"

class MgNode;

// The markers that bob over the duel's floor cards while the user is to pick one. Each marker
// node follows its floor card's slot (position and scale) every frame, so the markers lie on the
// cards in whatever layout the table has; the scene puts the marker's picture above the card's
// top edge inside the node.
//
// The keyboard picks too, while no dialog is in front (the digits are the hand keys'): the
// arrows move the gold ring `keyFocus` along the floor (it starts on the first) and Return picks
// the card it is on, as a tap on the card would.
class MgUiSubGamePickerManager : public MgView {
public:
    // One per floor card of the duel, at most four.
    std::vector<MgNode*> pickers;
    // The keyboard's ring, drawn round a floor card of scale 1; it takes its card's slot.
    MgNode* keyFocus = nullptr;

    // Units above its floor card a marker lies at game time t: a triangle wave between 0 and
    // 14 units with a period of 28 / 44 s.
    static float Bob(double t);

    bool IsOpened() const { return _opened; }
    // The floor place the ring is on.
    int KeyFocus() const { return _keyFocus; }

protected:
    void OnUpdate() override;

private:
    void _show();
    void _hide();
    void _place();
    void _answerKeys();
    void _pick(int slot);

    void _onSubGameTurnStarted(const void*);
    void _onSubGamePickCard(const void*, int index);

    bool _opened = false;
    int _keyFocus = 0;

    using M = MgUiSubGamePickerManager;
    MgSubscription _turnStartedSubscription =
        WhileActive<&M::_onSubGameTurnStarted>(MgGameEvent::SubGameTurnStarted);
    MgSubscription _pickCardSubscription =
        WhileActive<&M::_onSubGamePickCard>(MgGameEvent::SubGamePickCard);
};
