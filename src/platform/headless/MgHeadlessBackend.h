#pragma once

#include <cstdint>
#include <functional>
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
    // The game's own headless runs play for as long as they are asked and nobody reads the
    // list, so they keep none.
    void KeepPlayedSounds(bool keep) {
        _keepPlayed = keep;
        if (!keep) _played.clear();
    }

    // The virtual clock waits for nobody; the runtime's asking is counted (tests read how long
    // a still frame would let a real clock sleep).
    void WaitForInput(double seconds) override {
        ++_inputWaits;
        _lastInputWait = seconds;
    }
    std::uint64_t InputWaitCount() const { return _inputWaits; }
    double LastInputWait() const { return _lastInputWait; }
    double NextFrameDelta(double secondsToNextWakeUp) override;
    MgScreenInfo Screen() const override { return _screen; }
    void PollInput(std::vector<MgInputEvent>& events) override;
    void Render(const MgDrawList& list) override;
    // Frames rendered so far.
    std::uint64_t RenderCount() const { return _renderCount; }
    void Present() override {}
    // As a hidden or minimised window (false) draws nothing; shown again it is redrawn.
    void SetShowing(bool showing);
    bool Showing() const override { return _showing; }
    bool TakeRedrawRequest() override;
    bool Screenshot(const std::string& pngPath) override;
    void SetDrawOnDemand(std::function<void()> draw) override { _drawOnDemand = std::move(draw); }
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
    std::function<void()> _drawOnDemand;
    std::uint64_t _renderCount = 0;
    std::uint64_t _inputWaits = 0;
    double _lastInputWait = 0.0;
    bool _showing = true;
    bool _redrawRequested = false;
    std::vector<PlayedSound> _played;
    bool _keepPlayed = true;
    std::unique_ptr<Fonts> _fonts;
};
