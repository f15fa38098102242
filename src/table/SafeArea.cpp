/*
 * Converts the screen's safe area from pixels to canvas units and centres the view's node on it.
 */
#include "table/SafeArea.h"

#include "platform/MgNode.h"
#include "platform/MgScreen.h"

MgRect SafeArea::Fit(const MgRect& safe, int screenWidth, int screenHeight, float canvasWidth,
                     float canvasHeight) {
    // A screen without a size would mean dividing by zero, so the whole canvas is used.
    if (screenWidth <= 0 || screenHeight <= 0) return {0.0f, 0.0f, canvasWidth, canvasHeight};
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    // The anchors are fractions of the parent; the canvas is the parent.
    const float minX = safe.x / w, minY = safe.y / h;
    const float maxX = (safe.x + safe.width) / w, maxY = (safe.y + safe.height) / h;
    // On a screen 1000 wide, a safe area from 100 to 900 on a canvas of 500 gives x = 50 and width
    // 400.
    return {minX * canvasWidth, minY * canvasHeight, (maxX - minX) * canvasWidth,
            (maxY - minY) * canvasHeight};
}

MgRect SafeArea::Apply() {
    _rect = Fit(MgScreen::SafeArea(), MgScreen::Width(), MgScreen::Height(), MgScreen::CanvasWidth,
                MgScreen::CanvasHeight());
    if (IsAttached())
        Node().SetLocalPosition(
            {_rect.x + _rect.width * 0.5f, _rect.y + _rect.height * 0.5f, 0.0f});
    return _rect;
}
