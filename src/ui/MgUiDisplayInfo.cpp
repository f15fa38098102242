#include "ui/MgUiDisplayInfo.h"

#include "platform/MgNode.h"
#include "ui/MgUiOverlayFade.h"
#include "ui/MgUiSound.h"

void MgUiDisplayInfo::OnCreate() {
    Instance = this;
    using D = MgConst::DisplayInfoTypes;
    using A = MgAudio::Types;
    using V = MgAudio::VoiceTypes;
    auto row = [this](D type, MgNode* overlay, A sound, V voice) {
        const auto k = static_cast<std::size_t>(type);
        _list[k] = overlay;
        _sounds[k] = sound;
        _voices[k] = voice;
    };
    row(D::None, nullptr, A::None, V::None);
    row(D::Ddadak, ddadak, A::Ddadak, V::Ddadak);
    row(D::Bbuck, bbuck, A::Bbuck, V::Bbuck);
    row(D::Jjock, jjock, A::Jjock, V::Jjock);
    row(D::GetMyBbuck, jbbuck, A::GetBbuck, V::None);
    row(D::GetBbuck, nullptr, A::None, V::None);
    row(D::Sseul, sseul, A::Sseul, V::Sseul);
    row(D::Bomb, bomb, A::Bomb, V::Bomb);
}

void MgUiDisplayInfo::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

float MgUiDisplayInfo::Play(MgConst::DisplayInfoTypes type, const MgVec3& position,
                            float duration) {
    const int k = static_cast<int>(type);
    if (k < 0 || k >= NumTypes) return 0.0f;
    // Sound and voice of the play.
    if (_sounds[k] != MgAudio::Types::None) MgUiSound::Fx(_sounds[k]);
    if (_voices[k] != MgAudio::VoiceTypes::None) MgUiSound::Voice(_voices[k]);
    // Where the card lies.
    Node().SetLocalPosition(position);
    // Only this play's banner; the last one's pending fade gives way.
    StopSequence(_fadeHandle);
    for (MgNode* overlay : _list)
        if (overlay != nullptr && overlay != _list[k]) overlay->SetActive(false);
    MgNode* overlay = _list[k];
    // A play without a banner.
    if (overlay == nullptr) return 0.0f;
    // Shown at full opacity, then faded out.
    MgUiOverlayShow(*overlay);
    if (duration <= 0.0f) duration = 1.0f;
    _fadeHandle = StartSequence(MgUiOverlayFadeOut(overlay, duration));
    // How long the caller waits.
    return duration;
}
