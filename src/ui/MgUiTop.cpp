/*
 * The button only opens the menu, while the menu key toggles it.
 */
#include "ui/MgUiTop.h"

#include "platform/MgKeys.h"
#include "ui/MgUiMenu.h"

void MgUiTop::OnClickMenu() {
    if (MgUiMenu::Instance != nullptr && !MgUiMenu::Instance->IsOpened())
        MgUiMenu::Instance->Open();
}

void MgUiTop::OnUpdate() {
    MgUiMenu* menu = MgUiMenu::Instance;
    if (menu == nullptr || !MgKeys::WentDown(MgKeyTypes::Menu)) return;
    if (menu->IsOpened()) {
        // With another dialog in front, the key leaves the open menu as it is.
        if (MgUiDialogBase::FrontMost() == menu) menu->OnClickClose();
        return;
    }
    if (MgUiDialogBase::FrontMost() == nullptr) menu->Open();
}
