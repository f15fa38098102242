#include "scene/MgTableRelay.h"

#include "platform/MgNode.h"
#include "platform/MgRelay.h"
#include "platform/MgRuntime.h"
#include "platform/MgScreen.h"
#include "platform/MgTime.h"
#include "scene/MgCardTextures.h"

namespace {

float density() {
    return static_cast<float>(MgScreen::Width()) / MgScreen::CanvasWidth();
}

}  // namespace

void MgTableRelay::OnCreate() {
    Instance = this;
    _laidWidth = MgScreen::CanvasWidth();
    _laidHeight = MgScreen::CanvasHeight();
    _laidDensity = density();
    // Everything the builders made is there by now; the views make their own nodes later.
    if (Node().Parent() != nullptr) MgRelay::Remember(*Node().Parent(), _record);
}

void MgTableRelay::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool MgTableRelay::_changed() const {
    if (MgScreen::CanvasWidth() != _laidWidth || MgScreen::CanvasHeight() != _laidHeight)
        return true;
    const float ratio = _laidDensity > 0.0f ? density() / _laidDensity : 1.0f;
    return ratio > DensityTolerance || ratio * DensityTolerance < 1.0f;
}

void MgTableRelay::OnUpdate() {
    if (!_changed()) {
        _pending = false;
        return;
    }
    const double now = MgTime::TimeExact();
    if (!_pending || MgScreen::Width() != _pendingWidth || MgScreen::Height() != _pendingHeight) {
        _pending = true;
        _pendingWidth = MgScreen::Width();
        _pendingHeight = MgScreen::Height();
        _pendingSince = now;
    }
    if (now - _pendingSince >= SettleSeconds) {
        Relay();
        return;
    }
    // The frame that ends the wait comes even when nothing else moves.
    MgRuntime::RequestFrame();
}

void MgTableRelay::Relay() {
    _laidWidth = MgScreen::CanvasWidth();
    _laidHeight = MgScreen::CanvasHeight();
    _laidDensity = density();
    _pending = false;
    MgNode* root = Node().Parent();
    if (root == nullptr) return;
    const float pixelsPerUnit = _laidDensity;
    // Every holder of a card picture sees it sharp at the new density, painted in place.
    if (ownCards != nullptr) ownCards->Repaint(pixelsPerUnit * MgTableScene::CardPaintScale);
    MgTableScene::Options twinOptions = options;
    twinOptions.warmUp = false;
    twinOptions.cards = options.cards != nullptr ? options.cards : ownCards;
    MgNode twin("twin");
    MgTableScene::BuildTwin(twin, twinOptions);
    MgRelay::Apply(*root, twin, _record);
    ++_relays;
}
