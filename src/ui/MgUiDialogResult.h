#pragma once

#include <string>
#include <vector>

#include "events/MgGameEvent.h"
#include "platform/MgColor.h"
#include "platform/MgLocalText.h"
#include "ui/MgUiDialogBase.h"

class MgPlayer;
class MgText;
class MgUiNumberText;

// The end of a game: the panel of how it ended (won, lost, three bbucks, a void deal, a drawn
// game), the arithmetic of the amount, the signed total and the combinations and multipliers,
// with a button for the next game and, when the game paid something to stake and the duel can
// be played, one for the double-up. It opens a moment after the result while the table is still
// moving, with the win sound only for a game the user won.
class MgUiDialogResult : public MgUiDialogBase {
public:
    static constexpr float MovingTableDelay = 0.4f;

    std::vector<MgNode*> wins;
    std::vector<MgNode*> loses;
    std::vector<MgNode*> bbucks;
    std::vector<MgNode*> chongtongs;
    std::vector<MgNode*> nagaries;
    MgText* amountSummary = nullptr;
    MgUiNumberText* amountTotal = nullptr;
    MgText* amountDetails = nullptr;
    MgText* descNagari = nullptr;
    // The two buttons: confirm stands alone in the middle when the double-up is not offered.
    MgNode* confirm = nullptr;
    MgNode* doubleUp = nullptr;
    // Whether the double-up duel can be played at all (its views are in the scene).
    bool doubleUpAvailable = false;
    MgColor colorPositive = MgColor::Rgb(0xffcc33);
    MgColor colorNegative = MgColor::Rgb(0xff6a5a);

    void OnClickOk();
    void OnClickDoubleUp();
    // Opens the review of the game just played over the result.
    void OnClickReview();

protected:
    void OnCreate() override;
    // R opens the review while the result is in front.
    void OnUpdate() override;

private:
    void _onResult(const void* sender, MgGameResultTypes type, int winPlayerIndex,
                   const MgPlayer& winPlayer, int numNagaries);
    void _fillSummary();
    void _fillTotal(int winPlayerIndex);
    void _fillNagari(int numNagaries);
    void _fillDetails(const MgPlayer& winPlayer);
    void _offerDoubleUp();
    MgSequence _delayedOpen(float delay, bool win);
    MgSubscription _result = WhileExists<&MgUiDialogResult::_onResult>(MgGameEvent::Result);
    MgLocalText _nagariFormat;
    std::string _scratch;
    MgSequenceHandle _openHandle;
};
