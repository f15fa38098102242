#pragma once

#include "scene/MgPcm.h"

// The table's sound effects, synthesized: card slaps on the blanket, flights, chimes, jingles,
// fanfares and the logos of the big game and the sub-game. `type` is a value of MgAudio.Types
// (1 CardHit0 .. 33 SubGame); None, Max and unknown values give an empty clip.
class MgSoundSynth {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int NumTypes = 34;

    static MgPcm Effect(int type);
    // The identifier's name as MgAudio.Types spells it ("CardHit0"); "" outside 1..33.
    static const char* Name(int type);
};
