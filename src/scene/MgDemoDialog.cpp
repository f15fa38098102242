/*
 * Opens and closes a container with animation clips; a flag and one sequence handle tie the two
 * together.
 */
#include "scene/MgDemoDialog.h"

#include "platform/MgAnimation.h"
#include "platform/MgNode.h"
#include "platform/MgUtilsWait.h"

void MgDemoDialog::Open() {
    if (container == nullptr) return;
    // A close still waiting out its second would otherwise deactivate the container that has just
    // been reopened.
    StopSequence(_closeHandle);
    container->SetActive(true);
    if (auto* anim = container->GetPart<MgAnimation>()) anim->Play(openAnimName);
    _opened = true;
}

void MgDemoDialog::Close() {
    StopSequence(_closeHandle);
    _closeHandle = StartSequence(_closeSequence());
}

MgSequence MgDemoDialog::_closeSequence() {
    if (!_opened || container == nullptr) co_return;
    _opened = false;
    if (auto* anim = container->GetPart<MgAnimation>()) anim->Play(closeAnimName);
    co_await MgUtils::WaitForSeconds(1.0f);
    container->SetActive(false);
}
