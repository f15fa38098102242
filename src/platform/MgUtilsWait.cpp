#include "platform/MgUtilsWait.h"

#include <memory>
#include <unordered_map>

namespace {

// Built at static initialisation, as the views expect of the shared wait objects.
const MgWaitForEndOfFrame endOfFrame;
const MgWaitForNextFrame nextFrame;

std::unordered_map<float, std::unique_ptr<MgWaitForSeconds>>& timeIntervals() {
    static std::unordered_map<float, std::unique_ptr<MgWaitForSeconds>> cache;
    return cache;
}

}  // namespace

const MgWaitForSeconds& MgUtils::WaitForSeconds(float seconds) {
    if (seconds != seconds) seconds = 0.0f;  // NaN would add an entry per call
    auto& cache = timeIntervals();
    auto it = cache.find(seconds);
    if (it == cache.end())
        it = cache.emplace(seconds, std::make_unique<MgWaitForSeconds>(seconds)).first;
    return *it->second;
}

const MgWaitForEndOfFrame& MgUtils::WaitForEndOfFrame() {
    return endOfFrame;
}

const MgWaitForNextFrame& MgUtils::WaitForNextFrame() {
    return nextFrame;
}

const MgWaitForNextFrame& MgUtils::WaitForFixedUpdate() {
    return nextFrame;
}

std::size_t MgUtils::WaitCacheSize() {
    return timeIntervals().size();
}
