/*
 * Shows an alarm for each of five combinations while the matching entry of the changed array holds
 * this seat's index. _opened keeps what is up, and _closing keeps the handle of an exit still
 * playing, so that reopening can stop it. Both new-game events close all five.
 */
#include "ui/MgUiBisang.h"

#include "platform/MgAnimation.h"
#include "platform/MgNode.h"
#include "platform/MgUtilsWait.h"
#include "stage/MgGameManager.h"
#include "stage/MgUiCardPosition.h"

namespace {

// From this index on, the nodes share one row and are set side by side.
constexpr std::size_t kFirstRibbon = 2;

void play(MgNode* node, const std::string& clip) {
    if (auto* animation = node->GetPart<MgAnimation>()) animation->Play(clip);
}

}  // namespace

void MgUiBisang::_fillNodes() {
    // The order is fixed: the event's array, _opened and _closing use the same indices.
    _nodes = {ogwang, godori, chungdan, hongdan, chodan};
}

void MgUiBisang::OnStart() {
    _fillNodes();
    if (const MgUiCardPosition* slots = MgUiCardPosition::Instance) {
        const float y = (index == 0 ? slots->MyGet(MgUiCardPosition::Gwangs, 0)
                                    : slots->Com0Get(MgUiCardPosition::Gwangs, 0))
                            .Position.y;
        MgVec3 position = Node().LocalPosition();
        // Only the height follows the pile; x and z stay as they were.
        position.y = y + (MgGameManager::IsTablet() ? relativeYForTablet : relativeY);
        Node().SetLocalPosition(position);
    }
}

void MgUiBisang::OnRelay(const MgView* built) {
    if (const auto* twin = dynamic_cast<const MgUiBisang*>(built)) {
        // The offsets must be copied first, because OnStart computes the new height from them.
        relativeY = twin->relativeY;
        relativeYForTablet = twin->relativeYForTablet;
    }
    OnStart();
}

void MgUiBisang::_onBisangChanged(const void*, const std::array<int, 5>& v) {
    _fillNodes();
    // Closing comes before opening, so a ribbon that goes in this change is not counted when _open
    // chooses a place for a new one.
    for (std::size_t i = 0; i < 5; ++i)
        if (_opened[i] && v[i] != index) _close(i);
    for (std::size_t i = 0; i < 5; ++i)
        if (!_opened[i] && v[i] == index) _open(i);
}

void MgUiBisang::_onNewGame(const void*, int, MgGameEvent::Cards, MgGameEvent::Cards,
                            MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards,
                            MgGameEvent::Cards) {
    _closeAll();
}

void MgUiBisang::_onSubGameNewGame(const void*, MgGameEvent::Cards, MgGameEvent::Cards,
                                   MgGameEvent::Cards) {
    _closeAll();
}

void MgUiBisang::_open(std::size_t i) {
    MgNode* node = _nodes[i];
    if (node == nullptr) return;
    if (i >= kFirstRibbon) {
        // The place is the number of other ribbons up: with chungdan and chodan open, hongdan gets
        // count 2 and stands at twice RibbonStep.
        std::size_t count = 0;
        for (std::size_t k = kFirstRibbon; k < 5; ++k)
            if (k != i && _opened[k]) ++count;
        node->SetLocalPosition({RibbonStep * static_cast<float>(count), 0.0f, 0.0f});
        node->SetSiblingIndex(static_cast<int>(count));
    }
    // A close still playing would hide the alarm just shown.
    StopSequence(_closing[i]);
    _opened[i] = true;
    node->SetActive(true);
    play(node, animNameEntrance);
}

void MgUiBisang::_close(std::size_t i) {
    _opened[i] = false;
    // An earlier exit is stopped first, so two of them do not run for the same alarm.
    StopSequence(_closing[i]);
    _closing[i] = StartSequence(_closeSequence(i));
    // An empty handle means that no sequence will hide the node later, so it is hidden here.
    if (!_closing[i] && _nodes[i] != nullptr) _nodes[i]->SetActive(false);
}

void MgUiBisang::_closeAll() {
    _fillNodes();
    for (std::size_t i = 0; i < 5; ++i)
        _close(i);
}

MgSequence MgUiBisang::_closeSequence(std::size_t i) {
    MgNode* node = _nodes[i];
    if (node == nullptr) co_return;
    play(node, animNameExit);
    // _opened is already false during this wait, so the alarm counts as closed while its exit clip
    // plays.
    co_await MgUtils::WaitForSeconds(ExitSeconds);
    node->SetActive(false);
}
