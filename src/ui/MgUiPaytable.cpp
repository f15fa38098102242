/*
 * Keeps a table, filled at creation, of each combination's banner, voice and pile. Play looks up
 * one row, sounds it, moves this view beside the pile of the seat to move, and shows that banner
 * alone until its fade-out ends.
 */
#include "ui/MgUiPaytable.h"

#include "engine/MgGameContext.h"
#include "platform/MgNode.h"
#include "stage/MgUiCardPosition.h"
#include "ui/MgUiOverlayFade.h"
#include "ui/MgUiSound.h"

void MgUiPaytable::OnCreate() {
    Instance = this;
    using P = MgConst::PaytableTypes;
    using V = MgAudio::VoiceTypes;
    auto row = [this](P type, MgNode* overlay, V voice, int pile) {
        const auto k = static_cast<std::size_t>(type);
        _list[k] = overlay;
        _voices[k] = voice;
        _piles[k] = pile;
    };
    row(P::Chungdan, chungdan, V::PaytableChungdan, MgUiCardPosition::Tees);
    row(P::Hongdan, hongdan, V::PaytableHongdan, MgUiCardPosition::Tees);
    row(P::Chodan, chodan, V::PaytableChodan, MgUiCardPosition::Tees);
    row(P::Godori, godori, V::PaytableGodori, MgUiCardPosition::Mungs);
    row(P::_3gwang, p3gwang, V::Paytable3Gwang, MgUiCardPosition::Gwangs);
    row(P::_4gwang, p4gwang, V::Paytable4Gwang, MgUiCardPosition::Gwangs);
    row(P::_5gwang, p5gwang, V::Paytable5Gwang, MgUiCardPosition::Gwangs);
    row(P::Bi3gwang, bi3gwang, V::PaytableBi3Gwang, MgUiCardPosition::Gwangs);
}

void MgUiPaytable::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MgUiPaytable::Play(MgConst::PaytableTypes type, float duration) {
    const int k = static_cast<int>(type);
    // Guards the three arrays, which hold NumTypes entries each.
    if (k < 0 || k >= NumTypes) return;
    // Sound and voice.
    MgUiSound::Fx(MgAudio::Types::Paytable);
    MgUiSound::Voice(_voices[k]);
    // Beside the first slot of the pile, on the moving seat's side.
    const auto* positions = MgUiCardPosition::Instance;
    const auto* game = MgGameContext::Instance;
    if (positions != nullptr && game != nullptr) {
        const bool mine = game->CurrentPlayerIndex() == 0;
        MgVec3 p =
            (mine ? positions->MyGet(_piles[k], 0) : positions->Com0Get(_piles[k], 0)).Position;
        p.x += OffsetX;
        // For a first slot at (200, -300), the user's banner sits at (280, -200); for one at (200,
        // 300), the computer's sits at (280, 200).
        p.y += mine ? OffsetY : -OffsetY;
        Node().SetLocalPosition(p);
    }
    // Only this banner, at full opacity with its clip.
    StopSequence(_fadeHandle);
    for (MgNode* overlay : _list)
        if (overlay != nullptr && overlay != _list[k]) overlay->SetActive(false);
    MgNode* overlay = _list[k];
    // A type without a banner node has still been heard, and the others are hidden.
    if (overlay == nullptr) return;
    MgUiOverlayShow(*overlay);
    // Faded out after its time.
    _fadeHandle = StartSequence(MgUiOverlayFadeOut(overlay, duration > 0.0f ? duration : 1.0f));
}
