#pragma once

#include <string>
#include <string_view>

class MgKeyValueStore;

// How loud the effects and the voices play, in percent, kept in the store under their own key
// (the options record keeps only whether each plays at all). A click on a volume steps it down
// through Steps and from the quietest back to the loudest.
struct MgSoundVolumes {
    static constexpr std::string_view Key = "SoundVolumes";
    static constexpr int Steps[] = {100, 75, 50, 25};

    int fx = 100;
    int voice = 100;

    // "fx voice", two of the steps; anything else reads as full volume.
    std::string Encode() const;
    static MgSoundVolumes Decode(std::string_view text);
    static MgSoundVolumes Load(MgKeyValueStore& store);
    bool Save(MgKeyValueStore& store) const;
    // The step after `percent` (the loudest after the quietest or a value that is no step).
    static int Next(int percent);
};
