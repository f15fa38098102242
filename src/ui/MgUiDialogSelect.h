#pragma once

#include "events/MgGameEvent.h"
#include "ui/MgUiDialogBase.h"
#include "ui/MgUiSprites.h"

class MgImage;

// Which of two floor cards of its month the played card takes: the dialog closes, then tells the
// table the card chosen (CardSelected), which carries on the turn.
class MgUiDialogSelect : public MgUiDialogBase {
public:
    MgImage* left = nullptr;
    MgImage* right = nullptr;
    MgUiSprites sprites;

    void OnClickLeft();
    void OnClickRight();
    int Left() const { return _left; }
    int Right() const { return _right; }

private:
    void _onSelectCard(const void* sender, int l, int r);
    void _select(int index);
    MgSubscription _selectCard =
        WhileExists<&MgUiDialogSelect::_onSelectCard>(MgGameEvent::SelectCard);
    int _left = -1;
    int _right = -1;
};
