#include "stage/SafeArea.h"

#include "platform/MgLayout.h"
#include "platform/MgNode.h"
#include "platform/MgScreen.h"

MgRect SafeArea::Fit(const MgRect& safe, int screenWidth, int screenHeight, float canvasWidth,
                     float canvasHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return {0.0f, 0.0f, canvasWidth, canvasHeight};
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    // The anchors are fractions of the parent; the canvas is the parent.
    const float minX = safe.x / w, minY = safe.y / h;
    const float maxX = (safe.x + safe.width) / w, maxY = (safe.y + safe.height) / h;
    return {minX * canvasWidth, minY * canvasHeight, (maxX - minX) * canvasWidth,
            (maxY - minY) * canvasHeight};
}

MgRect SafeArea::Apply() {
    const float cw = MgScreen::CanvasWidth(), ch = MgScreen::CanvasHeight();
    _rect = Fit(MgScreen::SafeArea(), MgScreen::Width(), MgScreen::Height(), cw, ch);
    // Anchored in the parent (the canvas), so the rectangle follows a later change of the safe
    // area; the origin is the rectangle's centre.
    if (IsAttached())
        Node().SetLayout({{_rect.x / cw, _rect.y / ch},
                          {(_rect.x + _rect.width) / cw, (_rect.y + _rect.height) / ch},
                          {0.0f, 0.0f},
                          {0.5f, 0.5f},
                          {0.0f, 0.0f}});
    return _rect;
}
