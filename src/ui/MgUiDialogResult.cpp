#include "ui/MgUiDialogResult.h"

#include <cmath>

#include "core/MgUtils.h"
#include "engine/MgGameContext.h"
#include "engine/MgPlayer.h"
#include "platform/MgCatalogue.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "platform/MgUtilsWait.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiNumberText.h"
#include "ui/MgUiReview.h"
#include "ui/MgUiSound.h"

namespace {

void show(const std::vector<MgNode*>& nodes, bool active) {
    for (MgNode* node : nodes)
        if (node != nullptr) node->SetActive(active);
}

// The rules' lines of the score ("광+3", "피박x2"), in the player's language.
void join(std::string& out, const std::vector<std::string>& labels) {
    for (std::size_t k = 0; k < labels.size(); ++k) {
        if (k > 0) out += ", ";
        out += MgCatalogue::LookupLine(labels[k]);
    }
}

}  // namespace

void MgUiDialogResult::OnCreate() {
    MgUiDialogBase::OnCreate();
    if (descNagari != nullptr) _nagariFormat = descNagari->Source();
    // The keyboard: Enter takes the focused button, which starts on confirm.
    keyYesNo = false;
    if (confirm != nullptr) keyRight = confirm->GetPart<MgUiButtonScale>();
}

void MgUiDialogResult::_onResult(const void*, MgGameResultTypes type, int winPlayerIndex,
                                 const MgPlayer& winPlayer, int numNagaries) {
    const MgGameContext* game = MgGameContext::Instance;
    // No panel yet.
    for (const auto* panel : {&wins, &loses, &bbucks, &chongtongs, &nagaries})
        show(*panel, false);
    // The panel of how the game ended; only a game the user won sounds like one.
    bool win = false;
    if (type == MgGameResultTypes::ChongTong) {
        show(chongtongs, true);
        _fillNagari(numNagaries);
    } else if (type == MgGameResultTypes::_3Bbuck) {
        show(bbucks, true);
        _fillSummary();
        _fillTotal(winPlayerIndex);
        if (amountDetails != nullptr && game != nullptr)
            amountDetails->SetText(
                MgCatalogue::LookupLine("3뻑+" + std::to_string(game->WinScore())));
        win = winPlayerIndex == 0;
    } else if (numNagaries >= 1) {
        show(nagaries, true);
        _fillNagari(numNagaries);
    } else {
        show(winPlayerIndex == 0 ? wins : loses, true);
        _fillSummary();
        _fillTotal(winPlayerIndex);
        _fillDetails(winPlayer);
        win = winPlayerIndex == 0;
    }
    // 7., 8. Opened after the table settles when the game ended before the deck ran out.
    const float delay = game != nullptr && game->NumDeckCards() >= 1 ? MovingTableDelay : 0.0f;
    StopSequence(_openHandle);
    _openHandle = StartSequence(_delayedOpen(delay, win));
}

void MgUiDialogResult::_fillSummary() {
    const MgGameContext* game = MgGameContext::Instance;
    if (amountSummary == nullptr || game == nullptr) return;
    const int winScore = game->WinScore();
    const int multiplier =
        (winScore != 0 ? game->FinalScore() / winScore : 0) * game->ScoreFactor();
    _scratch = std::to_string(game->AmountScore());
    _scratch += MgCatalogue::Lookup("냥 X ");
    _scratch += std::to_string(winScore);
    _scratch += MgCatalogue::Lookup("점 X ");
    _scratch += std::to_string(multiplier);
    _scratch += MgCatalogue::Lookup("배");
    amountSummary->SetText(_scratch);
}

void MgUiDialogResult::_fillTotal(int winPlayerIndex) {
    const MgGameContext* game = MgGameContext::Instance;
    if (amountTotal == nullptr || game == nullptr) return;
    _scratch = winPlayerIndex == 0 ? "+" : "-";
    _scratch += MgCatalogue::Amount(game->TotalAmount());
    _scratch += MgCatalogue::Lookup("냥");
    amountTotal->SetColor(winPlayerIndex == 0 ? colorPositive : colorNegative);
    amountTotal->SetText(_scratch);
}

void MgUiDialogResult::_fillNagari(int numNagaries) {
    if (descNagari == nullptr) return;
    // Doubles with each drawn game: 1 gives 2, 3 give 8, and a count of 0 gives 1.
    const double times = std::pow(2.0, numNagaries);
    MgUtils::FormatTo(_scratch, _nagariFormat, static_cast<std::int64_t>(times));
    descNagari->SetText(_scratch);
}

void MgUiDialogResult::_fillDetails(const MgPlayer& winPlayer) {
    const MgGameContext* game = MgGameContext::Instance;
    if (amountDetails == nullptr) return;
    _scratch.clear();
    join(_scratch, winPlayer.ScoreDetails());
    // The line break comes only with a group that has entries, so an empty one leaves no blank
    // line.
    if (!winPlayer.ScoreXDetails().empty()) {
        _scratch += "\n";
        join(_scratch, winPlayer.ScoreXDetails());
    }
    if (game != nullptr) {
        const std::vector<std::string> factors = game->ScoreFactorDetails();
        if (!factors.empty()) {
            _scratch += "\n";
            join(_scratch, factors);
        }
    }
    amountDetails->SetText(_scratch);
}

void MgUiDialogResult::_offerDoubleUp() {
    const MgGameContext* game = MgGameContext::Instance;
    const bool offered = doubleUpAvailable && game != nullptr && game->DoubleUpStake() > 0;
    if (doubleUp != nullptr) doubleUp->SetActive(offered);
    // The confirm button keeps its place whether the duel is offered or not: the pointer that
    // confirmed the last game confirms this one.
    keyLeft = offered && doubleUp != nullptr ? doubleUp->GetPart<MgUiButtonScale>() : nullptr;
}

MgSequence MgUiDialogResult::_delayedOpen(float delay, bool win) {
    co_await MgUtils::WaitForSeconds(delay);
    // The engine settles the game after it told the result: what it reserves for the duel is
    // known only now.
    _offerDoubleUp();
    // Void and drawn games leave win false, so they sound like a loss.
    MgUiSound::Fx(win ? MgAudio::Types::Win : MgAudio::Types::Lose);
    _open();
}

void MgUiDialogResult::OnClickOk() {
    if (!_opened) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    _close();
    MgGameContext::Instance->NewGame();
}

void MgUiDialogResult::OnUpdate() {
    if (!_takeKeys()) return;
    if (MgKeys::WentDown(MgKeyTypes::Review))
        OnClickReview();
    else
        _answerKeys();
}

void MgUiDialogResult::OnClickReview() {
    if (!_opened) return;
    if (MgUiReview::Instance != nullptr) MgUiReview::Instance->Open();
}

void MgUiDialogResult::OnClickDoubleUp() {
    if (!_opened) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    auto* game = MgGameContext::Instance;
    // A duel that cannot start must not leave the table waiting: the button then confirms.
    const bool started = game != nullptr && game->DoubleUp();
    _close();
    // Asked for after the close, in the same order as in OnClickOk.
    if (!started && game != nullptr) game->NewGame();
}
