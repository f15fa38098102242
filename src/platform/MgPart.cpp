/*
 * Defaults for parts that don't override them: drawing nothing, not being cloned.
 */
#include "platform/MgPart.h"

void MgPart::AppendDraw(MgDrawList&, const MgAffine&, float) const {}

std::unique_ptr<MgPart> MgPart::Clone(const MgCloneMap&) const {
    return nullptr;
}
