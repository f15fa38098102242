#pragma once

#include <array>

#include "platform/MgView.h"

// Keyboard play: in the user's turn the keys 1 to 9 and 0 play the hand cards from the first
// slot to the tenth, as a tap on the card would; in the duel 1 to 4 pick its floor cards from
// the left. While a dialog is open the keys belong to it. Once a key has been pressed (the
// keyboard is in use), each hand card shows its key in the user's turn, since the hand is
// sorted anew every turn.
class MgUiHandKeys : public MgView {
public:
    // The hand slot a digit key plays (1 the first, 0 the tenth); -1 for any other key.
    static int SlotOfDigit(int digit);
    // The key that plays a slot: "1" to "9", "0" for the tenth.
    static char KeyOfSlot(int slot) { return static_cast<char>('0' + (slot + 1) % 10); }

    bool KeyboardInUse() const { return _keyboard; }

protected:
    void OnUpdate() override;

private:
    void _showKeys(bool show);

    bool _keyboard = false;
    // The cards labelled now, by slot (-1 none), so that labels change only when the hand does.
    std::array<int, 10> _labelled{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};
