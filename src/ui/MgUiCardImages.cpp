/*
 * Pairs images with card indexes position by position.
 */
#include "ui/MgUiCardImages.h"

#include <algorithm>

#include "platform/MgImage.h"

void MgUiShowCardFaces(const std::vector<MgImage*>& images, const MgUiSprites& sprites,
                       std::span<const int> indexes) {
    if (!sprites) return;
    // The shorter list sets the limit: three images and four indexes show three faces.
    const std::size_t n = std::min(images.size(), indexes.size());
    for (std::size_t k = 0; k < n; ++k)
        if (images[k] != nullptr) images[k]->SetTexture(sprites(indexes[k]));
}
