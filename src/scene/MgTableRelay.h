#pragma once

#include "platform/MgRelay.h"
#include "platform/MgView.h"
#include "scene/MgTableScene.h"

class MgCardTextures;

// Re-lays the table scene for the screen as it is now, around the running engines and views:
// when the canvas takes another size (the window turned from portrait to landscape, a phone's
// window made squarish enough to count as a tablet, a wider landscape) or the pictures' density
// moves far from the one they were painted for, once the window has held its size a moment (a
// window dragged through many sizes is laid out once, at the one it ends on); and whenever
// another view asks (a language chosen in the menu). The scene is built again off screen by the
// same builders and the live one takes its layout (MgRelay), so nothing the game holds is lost: a
// deal or a turn being animated plays on into the new slots, an open question stays open, and
// the engines are not called. The card pictures are painted again for the new density.
class MgTableRelay : public MgView {
public:
    static inline MgTableRelay* Instance = nullptr;

    // Scene values: how the scene was built, and the card pictures it paints (nullptr when the
    // builder was handed pictures of the caller's, which are left as they are).
    MgTableScene::Options options;
    MgCardTextures* ownCards = nullptr;

    // How long a new size must hold before the scene is laid out for it, game seconds.
    static constexpr double SettleSeconds = 0.2;
    // The pictures are painted again when the screen's pixels per canvas unit leave this ratio
    // of those they were painted for.
    static constexpr float DensityTolerance = 1.2f;

    // Lays the whole scene out again at once, for the screen as it is now.
    void Relay();
    // How many times the scene was laid out again since it was built.
    int RelayCount() const { return _relays; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // Whether the screen differs from what the scene was laid out for.
    bool _changed() const;
    // The canvas and the density the scene was laid out for last.
    float _laidWidth = 0.0f;
    float _laidHeight = 0.0f;
    float _laidDensity = 1.0f;
    // A new size seen, and since when it holds.
    bool _pending = false;
    int _pendingWidth = 0;
    int _pendingHeight = 0;
    double _pendingSince = 0.0;
    int _relays = 0;
    MgRelay::Record _record;
};
