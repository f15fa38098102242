#pragma once

#include "platform/MgRect.h"
#include "platform/MgView.h"

// Keeps its node's content out of notches and rounded corners: the node becomes the screen's
// safe area, as a rectangle of the canvas with its origin at the rectangle's centre, so that
// children laid out around (0, 0) sit in the middle of what the player can see. The node must be
// a direct child of the canvas root.
class SafeArea : public MgView {
public:
    // Fits the node and returns the fitted rectangle in canvas units (lower-left corner and
    // size). Safe to call before the view is created; views that measure the safe area call it
    // first, so that what they measure never depends on which view woke up first.
    MgRect Apply();
    // The rectangle of the last Apply().
    const MgRect& Rect() const { return _rect; }

    // The fitted rectangle for a screen of `screenWidth` x `screenHeight` pixels whose safe area
    // is `safe` (pixels, lower-left origin), on a canvas of the given size.
    static MgRect Fit(const MgRect& safe, int screenWidth, int screenHeight, float canvasWidth,
                      float canvasHeight);

protected:
    void OnCreate() override { Apply(); }
    void OnRelay(const MgView*) override { Apply(); }

private:
    MgRect _rect;
};
