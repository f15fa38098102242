#include "ui/MgUiBaks.h"

#include "engine/MgGameContext.h"
#include "platform/MgAnimation.h"
#include "platform/MgNode.h"
#include "platform/MgUtilsWait.h"
#include "stage/MgUiCardPosition.h"

namespace {

// What the winner must hold, and the loser's pee value that is penalised, as the settlement
// counts them.
constexpr int kGwangsAbove = 2;
constexpr int kMungsAbove = 4;
constexpr int kPeesAbove = 9;
constexpr int kLoserPeesUpTo = 7;

void play(MgNode* node, const std::string& clip) {
    if (auto* animation = node->GetPart<MgAnimation>()) animation->Play(clip);
}

}  // namespace

void MgUiBaks::OnStart() {
    _place();
    for (std::size_t w = 0; w < 3; ++w)
        if (MgNode* node = _node(w)) node->SetActive(false);
}

void MgUiBaks::OnRelay(const MgView* built) {
    if (const auto* twin = dynamic_cast<const MgUiBaks*>(built))
        relativePosition = twin->relativePosition;
    _place();
}

void MgUiBaks::_place() {
    const MgUiCardPosition* slots = MgUiCardPosition::Instance;
    const int piles[] = {MgUiCardPosition::Gwangs, MgUiCardPosition::Mungs, MgUiCardPosition::Pees};
    for (std::size_t w = 0; w < 3; ++w) {
        MgNode* node = _node(w);
        if (node == nullptr) continue;
        if (slots != nullptr) {
            const MgUiPosition first =
                index == 0 ? slots->MyGet(piles[w], 0) : slots->Com0Get(piles[w], 0);
            node->SetLocalPosition(first.Position + relativePosition);
        }
    }
}

MgNode* MgUiBaks::_node(std::size_t w) const {
    switch (w) {
        case 0:
            return gwang;
        case 1:
            return mung;
        default:
            return pee;
    }
}

void MgUiBaks::_onNewGame(const void*, int, MgGameEvent::Cards, MgGameEvent::Cards,
                          MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards,
                          MgGameEvent::Cards) {
    _closeAll();
}

void MgUiBaks::_onSubGameNewGame(const void*, MgGameEvent::Cards, MgGameEvent::Cards,
                                 MgGameEvent::Cards) {
    _closeAll();
}

void MgUiBaks::_onScoreChanged(const void*, int playerIndex, int, int numGwangs, int numMungs, int,
                               int, int scorePee, int, int) {
    if (playerIndex != index) return;
    // The other seat as it stands now: the settlement's test with it as the winner. A warning
    // also goes when the threat does, not only when this seat catches up: the other seat's
    // pees can be stolen and its month-9 animal can turn into a double pee.
    const MgPlayer& other = MgGameContext::Instance->Player(1 - index);
    _follow(0, numGwangs == 0 && other.NumGwangs() > kGwangsAbove);
    _follow(1, numMungs == 0 && other.NumMungs() > kMungsAbove);
    _follow(2, scorePee >= 1 && scorePee <= kLoserPeesUpTo && other.NumPees() > kPeesAbove);
}

void MgUiBaks::_follow(std::size_t w, bool threat) {
    if (threat && !_opened[w])
        _open(w);
    else if (!threat && _opened[w])
        _close(w);
}

void MgUiBaks::_open(std::size_t w) {
    MgNode* node = _node(w);
    if (node == nullptr) return;
    // A close still playing would hide the warning just shown.
    StopSequence(_closing[w]);
    _opened[w] = true;
    node->SetActive(true);
    play(node, animNameEntrance);
}

void MgUiBaks::_close(std::size_t w) {
    _opened[w] = false;
    StopSequence(_closing[w]);
    _closing[w] = StartSequence(_closeSequence(w));
    // A view that cannot wait (it is not active) hides the warning at once.
    if (!_closing[w] && _node(w) != nullptr) _node(w)->SetActive(false);
}

void MgUiBaks::_closeAll() {
    for (std::size_t w = 0; w < 3; ++w)
        _close(w);
}

MgSequence MgUiBaks::_closeSequence(std::size_t w) {
    MgNode* node = _node(w);
    if (node == nullptr) co_return;
    play(node, animNameExit);
    co_await MgUtils::WaitForSeconds(ExitSeconds);
    node->SetActive(false);
}
