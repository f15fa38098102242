#pragma once

#include <span>
#include <vector>

#include "ui/MgUiSprites.h"

class MgImage;

// Shows the faces of `indexes`, in order, on the first images of `images`; images beyond the
// list are left as they are, indexes beyond the images are not shown.
void MgUiShowCardFaces(const std::vector<MgImage*>& images, const MgUiSprites& sprites,
                       std::span<const int> indexes);
