/*
 * Turns a voice type or a sub-game hand number into words, has the shared synthesizer speak them
 * and cleans up the clip. The two tables are indexed directly by those numbers, and a number
 * outside them yields an empty string, which ends as an empty clip before any speech is asked for.
 * Nothing is kept between calls, so each call synthesizes anew.
 */
#include "scene/MgVoiceBank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/MgCatalogue.h"
#include "platform/MgSpeech.h"

namespace {
struct LineText {
    const char* name;
    const char* words;
    // What the English caller says: the game's terms as English-speaking players say them.
    const char* english;
};

// The row's position is the voice type, so rows must keep the enum's order: Go0 stands at 2, and
// Go3 therefore at 5.
constexpr std::array<LineText, MgVoiceBank::NumVoiceTypes> Lines = {{
    {"None", "", ""},
    {"SubGameNewGame", "자, 승부다", "Let's duel"},
    {"Go0", "스톱", "Stop"},
    {"Go1", "원고", "One Go"},
    {"Go2", "투고", "Two Go"},
    {"Go3", "쓰리고", "Three Go"},
    {"Go4", "포고", "Four Go"},
    {"Go5", "파이브고", "Five Go"},
    {"Go6", "식스고", "Six Go"},
    {"Go7", "세븐고", "Seven Go"},
    {"Go8", "에잇고", "Eight Go"},
    {"PaytableBi3Gwang", "비삼광", "Rain three Gwang"},
    {"Paytable3Gwang", "삼광", "Three Gwang"},
    {"Paytable4Gwang", "사광", "Four Gwang"},
    {"Paytable5Gwang", "오광", "Five Gwang"},
    {"PaytableChungdan", "청단", "Cheongdan"},
    {"PaytableHongdan", "홍단", "Hongdan"},
    {"PaytableChodan", "초단", "Chodan"},
    {"PaytableGodori", "고도리", "Godori"},
    {"Bbuck", "뻑", "Bbuck"},
    {"Bomb", "폭탄", "Bomb"},
    {"Ddadak", "따닥", "Ddadak"},
    {"Jjock", "쪽", "Jjock"},
    {"Sseul", "싹쓸이", "Sweep"},
    {"Wave", "흔들기", "Shake"},
}};

// The sub-game hand names, as the sub-game's rules spell them.
constexpr std::array<const char*, MgVoiceBank::NumHandNames> Hands = {
    "",       "삼팔광땡", "일팔광땡", "일삼광땡", "장땡",         "구땡", "팔땡",
    "칠땡",   "육땡",     "오땡",     "사땡",     "삼땡",         "이땡", "삥땡",
    "알리",   "독사",     "구삥",     "장삥",     "장사",         "세륙", "갑오(아홉끗)",
    "여덟끗", "일곱끗",   "여섯끗",   "다섯끗",   "네끗",         "세끗", "두끗",
    "한끗",   "망통",     "암행어사", "땡잡이",   "멍텅구리구사", "구사"};

// The table's caller: a lively voice, and two more takes a little higher and faster, lower and
// slower, so repeated calls do not sound canned.
constexpr std::array<MgSpeechVoice, MgVoiceBank::NumVariants> Variants = {{
    {55, 60, 165},
    {68, 70, 190},
    {42, 50, 150},
}};

// The synthesizer pads its speech with silence; trimmed and levelled, lines land on the beat.
MgPcm toPcm(const MgSpeechClip& clip) {
    // The rate is set before any early return, so even an empty result carries a positive one.
    MgPcm pcm;
    pcm.sampleRate = clip.sampleRate > 0 ? clip.sampleRate : 22050;
    if (clip.samples.empty()) return pcm;
    const int16_t threshold = 300;
    auto loud = [&](int16_t s) { return std::abs(static_cast<int>(s)) > threshold; };
    auto first = std::find_if(clip.samples.begin(), clip.samples.end(), loud);
    // The reverse search's base() points one past the last loud sample, which makes first and last
    // a half-open range. In a clip with no loud sample first is the end and last the beginning, so
    // the test below returns no samples.
    auto last = std::find_if(clip.samples.rbegin(), clip.samples.rend(), loud).base();
    if (first >= last) return pcm;
    // A hundredth of a second is kept on each side, 220 samples at 22050 Hz, so quiet onsets and
    // endings under the threshold are not cut off.
    const auto pad = static_cast<std::ptrdiff_t>(pcm.sampleRate / 100);
    first = std::max(clip.samples.begin(), first - pad);
    last = std::min(clip.samples.end(), last + pad);
    pcm.samples.reserve(static_cast<size_t>(last - first));
    for (auto it = first; it != last; ++it)
        pcm.samples.push_back(*it / 32768.0f);
    // Scales the loudest sample to 0.9, so variants and lines come out at the same peak; the zero
    // check avoids a division by zero.
    const float peak = pcm.Peak();
    if (peak > 0.0f)
        for (float& s : pcm.samples)
            s *= 0.9f / peak;
    // Ramps of a two-hundredth of a second, 110 samples at 22050 Hz, bring both ends to zero so
    // the cut does not click. The limit of half the clip keeps the two ramps from overlapping.
    const size_t fade = std::min<size_t>(pcm.samples.size() / 2, pcm.sampleRate / 200);
    for (size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / fade;
        pcm.samples[i] *= g;
        pcm.samples[pcm.samples.size() - 1 - i] *= g;
    }
    return pcm;
}
}  // namespace

