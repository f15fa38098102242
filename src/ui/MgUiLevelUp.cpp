/*
 * Answers a level-up by writing the number, playing the sound and starting one timed sequence that
 * shows the overlay, fades it out and then asks for the next game.
 */
#include "ui/MgUiLevelUp.h"

#include <string>

#include "engine/MgGameContext.h"
#include "platform/MgAnimation.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "platform/MgTween.h"
#include "platform/MgUtilsWait.h"
#include "ui/MgUiSound.h"

void MgUiLevelUp::_onLevelUp(const void*, int level) {
    if (number != nullptr) number->SetText(std::to_string(level));
    MgUiSound::Fx(MgAudio::Types::LevelUp);
    StopSequence(_handle);
    _handle = StartSequence(_show());
}

MgSequence MgUiLevelUp::_show() {
    // Shown, with its clip.
    if (container != nullptr) {
        // A fade left by an interrupted showing would keep lowering the opacity set here.
        MgTween::Kill(*container);
        container->SetActive(true);
        container->SetOpacity(1.0f);
    }
    if (anim != nullptr)
        if (auto* clip = anim->GetPart<MgAnimation>()) clip->Play();
    // Faded out.
    co_await MgUtils::WaitForSeconds(ShowSeconds);
    if (container != nullptr) MgTween::Fade(*container, 0.0f, FadeSeconds);
    // Hidden, and the next game.
    co_await MgUtils::WaitForSeconds(FadeSeconds);
    if (container != nullptr) container->SetActive(false);
    // Outside the container checks, so the next game is asked for even without an overlay node.
    MgGameContext::Instance->NewGame();
}
