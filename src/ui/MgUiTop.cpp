/*
 * Opens the menu on a click, unless there is none or it is already open.
 */
#include "ui/MgUiTop.h"

#include "ui/MgUiMenu.h"

void MgUiTop::OnClickMenu() {
    if (MgUiMenu::Instance != nullptr && !MgUiMenu::Instance->IsOpened())
        MgUiMenu::Instance->Open();
}
