#pragma once

#include <string>

#include "scene/MgPcm.h"

// The spoken lines of the table, in Korean or in English: every MgAudio.VoiceTypes line in a few
// variants (pitch and speed), and the names of the sub-game hands (MgConst.SuddaPaytableTypes).
// Where speech is unavailable every clip is empty and Available() says so.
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

    // The English words of a VoiceTypes line, for the English voice ("Stop", "Three Go").
    static const char* LineEnglish(int voiceType);

    // Variant 0..NumVariants-1 of a voice line, spoken now (callers cache), by the Korean
    // caller or the English one. The English caller says a duel hand as the English table
    // writes it (the catalogue's words).
    static MgPcm Voice(int voiceType, int variant, bool english = false);
    static MgPcm Hand(int paytableType, bool english = false);
    // Any text in the voice of the table: Korean, or English.
    static MgPcm Speak(const std::string& utf8, int variant = 0, bool english = false);
};
