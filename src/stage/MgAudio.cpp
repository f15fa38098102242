/*
 * Plays sounds by finding a clip, choosing a source and starting the one on the other. Clips come
 * from bank on first request and stay cached here, while voice lookups first drop the cache if the
 * spoken language has changed. Effects and voices each advance their own round-robin index, and
 * the voice index is shared by PlayVoice and PlaySuddaPaytable. OnCreate reads the saved settings
 * through MgGameManager, so its store must be there first; otherwise full volume and the Korean
 * caller remain.
 */
#include "stage/MgAudio.h"

#include "stage/MgGameManager.h"

#include "core/MgKeyValueStore.h"
#include "core/MgViewRandom.h"
#include "platform/MgAudioClip.h"
#include "platform/MgAudioSource.h"
#include "platform/MgCatalogue.h"
#include "progress/MgOption.h"
#include "stage/MgSoundClips.h"

namespace {

bool sfxOn() {
    return MgOption::Instance->Sfx;
}
bool voiceOn() {
    return MgOption::Instance->Voice;
}

}  // namespace

void MgAudio::OnCreate() {
    Instance = this;
    if (MgGameManager::Instance != nullptr && MgGameManager::Instance->Store() != nullptr) {
        MgKeyValueStore& store = *MgGameManager::Instance->Store();
        SetVolumes(MgSoundVolumes::Load(store));
        _englishVoiceChosen = store.GetString(VoiceLanguageKey) == "en";
    }
}

void MgAudio::ChooseEnglishVoice(bool english) {
    _englishVoiceChosen = english;
    if (MgGameManager::Instance != nullptr && MgGameManager::Instance->Store() != nullptr)
        MgGameManager::Instance->Store()->SetString(VoiceLanguageKey, english ? "en" : "ko");
}

bool MgAudio::SpeaksEnglish() const {
    return _englishVoiceChosen && MgCatalogue::Current() == MgCatalogue::Languages::English;
}

// Sets the volumes in memory only; writing them to the store is left to the caller. A step of 75
// reaches the sources as 0.75.
void MgAudio::SetVolumes(const MgSoundVolumes& volumes) {
    _volumes = volumes;
    // What plays now takes the new volume at once.
    for (MgAudioSource* source : fxSources)
        if (source != nullptr) source->SetVolume(static_cast<float>(volumes.fx) / 100.0f);
    for (MgAudioSource* source : voiceSources)
        if (source != nullptr) source->SetVolume(static_cast<float>(volumes.voice) / 100.0f);
}

void MgAudio::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

const std::shared_ptr<MgAudioClip>& MgAudio::_clip(Types type) {
    static const std::shared_ptr<MgAudioClip> none;
    const int t = static_cast<int>(type);
    // Valid identifiers run from 1 to NumTypes - 1, so both None and Max get the shared empty
    // pointer, which is static because a reference to it is returned.
    if (t <= 0 || t >= NumTypes) return none;
    // The flag is separate from the clip so that an empty answer is remembered too. Without a bank
    // it stays false, and a later call tries again.
    if (!_listFetched[t] && bank != nullptr) {
        _list[t] = bank->Effect(t);
        _listFetched[t] = true;
    }
    return _list[t];
}

const std::vector<std::shared_ptr<MgAudioClip>>& MgAudio::_variants(VoiceTypes type) {
    static const std::vector<std::shared_ptr<MgAudioClip>> none;
    const int v = static_cast<int>(type);
    if (v <= 0 || v >= NumVoiceTypes) return none;
    _forgetOtherLanguage();
    if (!_listVoiceFetched[v] && bank != nullptr) {
        _listVoice[v] = bank->Voices(v, _fetchedEnglish);
        _listVoiceFetched[v] = true;
    }
    return _listVoice[v];
}

void MgAudio::_forgetOtherLanguage() {
    // The game's language can change without a call to this class, so the comparison is made at
    // each voice lookup and not only when the caller is chosen.
    if (SpeaksEnglish() == _fetchedEnglish) return;
    _fetchedEnglish = SpeaksEnglish();
    // Flags and lists are cleared together: a flag left true would pass off the emptied list as
    // already fetched.
    _listVoiceFetched = {};
    _listVoice = {};
    _suddaPaytables = {};
}

void MgAudio::_play(MgAudioSource& source, const std::shared_ptr<MgAudioClip>& clip, int percent) {
    source.SetVolume(static_cast<float>(percent) / 100.0f);
    source.SetClip(clip);
    source.Stop();
    source.Play();
}

void MgAudio::PlayFx(Types type) {
    if (!sfxOn() || fxSources.empty()) return;
    const auto& clip = _clip(type);
    if (!clip) return;
    if (MgAudioSource* source = fxSources[static_cast<std::size_t>(_fxIndex)])
        _play(*source, clip, _volumes.fx);
    _fxIndex = (_fxIndex + 1) % static_cast<int>(fxSources.size());
}

void MgAudio::PlayLogo(Types type) {
    const auto& clip = _clip(type);
    if (logoSource == nullptr || !clip) return;
    _play(*logoSource, clip);
}

MgAudioSource* MgAudio::_nextVoiceSource() {
    // Callers check that the pool is not empty, since the modulo below would divide by zero. Three
    // sources are used as 0, 1, 2, 0.
    MgAudioSource* source = voiceSources[static_cast<std::size_t>(_voiceIndex)];
    _voiceIndex = (_voiceIndex + 1) % static_cast<int>(voiceSources.size());
    return source;
}

void MgAudio::PlayVoice(VoiceTypes type) {
    if (type == VoiceTypes::None || !voiceOn() || voiceSources.empty()) return;
    const auto& variants = _variants(type);
    if (variants.empty()) return;
    const int pick = MgViewRandom::Range(0, static_cast<int>(variants.size()));
    MgAudioSource* source = _nextVoiceSource();
    if (source != nullptr && variants[static_cast<std::size_t>(pick)])
        _play(*source, variants[static_cast<std::size_t>(pick)], _volumes.voice);
}

float MgAudio::PlaySuddaPaytable(int index) {
    if (!voiceOn() || voiceSources.empty() || index < 0 || index >= NumHandNames) return 0.0f;
    _forgetOtherLanguage();
    auto& clip = _suddaPaytables[static_cast<std::size_t>(index)];
    // The index counts from 0 and the bank's hand values from 1, so index 0 asks for hand 1 and
    // index 32 for hand 33.
    if (!clip && bank != nullptr) clip = bank->Hand(index + 1, _fetchedEnglish);
    if (!clip) return 0.0f;
    MgAudioSource* source = _nextVoiceSource();
    if (source == nullptr) return 0.0f;
    _play(*source, clip, _volumes.voice);
    return source->Clip() ? source->Clip()->Length() : 0.0f;
}
