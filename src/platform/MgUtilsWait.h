#pragma once

#include "platform/MgSequence.h"

// The cached wait objects of the timed sequences, one of the views' shared helpers (the list and
// number helpers of MgUtils are in core/MgUtils.h, the ancestor search in platform/MgUtilsNode.h).
namespace MgUtils {

// The wait object for exactly this many seconds (compared exactly), created and cached on first
// use and kept for the whole run. Every wait of a number of seconds goes through here.
const MgWaitForSeconds& WaitForSeconds(float seconds);
// The shared object that waits until the end of the frame.
const MgWaitForEndOfFrame& WaitForEndOfFrame();
// The shared object that waits for the next frame. The game has no fixed time step apart from
// its frames, so waiting for the next fixed step is waiting for the next frame.
const MgWaitForNextFrame& WaitForNextFrame();
const MgWaitForNextFrame& WaitForFixedUpdate();
// How many distinct durations the cache holds.
std::size_t WaitCacheSize();

}  // namespace MgUtils
