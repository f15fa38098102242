#pragma once

#include "platform/MgSequence.h"

class MgNode;

// How long an overlay takes to fade out, and how long after the fade starts it is hidden.
inline constexpr float MgUiOverlayFadeSeconds = 0.1f;
inline constexpr float MgUiOverlayHideSeconds = 0.2f;

// The fade-out of a banner: after `duration`, its opacity goes to 0 and it is hidden.
MgSequence MgUiOverlayFadeOut(MgNode* overlay, float duration);

// Shows a banner at full opacity and plays its default clip, ending what its last showing left
// running.
void MgUiOverlayShow(MgNode& overlay);
