#pragma once

#include <string>

#include "scene/MgPcm.h"

// The spoken lines of the table in Korean: every MgAudio.VoiceTypes line in a few variants
// (pitch and speed), and the names of the sub-game hands (MgConst.SuddaPaytableTypes). Where
// speech is unavailable every clip is empty and Available() says so.
class MgVoiceBank {
public:
    static constexpr int NumVoiceTypes = 25;  // VoiceTypes values 0..24 (Max = 25)
    static constexpr int NumHandNames = 34;   // SuddaPaytableTypes values 0..33
    static constexpr int NumVariants = 3;

    static bool Available();

    // The words of a VoiceTypes line ("스톱", "쓰리고"); "" for None and unknown values.
    static const char* Line(int voiceType);
    // The identifier's name as MgAudio.VoiceTypes spells it ("PaytableGodori").
    static const char* Name(int voiceType);
    // The name of a sub-game hand by its SuddaPaytableTypes value ("삼팔광땡"); "" for 0.
    static const char* HandName(int paytableType);

    // Variant 0..NumVariants-1 of a voice line, spoken now (callers cache).
    static MgPcm Voice(int voiceType, int variant);
    static MgPcm Hand(int paytableType);
    // Any Korean text in the voice of the table.
    static MgPcm Speak(const std::string& utf8, int variant = 0);
};