bool MgVoiceBank::Available() {
    return MgSpeech::Shared().Available();
}

const char* MgVoiceBank::Line(int voiceType) {
    if (voiceType <= 0 || voiceType >= NumVoiceTypes) return "";
    return Lines[static_cast<size_t>(voiceType)].words;
}

const char* MgVoiceBank::Name(int voiceType) {
    if (voiceType <= 0 || voiceType >= NumVoiceTypes) return "";
    return Lines[static_cast<size_t>(voiceType)].name;
}

const char* MgVoiceBank::HandName(int paytableType) {
    if (paytableType <= 0 || paytableType >= NumHandNames) return "";
    return Hands[static_cast<size_t>(paytableType)];
}

const char* MgVoiceBank::LineEnglish(int voiceType) {
    if (voiceType <= 0 || voiceType >= NumVoiceTypes) return "";
    return Lines[static_cast<size_t>(voiceType)].english;
}

MgPcm MgVoiceBank::Speak(const std::string& utf8, int variant, bool english) {
    // An out-of-range variant takes the nearest one, 7 becoming 2. The voice is a copy, so setting
    // its language leaves the table as it is.
    MgSpeechVoice voice = Variants[static_cast<size_t>(std::clamp(variant, 0, NumVariants - 1))];
    voice.language = english ? "en" : "ko";
    return toPcm(MgSpeech::Shared().Speak(utf8, voice));
}

MgPcm MgVoiceBank::Voice(int voiceType, int variant, bool english) {
    const std::string words = english ? LineEnglish(voiceType) : Line(voiceType);
    if (words.empty()) return MgPcm{};
    return Speak(words, variant, english);
}

MgPcm MgVoiceBank::Hand(int paytableType, bool english) {
    // The name as the table writes it; a parenthesis ("갑오(아홉끗)", "Gabo (9)") is a gloss
    // for the eye, only the name is spoken.
    std::string words = HandName(paytableType);
    // The catalogue is looked up with the whole Korean name, parenthesis included, so this must
    // come before the cut.
    if (english && !words.empty()) words = std::string(MgCatalogue::Lookup(words));
    if (const auto paren = words.find('('); paren != std::string::npos) words.resize(paren);
    // Cutting "Gabo (9)" at the parenthesis leaves a trailing space, dropped here.
    while (!words.empty() && words.back() == ' ')
        words.pop_back();
    if (words.empty()) return MgPcm{};
    return Speak(words, 0, english);
}
