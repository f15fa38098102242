/*
 * Builds the version label, such as v1.2.3 from 1, 2 and 3, and writes it at start.
 */
#include "table/MgUiVersion.h"

#include "platform/MgText.h"
#include "table/MgVersion.h"

std::string MgUiVersion::Label() {
    return "v" + std::to_string(MgVersion::Major) + "." + std::to_string(MgVersion::Minor) + "." +
           std::to_string(MgVersion::Release);
}

void MgUiVersion::OnStart() {
    if (target != nullptr) target->SetText(Label());
}
