#pragma once

#include <vector>

#include "events/MgGameEvent.h"
#include "platform/MgColor.h"
#include "platform/MgView.h"
#include "search/MgMasterHint.h"

class MgImage;
class MgNode;
class MgUiButtonScale;
class MgUiCardManager;
class MgUiDialogBase;
class MgUiDialogChoose2pee;
class MgUiDialogChooseWave;
class MgUiDialogGoStop;
class MgUiDialogSelect;

// The hint: the H key or the small "힌트" button marks what the master level would do in the
// user's place: in the user's turn the hand card it would play, at a question (go or stop, a
// shake, one of two floor cards, the month-9 animal) the answer it would give. The mark, a gold
// ring with a tag, stays on its card or button until the moment has passed (the card is played,
// the question answered). Each hint asked is counted for the game being played. The search
// runs on its own random stream, so asking changes nothing of the game.
class MgUiHint : public MgView {
public:
    static inline MgUiHint* Instance = nullptr;

    // Wired by the scene.
    MgUiCardManager* cards = nullptr;
    MgUiDialogGoStop* goStop = nullptr;
    MgUiDialogChooseWave* chooseWave = nullptr;
    MgUiDialogSelect* select = nullptr;
    MgUiDialogChoose2pee* choose2pee = nullptr;
    // The mark: its node (over the dialogs), a ring for a card (drawn for a card of
    // `cardRingWidth` units across) and one for a button, and the tag above them.
    MgNode* mark = nullptr;
    MgNode* cardRing = nullptr;
    MgNode* buttonRing = nullptr;
    MgNode* tag = nullptr;
    float cardRingWidth = 0.0f;
    float tagGap = 0.0f;
    // The button: dimmed while there is nothing to ask (the computer's turn, a card moving),
    // hidden under a dialog that is none of the game's questions (the result, the menu).
    MgNode* button = nullptr;
    MgColor colorReady;
    MgColor colorWaiting;

    // Asks the master and marks its answer; false when there is nothing to answer now.
    bool Ask();
    // The hint shown, or None.
    const MgMasterHint& Shown() const { return _shown; }
    // Hints asked in the game being played (since its deal).
    int NumHints() const { return _numHints; }
    void OnClickHint() { Ask(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void _hide();
    bool _stillDue() const;
    bool _isQuestion(const MgUiDialogBase* dialog) const;
    void _showButton();
    void _follow();
    void _onNewGame(const void*, int, const std::vector<int>&, const std::vector<int>&,
                    const std::vector<int>&, const std::vector<int>&, const std::vector<int>&,
                    const std::vector<int>&);
    MgSubscription _newGame = WhileExists<&MgUiHint::_onNewGame>(MgGameEvent::NewGame);

    MgMasterHint _shown;
    // What the mark sits on, and the dialog whose question it answers (none for a hand card).
    MgImage* _target = nullptr;
    MgUiDialogBase* _dialog = nullptr;
    int _numHints = 0;
};
