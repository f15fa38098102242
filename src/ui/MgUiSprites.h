#pragma once

#include <functional>
#include <memory>

#include "platform/MgTexture.h"

// The card faces a dialog shows, by card index: wired once by the scene.
using MgUiSprites = std::function<std::shared_ptr<MgTexture>(int index)>;
