/*
 * Shows a banner node and later fades it out and hides it. The fade-out runs as a sequence, so a
 * caller that shows the banner again must stop that sequence itself.
 */
#include "ui/MgUiOverlayFade.h"

#include "platform/MgAnimation.h"
#include "platform/MgNode.h"
#include "platform/MgTween.h"
#include "platform/MgUtilsWait.h"

MgSequence MgUiOverlayFadeOut(MgNode* overlay, float duration) {
    co_await MgUtils::WaitForSeconds(duration);
    MgTween::Fade(*overlay, 0.0f, MgUiOverlayFadeSeconds);
    // Counted from the start of the fade: 0.2 s against a 0.1 s fade, so the opacity has time to
    // reach 0 before the node is hidden.
    co_await MgUtils::WaitForSeconds(MgUiOverlayHideSeconds);
    overlay->SetActive(false);
}

void MgUiOverlayShow(MgNode& overlay) {
    MgTween::Kill(overlay);
    overlay.SetActive(true);
    overlay.SetOpacity(1.0f);
    if (auto* anim = overlay.GetPart<MgAnimation>()) anim->Play();
}
