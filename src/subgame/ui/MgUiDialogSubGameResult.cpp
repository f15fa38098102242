/*
 * Turns a SubGameResult event into the result panel. shownFor() picks the title, the kind of hand
 * line and the sound for the result; the handler then fills the texts from that row and from the
 * duel context, and opens the panel. A negative value marks a duel dealt again, which shows the
 * stake in place of a gain.
 */
#include "subgame/ui/MgUiDialogSubGameResult.h"

#include "core/MgUtils.h"
#include "events/MgGameEvent.h"
#include "platform/MgCatalogue.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "stage/MgAudio.h"
#include "subgame/MgSubGameContext.h"
#include "ui/MgUiNumberText.h"
#include "ui/MgUiSound.h"

namespace {

using R = MgSubGameResultTypes;
using A = MgAudio::Types;

struct Shown {
    // Index into titles: 0 won, 1 lost, 2 drawn, 3 and 4 the two rematches.
    int title;
    // -1: none; 0 or 1: that hand's name; 2: the special that overturned the duel.
    int hand;
    // The catalogue key, read only when hand is 2.
    const char* special;
    A sound;
};

Shown shownFor(R result) {
    switch (result) {
        case R::Win:
            return {0, 0, "", A::Win};
        case R::Lose:
            return {1, 1, "", A::Lose};
        case R::Draw:
            return {2, -1, "", A::Notification};
        case R::WinAmhaeng:
            return {0, 2, "암행어사", A::Win};
        case R::LoseAmhaeng:
            return {1, 2, "암행어사", A::Lose};
        case R::WinThangJab:
            return {0, 2, "땡잡이", A::Win};
        case R::LoseThangJab:
            return {1, 2, "땡잡이", A::Lose};
        case R::Rematch94:
            return {4, -1, "", A::Notification};
        case R::RematchM94:
            return {3, -1, "", A::Notification};
    }
    // Reached only by a value outside the enumerators, which is shown as a draw.
    return {2, -1, "", A::Notification};
}

}  // namespace

void MgUiDialogSubGameResult::OnCreate() {
    MgUiDialogBase::OnCreate();
    Instance = this;
}

void MgUiDialogSubGameResult::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    MgUiDialogBase::OnDestroy();
}

void MgUiDialogSubGameResult::_onSubGameResult(const void*, MgSubGameResultTypes result,
                                               std::int64_t value) {
    const Shown shown = shownFor(result);
    for (int i = 0; i < static_cast<int>(titles.size()); ++i)
        if (titles[static_cast<std::size_t>(i)] != nullptr)
            titles[static_cast<std::size_t>(i)]->SetActive(i == shown.title);
    const auto* duel = MgSubGameContext::Instance;
    // A duel dealt again says so, and for what stake, rather than leave the panel empty.
    const bool again = value < 0;
    // The special has to be tested first: its 2 would also pass the >= 0 test and be asked of
    // PaytableString() as a hand.
    if (winPaytable != nullptr) {
        if (shown.hand == 2)
            winPaytable->SetText(MgCatalogue::Lookup(shown.special));
        else if (shown.hand >= 0)
            winPaytable->SetText(MgCatalogue::Lookup(duel->PaytableString(shown.hand)));
        else
            winPaytable->SetText(again ? againText : std::string());
    }
    if (winValue != nullptr) {
        // A value of 500 reads "+", the amount and the unit. A value of -1 is never printed: the
        // label and the current stake stand there instead. Zero counts as a gain of nothing.
        if (again) {
            _scratch = againStake;
            _scratch += MgCatalogue::Amount(duel->Bets()) + postfix;
            winValue->SetText(_scratch);
        } else {
            _scratch = "+" + MgCatalogue::Amount(value) + postfix;
            winValue->SetText(_scratch);
        }
    }
    MgUiSound::Fx(shown.sound);
    _open();
}

void MgUiDialogSubGameResult::OnClickOk() {
    _answer([] { MgSubGameContext::Instance->ClickResultOk(); });
}
