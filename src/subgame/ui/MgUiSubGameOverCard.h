#pragma once

#include "platform/MgPointerHandler.h"
#include "platform/MgSequence.h"
#include "platform/MgView.h"

class MgNode;

// The cover over the duel's picked card: it lies exactly on the card for a moment, then slides
// down and fades, uncovering it, and tells the duel the card is shown. The reveal plays by
// itself; a tap on the cover skips to its end. The view sits on a node that stays active, placed
// in the cards' own coordinates, so that copying the card's position and scale covers it.
class MgUiSubGameOverCard : public MgView, public MgPointerHandler {
public:
    MgNode* container = nullptr;
    MgNode* card = nullptr;

    static inline MgUiSubGameOverCard* Instance = nullptr;

    // Covers `target` and starts the reveal; a reveal still running is stopped first.
    void Activate(MgNode& target);
    // A tap on the cover: the hint goes, and the reveal ends at once.
    void OnClick();
    void OnPointerClick(const MgPointerEvent&) override { OnClick(); }

    bool Revealing() const { return _sequence.IsRunning(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEndOfFrame() override;

private:
    MgSequence _activate();
    void _finish();

    MgNode* _target = nullptr;
    MgSequenceHandle _sequence;
};
