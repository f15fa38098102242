#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/MgView.h"
#include "stage/MgSoundVolumes.h"

class MgAudioClip;
class MgAudioSource;
class MgSoundClips;

// The one sound player of the table: effects and voice lines each rotate over a small pool of
// sources, so that sounds started in quick succession overlap instead of cutting each other off;
// the logo channel, for the openings of a big game and of the duel, ignores the sound options.
// The clips come from the scene's clips, each fetched the first time it is asked for.
class MgAudio : public MgView {
public:
    enum class Types {
        None = 0,
        CardHit0 = 1,
        CardHit1 = 2,
        CardNoHit0 = 3,
        CardNoHit1 = 4,
        CardMove = 5,
        Question = 6,
        Notification = 7,
        Click = 8,
        Wave = 9,
        Win = 10,
        Lose = 11,
        Whistle = 12,
        Go0 = 13,
        Go1 = 14,
        Go2 = 15,
        Go3 = 16,
        Go4 = 17,
        Go5 = 18,
        Go6 = 19,
        Go7 = 20,
        Go8 = 21,
        Go9 = 22,
        Paytable = 23,
        Bomb = 24,
        Bbuck = 25,
        Jjock = 26,
        GetBbuck = 27,
        Ddadak = 28,
        Sseul = 29,
        LevelUp = 30,
        MyTurn = 31,
        Jackpot = 32,
        SubGame = 33,
        Max = 34,
    };

    enum class VoiceTypes {
        None = 0,
        SubGameNewGame = 1,
        Go0 = 2,
        Go1 = 3,
        Go2 = 4,
        Go3 = 5,
        Go4 = 6,
        Go5 = 7,
        Go6 = 8,
        Go7 = 9,
        Go8 = 10,
        PaytableBi3Gwang = 11,
        Paytable3Gwang = 12,
        Paytable4Gwang = 13,
        Paytable5Gwang = 14,
        PaytableChungdan = 15,
        PaytableHongdan = 16,
        PaytableChodan = 17,
        PaytableGodori = 18,
        Bbuck = 19,
        Bomb = 20,
        Ddadak = 21,
        Jjock = 22,
        Sseul = 23,
        Wave = 24,
        Max = 25,
    };

    static inline MgAudio* Instance = nullptr;

    // Scene values: the pools (at least one source each) and where the clips come from.
    std::vector<MgAudioSource*> fxSources;
    std::vector<MgAudioSource*> voiceSources;
    MgAudioSource* logoSource = nullptr;
    MgSoundClips* bank = nullptr;

    // Plays an effect unless effects are off; an identifier outside the table plays nothing.
    void PlayFx(Types type);
    // Plays an effect on the logo channel, whatever the options.
    void PlayLogo(Types type);
    // Plays one variant of a voice line, picked at random, unless voices are off.
    void PlayVoice(VoiceTypes type);
    // Speaks the name of a duel hand (by its hand type value - 1) and returns its length in
    // seconds; 0, and nothing played, when voices are off or the index names no hand.
    float PlaySuddaPaytable(int index);

    // The effect channel the next effect goes to.
    int FxIndex() const { return _fxIndex; }

    // How loud the effects and the voices play (the logo channel plays at full volume); read
    // from the store when the view is created, kept there by the menu.
    const MgSoundVolumes& Volumes() const { return _volumes; }
    void SetVolumes(const MgSoundVolumes& volumes);

    // The voice lines are the Korean caller's unless the player, playing in English, chose the
    // English caller; the choice is kept under its own key of the store ("en" or "ko").
    static constexpr std::string_view VoiceLanguageKey = "VoiceLanguage";
    bool EnglishVoiceChosen() const { return _englishVoiceChosen; }
    void ChooseEnglishVoice(bool english);
    // Whether the lines are said in English now: chosen, and the game reads in English.
    bool SpeaksEnglish() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static constexpr int NumTypes = static_cast<int>(Types::Max);
    static constexpr int NumVoiceTypes = static_cast<int>(VoiceTypes::Max);
    static constexpr int NumHandNames = 33;

    const std::shared_ptr<MgAudioClip>& _clip(Types type);
    const std::vector<std::shared_ptr<MgAudioClip>>& _variants(VoiceTypes type);
    MgAudioSource* _nextVoiceSource();
    // Drops the voice clips fetched in the other language than the one spoken now.
    void _forgetOtherLanguage();
    static void _play(MgAudioSource& source, const std::shared_ptr<MgAudioClip>& clip,
                      int percent = 100);

    std::array<std::shared_ptr<MgAudioClip>, NumTypes> _list{};
    std::array<bool, NumTypes> _listFetched{};
    std::array<std::vector<std::shared_ptr<MgAudioClip>>, NumVoiceTypes> _listVoice{};
    std::array<bool, NumVoiceTypes> _listVoiceFetched{};
    std::array<std::shared_ptr<MgAudioClip>, NumHandNames> _suddaPaytables{};
    int _fxIndex = 0;
    int _voiceIndex = 0;
    MgSoundVolumes _volumes;
    bool _englishVoiceChosen = false;
    // The language of the voice clips fetched so far.
    bool _fetchedEnglish = false;
};
