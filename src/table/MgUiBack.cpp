/*
 * Sizes the bands once, at start, from the scene root's height, or from the screen's canvas height
 * when no scene exists, skipping null entries.
 */
#include "table/MgUiBack.h"

#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgScene.h"
#include "platform/MgScreen.h"

void MgUiBack::OnStart() {
    // The root canvas is the scene root.
    const float height = MgScene::Instance() != nullptr ? MgScene::Instance()->Root().Rect().height
                                                        : MgScreen::CanvasHeight();
    for (MgImage* back : backs)
        if (back != nullptr) back->SetSize(back->Width(), height * 0.5f);
}
