#pragma once

#include <memory>

#include "platform/MgView.h"

class MgAudioSource;
class MgCardTextures;
class MgNode;
class MgSoundBank;

// The deck and the sounds for review: every card face and the back in a grid, and below it one
// label per effect, voice line and sub-game hand name; clicking a label plays it.
class MgGallery : public MgView {
public:
    MgGallery();
    ~MgGallery() override;

    // Builds the gallery under `parent` (normally the scene's root) and returns its view.
    static MgGallery& Build(MgNode& parent);

    // Plays a label's sound: effects by MgAudio.Types value, voices by VoiceTypes value (the
    // variants in turn), hand names by SuddaPaytableTypes value.
    enum class SoundKinds { Effect, Voice, Hand };
    void Play(SoundKinds kind, int value);

    static constexpr float CardScale = 0.8f;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void _layoutCards();
    void _layoutLabels();

    std::unique_ptr<MgCardTextures> _textures;
    std::unique_ptr<MgSoundBank> _sounds;
    MgAudioSource* _source = nullptr;
    int _voiceTurn = 0;
};
