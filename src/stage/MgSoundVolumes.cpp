/*
 * Turns the two volumes into one line of text for the store and back, and steps a volume for the
 * menu. Load passes the stored text through Decode, which accepts just what Encode writes for
 * valid steps.
 */
#include "stage/MgSoundVolumes.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "core/MgKeyValueStore.h"

namespace {

bool isStep(int percent) {
    return std::find(std::begin(MgSoundVolumes::Steps), std::end(MgSoundVolumes::Steps), percent) !=
           std::end(MgSoundVolumes::Steps);
}

}  // namespace

std::string MgSoundVolumes::Encode() const {
    return std::to_string(fx) + ' ' + std::to_string(voice);
}

MgSoundVolumes MgSoundVolumes::Decode(std::string_view text) {
    MgSoundVolumes volumes;
    int fx = 0, voice = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, fx);
    if (ec != std::errc() || at == end || *at != ' ') return volumes;
    auto [last, ec2] = std::from_chars(at + 1, end, voice);
    // Both numbers are checked before either is assigned, so a bad half never leaves a mixed
    // result: "75 50" gives 75 and 50, but "75 60" or "75 50x" gives 100 and 100.
    if (ec2 != std::errc() || last != end || !isStep(fx) || !isStep(voice)) return volumes;
    volumes.fx = fx;
    volumes.voice = voice;
    return volumes;
}

MgSoundVolumes MgSoundVolumes::Load(MgKeyValueStore& store) {
    return Decode(store.GetString(Key));
}

bool MgSoundVolumes::Save(MgKeyValueStore& store) const {
    return store.SetString(Key, Encode());
}

int MgSoundVolumes::Next(int percent) {
    const auto* at = std::find(std::begin(Steps), std::end(Steps), percent);
    if (at == std::end(Steps) || at + 1 == std::end(Steps)) return Steps[0];
    return *(at + 1);
}
