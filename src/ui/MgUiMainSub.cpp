/*
 * Swaps two sets of HUD nodes, the main game's and the duel's, when either kind of game begins.
 * `_current` names the side chosen last, so a repeated event changes nothing. A switch runs as a
 * sequence that fades both sides at the same time and then deactivates the hidden one. Taps on the
 * piles go a separate way, to the details dialog.
 */
#include "ui/MgUiMainSub.h"

#include "engine/MgGameContext.h"
#include "platform/MgNode.h"
#include "platform/MgTween.h"
#include "platform/MgUtilsWait.h"
#include "ui/MgUiDialogGetDetails.h"

namespace {

// Visits the nodes of both lists in order and skips null entries, so callers can take a reference.
template <typename F>
void forEach(const std::vector<MgNode*>& a, const std::vector<MgNode*>& b, F&& f) {
    for (const auto* groups : {&a, &b})
        for (MgNode* node : *groups)
            if (node != nullptr) f(*node);
}

}  // namespace

// The main game's side at once: nothing of the duel's may fade out over the title screen.
void MgUiMainSub::OnStart() {
    forEach(mainTops, mainBottoms, [](MgNode& n) {
        n.SetActive(true);
        n.SetOpacity(1.0f);
    });
    forEach(subTops, subBottoms, [](MgNode& n) { n.SetActive(false); });
    // The main side is already up, so a first NewGame finds nothing to switch and does not fade.
    _current = 0;
}

void MgUiMainSub::_onNewGame(const void*, int, MgGameEvent::Cards, MgGameEvent::Cards,
                             MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards,
                             MgGameEvent::Cards) {
    _switch(0);
}

void MgUiMainSub::_onSubGameNewGame(const void*, MgGameEvent::Cards, MgGameEvent::Cards,
                                    MgGameEvent::Cards) {
    _switch(1);
}

void MgUiMainSub::_switch(int n) {
    if (n == _current) return;
    // The previous switch's last step would hide the side this one shows.
    StopSequence(_switching);
    _switching = StartSequence(_switchSequence(n));
}

MgSequence MgUiMainSub::_switchSequence(int n) {
    // Set before the wait, so a second request for the same side during the fade returns early in
    // _switch, while one for the other side still gets through.
    _current = n;
    const bool main = n == 0;
    const auto& showTops = main ? mainTops : subTops;
    const auto& showBottoms = main ? mainBottoms : subBottoms;
    const auto& hideTops = main ? subTops : mainTops;
    const auto& hideBottoms = main ? subBottoms : mainBottoms;
    forEach(showTops, showBottoms, [](MgNode& g) {
        g.SetActive(true);
        g.SetOpacity(0.0f);
        MgTween::Fade(g, 1.0f, FadeSeconds);
    });
    // These nodes stay active until the wait is over; deactivating them now would cut their fade
    // short.
    forEach(hideTops, hideBottoms, [](MgNode& g) { MgTween::Fade(g, 0.0f, FadeSeconds); });
    co_await MgUtils::WaitForSeconds(FadeSeconds);
    forEach(hideTops, hideBottoms, [](MgNode& g) { g.SetActive(false); });
}

void MgUiMainSub::OnClickMyGets() {
    _openDetails(0);
}

void MgUiMainSub::OnClickCpuGets() {
    _openDetails(1);
}

// Index 0 opens the user's captured cards and 1 the computer's.
void MgUiMainSub::_openDetails(int index) {
    const MgGameContext* game = MgGameContext::Instance;
    MgUiDialogGetDetails* details = MgUiDialogGetDetails::Instance;
    // Only while the table waits for the user's card, and never over another question.
    if (game == nullptr || details == nullptr ||
        game->State() != MgGameContext::StateTypes::MyTurn || MgUiDialogBase::AnyOpen())
        return;
    details->Open(index);
}
