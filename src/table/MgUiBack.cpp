#include "table/MgUiBack.h"

#include "platform/MgImage.h"
#include "platform/MgScreen.h"

void MgUiBack::OnStart() {
    // The root canvas is the scene root, as tall as the canvas.
    const float height = MgScreen::CanvasHeight();
    for (MgImage* back : backs)
        if (back != nullptr) back->SetSize(back->Width(), height * 0.5f);
}
