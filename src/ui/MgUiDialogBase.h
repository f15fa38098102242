#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/MgSequence.h"
#include "platform/MgView.h"

class MgNode;
class MgUiButtonScale;

// Base of every modal dialog: the open and close protocol of an animated container.
//
// Opening activates `container`, plays its open clip and marks the dialog opened. Closing clears
// the mark at once (so every button, guarded by it, acts once per opening), plays the close clip
// and deactivates the container a second later. Whatever the order of calls (a close while
// closing, an open while closing, a repeated tap) the dialog always ends either open and shown or
// closed and inactive: a close while closing leaves the pending deactivation alone, an open while
// closing cancels it, and a close that cannot wait (the view itself is not active) deactivates at
// once.
//
// Every dialog carries `back`, a full-screen node under its panel that dims the table and takes
// the taps beneath while the dialog is open, so that no hand card is played under a question.
// The scene gives it (first child of `container`); a modal dialog built without one makes its own.
//
// The keyboard answers the front-most open modal (MgModalOrder: the one drawn over the others,
// not the one opened last; a dialog beneath another, or beneath the advertisement panel, waits
// unanswered until the one over it goes). Left and Right move a
// focus between `keyLeft` and `keyRight` (it starts on the right, the affirmative), Enter presses
// the focused one; in a yes/no dialog Y (or G) presses the right button and N (or S) the left.
//
// The view sits on a node that stays active, with `container` as a child, so that its close
// sequence can run while the container is hidden.
class MgUiDialogBase : public MgView {
public:
    MgNode* container = nullptr;
    MgNode* back = nullptr;
    std::string openAnimName = "open";
    std::string closeAnimName = "close";
    // A dialog that is not modal (the toast) has no back and lets every tap through.
    bool modal = true;
    // The buttons the keyboard presses (none: no keys), the ring that shows the focused one (a
    // sibling of the buttons, moved onto the focused one), and whether Y and N answer.
    MgUiButtonScale* keyLeft = nullptr;
    MgUiButtonScale* keyRight = nullptr;
    MgNode* keyFocus = nullptr;
    bool keyYesNo = true;

    // How long a close waits before it deactivates the container; the close clip ends within it.
    static constexpr float CloseDelay = 1.0f;
    // The half extent of a back the dialog makes for itself: beyond any canvas.
    static constexpr float BackExtent = 2000.0f;

    bool IsOpened() const { return _opened; }
    // Open, or closing: the container is shown.
    bool IsShown() const;
    // How many times the dialog was opened (tests, and answers that must know whether their
    // own call opened the dialog anew).
    int OpenCount() const { return _openCount; }
    // Whether any modal (a dialog, the advertisement panel) is open: the table's own keys wait
    // meanwhile.
    static bool AnyOpen();
    // Whether a dialog answered this frame's keys (one that closed with them included): the
    // table's own keys leave them alone.
    static bool KeysTaken();
    // A view outside the dialogs answered this frame's keys (the keyboard ring's Return on a
    // button that opens one): no dialog answers them again.
    static void MarkKeysTaken();
    // The open dialog the keyboard answers, if any: none while a modal that is not a dialog
    // (the advertisement panel) lies over every open dialog.
    static MgUiDialogBase* FrontMost();
    // The button the keyboard's Enter presses: 0 left, 1 right.
    int KeyFocus() const { return _keyFocus; }

protected:
    virtual void _open();
    virtual void _close();

    // A button's answer, once per opening: nothing when the dialog is not open; otherwise the
    // click sound (unless `click` is false), `call`, then the close, unless the call itself
    // opened the dialog again. Returns whether it acted.
    template <typename F>
    bool _answer(F&& call, bool click = true) {
        if (!_opened) return false;
        _answered(click);
        const int opening = _openCount;
        // The call may reach back into this dialog (an engine event that asks again), so the
        // mark is cleared before it: a second tap inside the call is refused too.
        _opened = false;
        call();
        if (_openCount == opening) {
            _opened = true;
            _close();
        }
        return true;
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The keyboard's ring follows its button to where the new layout put it.
    void OnRelay(const MgView* built) override;

    // Whether this frame's keys are this dialog's, taking them: it is open and in front, a key
    // went down and no dialog took the keys in this frame yet. A dialog with keys of its own asks
    // it, so that the key which opened it from another dialog in the same frame is not its own.
    bool _takeKeys();
    // The buttons' answer to the keys taken (the focus, Enter, yes and no).
    void _answerKeys();

    bool _opened = false;

private:
    void _answered(bool click);
    MgSequence _closeSequence();
    void _setBackTakesTaps(bool takes);
    void _ensureBack();
    void _enterOpenOrder();
    void _raiseAmongDialogs();
    void _leaveOpenOrder();
    void _focus(int side);
    static inline std::vector<MgUiDialogBase*> _openOrder;
    static inline std::int64_t _keysFrame = -1;
    int _keyFocus = 1;
    MgSequenceHandle _closeHandle;
    bool _closing = false;
    int _openCount = 0;
};
