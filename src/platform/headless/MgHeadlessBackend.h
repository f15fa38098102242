#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/MgBackend.h"

// The backend without a window, for tests, benchmarks and machines without a display. Its clock
// is virtual: each frame is one step of 1/60 s, or, in jump mode, as long as it takes to reach
// the next timed wake-up. Texts are measured with the game's own font where it is installed.
// Nothing is painted per frame; a screenshot paints the last frame in software.
class MgHeadlessBackend : public MgBackend {
public:
    enum class ClockTypes { Step, Jump };

    explicit MgHeadlessBackend(int width = 540, int height = 960);
    ~MgHeadlessBackend() override;

    void SetClock(ClockTypes clock) { _clock = clock; }
    void SetStep(double seconds) { _step = seconds; }
    // Input the next PollInput hands over.
    void Queue(const MgInputEvent& event) { _queued.push_back(event); }
    void SetScreen(const MgScreenInfo& screen) { _screen = screen; }

    // Sounds started so far, oldest first (tests read which clips played).
    struct PlayedSound {
        std::uint32_t sourceId;
        std::string clip;
        float volume;
        bool oneShot;
    };
    const std::vector<PlayedSound>& PlayedSounds() const { return _played; }
    void ClearPlayedSounds() { _played.clear(); }

    double NextFrameDelta(double secondsToNextWakeUp) override;
    MgScreenInfo Screen() const override { return _screen; }
    void PollInput(std::vector<MgInputEvent>& events) override;
    void Render(const MgDrawList& list) override;
    void Present() override {}
    bool Screenshot(const std::string& pngPath) override;
    // The last rendered frame painted in software: straight-alpha RGBA8, rows from the top,
    // Screen().width by Screen().height pixels.
    std::vector<uint8_t> Paint() const;
    MgTextMetrics MeasureText(std::string_view utf8, const MgFont& font, float size) override;
    void PlayAudio(const MgAudioPlay& play) override;

private:
    struct Fonts;

    ClockTypes _clock = ClockTypes::Step;
    double _step = 1.0 / 60.0;
    MgScreenInfo _screen;
    std::vector<MgInputEvent> _queued;
    const MgDrawList* _lastFrame = nullptr;
    std::vector<PlayedSound> _played;
    std::unique_ptr<Fonts> _fonts;
};
