#include "ui/MgUiGoStop.h"

#include <algorithm>

#include "engine/MgGameContext.h"
#include "platform/MgAnimation.h"
#include "platform/MgNode.h"
#include "platform/MgTween.h"
#include "platform/MgUtilsWait.h"
#include "ui/MgUiSound.h"

void MgUiGoStop::_onDisplayInfoGoStop(const void*, int n) {
    n = std::clamp(n, 0, MaxGoes);
    // An announcement still showing gives way to the new one.
    StopSequence(_handle);
    for (MgNode* overlay : anims)
        if (overlay != nullptr) overlay->SetActive(false);
    MgNode* overlay = static_cast<std::size_t>(n) < anims.size() ? anims[n] : nullptr;
    // The banner fades in with its clip.
    if (overlay != nullptr) {
        MgTween::Kill(*overlay);
        overlay->SetActive(true);
        overlay->SetOpacity(0.0f);
        MgTween::Fade(*overlay, 1.0f, FadeSeconds);
        if (auto* anim = overlay->GetPart<MgAnimation>()) anim->Play();
    }
    // Sounds: the whistle and the stop call, or the n-th go with its voice up to the eighth.
    if (n == 0) {
        MgUiSound::Fx(MgAudio::Types::Whistle);
        MgUiSound::Fx(MgAudio::Types::Go0);
        MgUiSound::Voice(MgAudio::VoiceTypes::Go0);
    } else {
        MgUiSound::Fx(static_cast<MgAudio::Types>(static_cast<int>(MgAudio::Types::Go0) + n));
        if (n <= 8)
            MgUiSound::Voice(
                static_cast<MgAudio::VoiceTypes>(static_cast<int>(MgAudio::VoiceTypes::Go0) + n));
    }
    // The turn goes on when the announcement ends.
    _handle = StartSequence(_announce(overlay));
}

MgSequence MgUiGoStop::_announce(MgNode* overlay) {
    co_await MgUtils::WaitForSeconds(ShowSeconds);
    if (overlay != nullptr) MgTween::Fade(*overlay, 0.0f, FadeSeconds);
    co_await MgUtils::WaitForSeconds(FadeSeconds);
    MgGameContext::Instance->GoOrStopFinished();
    if (overlay != nullptr) overlay->SetActive(false);
}
