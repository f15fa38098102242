/*
 * Formats the three version constants into a label and puts it in the target text at start.
 */
#include "stage/MgUiVersion.h"

#include "core/MgUtils.h"
#include "platform/MgText.h"
#include "stage/MgVersion.h"

std::string MgUiVersion::Label() {
    return MgUtils::Format("v{0}.{1}.{2}", MgVersion::Major, MgVersion::Minor, MgVersion::Release);
}

void MgUiVersion::OnStart() {
    if (target != nullptr) target->SetText(Label());
}
