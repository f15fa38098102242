#pragma once

#include <cstdint>
#include <vector>

#include "platform/MgView.h"

class MgNode;
class MgUiButtonScale;

// The keyboard's way to the buttons that lie outside every dialog (the top bar's 힌트 and 메뉴,
// the duel's 족보): Tab puts the dialogs' gold ring on the first of them shown and moves it on
// to the next, Return or Space then presses the button it is on. The arrows and the digits (the
// cards' keys), a dialog opening, or the button going away put the ring away again, so that
// Return goes back to what it does at the table (the duel's card under its own ring, the title).
class MgUiKeyFocus : public MgView {
public:
    static inline MgUiKeyFocus* Instance = nullptr;

    // Scene values: the buttons in the order Tab walks them, and the ring of each (a child of
    // its button, hidden).
    std::vector<MgUiButtonScale*> buttons;
    std::vector<MgNode*> rings;

    // The button the ring is on; -1 while it is put away.
    int Focused() const { return _focused; }
    // Whether the ring shows, or took this frame's Return: the table's own Return waits.
    bool HoldsReturn() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool _usable(int index) const;
    void _show(int index);

    int _focused = -1;
    std::int64_t _pressedFrame = -1;
};
