#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/MgAffine.h"
#include "platform/MgBackend.h"
#include "platform/sdl/MgSdlAudioDevice.h"
#include "platform/sdl/MgSdlCanvasFit.h"
#include "platform/sdl/MgSdlFontCache.h"
#include "platform/sdl/MgSdlFramePacer.h"
#include "platform/sdl/MgSdlInput.h"
#include "platform/sdl/MgSdlTextPictures.h"
#include "platform/sdl/MgSdlWindow.h"

struct MgDrawItem;
struct SDL_Texture;

// The desktop backend: one window drawn with SDL_Renderer, SDL_ttf texts, SDL_mixer sounds, mouse
// and touch. Each frame is drawn into a texture the size of the canvas's pixels and then copied
// into the window between its bands, so a screenshot can always read the last whole frame.
struct SDL_Thread;

class MgSdlBackend : public MgBackend {
public:
    // nullptr, after saying why on stderr, when no window can be opened.
    static std::unique_ptr<MgBackend> Create(const MgWindowOptions& options);
    ~MgSdlBackend() override;

    void WaitForInput(double seconds) override;
    double NextFrameDelta(double secondsToNextWakeUp) override;
    MgScreenInfo Screen() const override;
    void PollInput(std::vector<MgInputEvent>& events) override;
    void Render(const MgDrawList& list) override;
    void Present() override;
    bool Showing() const override;
    bool TakeRedrawRequest() override;
    bool Screenshot(const std::string& pngPath) override;
    void LoadTexture(const MgTexture& texture) override;
    MgTextMetrics MeasureText(std::string_view utf8, const MgFont& font, float size) override;
    void PlayAudio(const MgAudioPlay& play) override;
    void StopAudio(std::uint32_t sourceId) override;
    void SetAudioVolume(std::uint32_t sourceId, float volume) override;
    void SetTargetFrameRate(int fps) override;
    void SetTitle(const std::string& title) override { _window.SetTitle(title); }
    std::optional<MgWindowState> WindowState() const override { return _window.State(); }

    // The longest wait for input after a still frame, in seconds.
    static constexpr double MaxInputWait = 1.0;

    // Whether presenting waits for the display (and the pacer trusts it).
    bool PacedByVsync() const { return _pacer.TrustsVsync(); }
    const MgSdlAudioDevice& Audio() const { return _audio; }
    // The sound device is opened on a worker once the first frame is shown, so that its start
    // (a sound server's or ALSA's search, a tenth of a second and more) never holds back a
    // picture. A sound asked for before it is open waits and plays once it is, unless it is
    // older than this by then (its moment has passed; a loop is never too old).
    static constexpr std::uint64_t StaleSoundMs = 250;
    // Opens the device now, waiting for it, if that has not been done yet.
    void OpenAudio();
    // Sounds waiting for the device.
    std::size_t NumWaitingSounds() const { return _pendingPlays.size(); }

    // Tells the textures and sounds made by this backend that it is gone, so that freeing them
    // later does not touch a destroyed renderer.
    struct Life {};

private:
    MgSdlBackend() = default;
    bool _open(const MgWindowOptions& options);
    void _refreshGeometry();
    void _returnFreedMemory(double now);
    void _updatePacing();
    SDL_Texture* _textureFor(const MgTexture& texture);
    const MgSdlAudioDevice::Sound* _soundFor(const MgAudioClip& clip);
    void _drawImage(const MgDrawItem& item, const MgAffine& toPixels);
    void _drawText(const MgDrawItem& item, const MgAffine& toPixels);

    MgSdlWindow _window;
    // Any portrait shape up to 3:4 (a tablet's) gets a canvas of its own shape at start-up, and
    // any landscape one the landscape table's canvas of its shape.
    MgSdlCanvasFit _fit{MgScreen::PortraitCanvasWidth, 3.0f / 4.0f, MgScreen::LandscapeCanvasWidth,
                        MgScreen::LandscapeCanvasHeight};
    MgSdlInput _input{_fit};
    MgSdlFramePacer _pacer;
    MgSdlAudioDevice _audio;
    std::unique_ptr<MgSdlFontCache> _fonts;
    std::unique_ptr<MgSdlTextPictures> _texts;
    std::shared_ptr<Life> _life = std::make_shared<Life>();

    SDL_Texture* _frame = nullptr;
    int _frameWidth = 0;  // the frame texture's size, which may exceed the part a frame uses
    int _frameHeight = 0;
    int _usedWidth = 0;  // the part the last frame used
    int _usedHeight = 0;
    bool _drawn = false;
    // Whether the frame now ending was presented (else presenting did not wait for the display).
    bool _presented = false;
    bool _redrawRequested = true;
    // Seconds spent waiting for input since the last frame: game time that passed on purpose.
    double _waited = 0.0;
    bool _quitForGoneWindow = false;
    std::uint64_t _frameCount = 0;

    double _lastFrameTime = -1.0;
    // The canvas size last seen, and when freed memory is next given back (0: not due).
    int _trimWidth = 0;
    int _trimHeight = 0;
    double _trimDue = 0.0;
    float _displayRate = 60.0f;
    int _targetFps = 0;
    // SDL holds the screen saver off from the start, until the game says otherwise.
    bool _keepingAwake = true;

    // Which source each mixer channel plays for; a channel's entry is current while it still
    // plays the sound recorded with it. The clip is held so that its samples outlive the play.
    struct ChannelUse {
        std::uint32_t sourceId = 0;
        std::shared_ptr<const MgAudioClip> clip;
        const MgSdlAudioDevice::Sound* sound = nullptr;
        bool oneShot = false;
    };
    std::array<ChannelUse, 32> _channels{};
    // What was asked for before the device opened, in order; a few at most.
    struct PendingPlay {
        MgAudioPlay play;
        std::uint64_t askedMs = 0;
    };
    static constexpr std::size_t MaxPendingPlays = 32;
    std::vector<PendingPlay> _pendingPlays;
    // Whether the device is open for the main thread; the worker that opens it says when it is
    // done.
    bool _audioStarted = false;
    // An SDL thread, whose thread-local data SDL frees as it ends.
    SDL_Thread* _audioOpener = nullptr;
    std::atomic<bool> _audioOpened{false};
    void _startAudio();
    // Takes the opened device over once the worker is done (or waits for it).
    void _takeAudio(bool wait);
    void _play(const MgAudioPlay& play);
};
