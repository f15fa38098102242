#pragma once

#include "platform/MgView.h"

// Keyboard play: in the user's turn the keys 1 to 9 and 0 play the hand cards from the first
// slot to the tenth, as a tap on the card would; in the duel 1 to 4 pick its floor cards from
// the left. While a dialog is open the keys belong to it.
class MgUiHandKeys : public MgView {
public:
    // The hand slot a digit key plays (1 the first, 0 the tenth); -1 for any other key.
    static int SlotOfDigit(int digit);

protected:
    void OnUpdate() override;
};
