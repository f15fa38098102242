/*
 * Puffs are taken round-robin from `objects`. Play shows one and leaves its hiding to a timed
 * sequence, whose handle sits at the same index in `_hides`.
 */
#include "ui/MgUiDust.h"

#include "platform/MgAnimation.h"
#include "platform/MgNode.h"
#include "platform/MgUtilsWait.h"

void MgUiDust::OnCreate() {
    Instance = this;
    _hides.resize(objects.size());
}

void MgUiDust::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MgUiDust::Play(const MgVec3& position) {
    if (objects.empty()) return;
    const std::size_t k = _index;
    _index = (_index + 1) % objects.size();
    MgNode* object = objects[k];
    if (object == nullptr) return;
    _hides.resize(objects.size());
    // A hide left from this entry's last use would switch the new puff off early.
    StopSequence(_hides[k]);
    object->SetLocalPosition(position);
    object->SetActive(true);
    if (auto* anim = object->GetPart<MgAnimation>()) anim->Play();
    _hides[k] = StartSequence(_hideSequence(object));
    // An empty handle means no hide is pending, so the node is hidden at once.
    if (!_hides[k]) object->SetActive(false);
}

MgSequence MgUiDust::_hideSequence(MgNode* object) {
    co_await MgUtils::WaitForSeconds(ShowSeconds);
    object->SetActive(false);
}
