#pragma once

#include "platform/MgNode.h"

// The ancestor search of the views' shared helpers, beside the nodes it walks. (The list and
// number helpers of MgUtils are in core/MgUtils.h, the waits in platform/MgUtilsWait.h.)
namespace MgUtils {

// The first part of type T on the node itself or, failing that, on its nearest ancestor that
// has one; nullptr when the node is null or no ancestor has one.
template <typename T>
T* FindInParents(const MgNode* node) {
    for (; node != nullptr; node = node->Parent())
        if (T* part = node->GetPart<T>()) return part;
    return nullptr;
}

}  // namespace MgUtils
