/*
 * Holds a highlight over one hand slot and switches between its variants. Restore and Small tween
 * it to the large or small hand layout and record the choice in _small, which OnRelay reads to
 * jump to the matching slot of a new layout.
 */
#include "table/MgUiPicker.h"

#include "platform/MgNode.h"
#include "platform/MgTween.h"
#include "stage/MgUiCardPosition.h"
#include "stage/MgUiCardSpeed.h"

namespace {

constexpr float kTweenBase = 0.1f;

}  // namespace

void MgUiPicker::OnStart() {
    Set(-1);
    Restore();
}

void MgUiPicker::Set(int k) {
    // No position equals -1 or a k past the end, so such a value hides them all.
    for (std::size_t j = 0; j < objects.size(); ++j)
        if (objects[j] != nullptr) objects[j]->SetActive(static_cast<int>(j) == k);
}

int MgUiPicker::Shown() const {
    for (std::size_t j = 0; j < objects.size(); ++j)
        if (objects[j] != nullptr && objects[j]->ActiveSelf()) return static_cast<int>(j);
    return -1;
}

void MgUiPicker::Restore() {
    _tweenTo(false);
}

void MgUiPicker::Small() {
    _tweenTo(true);
}

void MgUiPicker::OnRelay(const MgView*) {
    _placeAt(_small);
}

void MgUiPicker::_placeAt(bool small) {
    const MgUiCardPosition* layout = MgUiCardPosition::Instance;
    if (layout == nullptr || index < 0 || index >= 10) return;
    const MgUiPosition& slot = (small ? layout->MyHandsSmall() : layout->MyHands())[index];
    // A tween still running would pull the node back towards its old slot.
    MgTween::Kill(Node());
    Node().SetLocalPosition(slot.Position);
    // Dividing by ArtScale undoes the scale the picture was drawn for: a slot scale of 0.7 gives
    // 0.5.
    Node().SetLocalScale({slot.Scale.x / ArtScale, slot.Scale.y / ArtScale, 1.0f});
}

void MgUiPicker::_tweenTo(bool small) {
    // Recorded before the early return, so a later relay uses the right size even if there was no
    // layout yet.
    _small = small;
    const MgUiCardPosition* layout = MgUiCardPosition::Instance;
    if (layout == nullptr || index < 0 || index >= 10) return;
    const MgUiPosition& slot = (small ? layout->MyHandsSmall() : layout->MyHands())[index];
    const float d = kTweenBase * MgUiCardSpeed::_factor();
    MgTween::Move(Node(), slot.Position, d);
    MgTween::Scale(Node(), {slot.Scale.x / ArtScale, slot.Scale.y / ArtScale, 1.0f}, d);
}
