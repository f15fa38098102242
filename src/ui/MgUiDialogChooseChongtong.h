#pragma once

#include <vector>

#include "events/MgGameEvent.h"
#include "ui/MgUiDialogBase.h"
#include "ui/MgUiSprites.h"

class MgImage;

// Four cards of a month in the hand after the deal: play on, or end the game at once for seven
// points. Play has already started under the dialog; it blocks the table until answered.
class MgUiDialogChooseChongtong : public MgUiDialogBase {
public:
    std::vector<MgImage*> cards;
    MgUiSprites sprites;

    // Play on: the engine is not called.
    void OnClickYes();
    // End the game by chongtong.
    void OnClickNo();

private:
    void _onChooseChongtong(const void* sender, int cardIndex);
    MgSubscription _chooseChongtong =
        WhileExists<&MgUiDialogChooseChongtong::_onChooseChongtong>(MgGameEvent::ChooseChongtong);
};
