#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MgFont.h"
#include "platform/MgInputEvent.h"
#include "platform/MgScreen.h"
#include "platform/MgWindowState.h"

class MgAudioClip;
class MgDrawList;
class MgTexture;

// The measured size of one line of text, canvas units.
struct MgTextMetrics {
    float width = 0.0f;
    float height = 0.0f;
};

// One sound to start, as MgAudioSource asks for it.
struct MgAudioPlay {
    std::uint32_t sourceId = 0;
    // Shared, so that a backend can keep the samples alive while it plays them.
    std::shared_ptr<const MgAudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    // A one-shot overlaps what the source plays; otherwise it replaces it.
    bool oneShot = false;
};

// Window and frame settings of a backend that opens a window.
struct MgWindowOptions {
    // An asked size in points, at the desktop's scale (the window is sharp on high-density
    // screens), fitted to the screen keeping its shape; 0 x 0: none asked.
    int width = 0;
    int height = 0;
    // Where the window was at the end of the last run, restored when no size is asked.
    std::optional<MgWindowState> kept;
    // False: exactly width x height window units (0 x 0: 540 x 960), centred, whatever the
    // screens say (tests on SDL's offscreen display, whose size means nothing).
    bool placed = true;
    std::string title = "맞고";
    // The window's icon (none: the desktop's default).
    std::shared_ptr<const MgTexture> icon;
};

// What the main loop asks of a platform backend (SDL in platform/sdl/, headless in
// platform/headless/). The window backend is made by
//     std::unique_ptr<MgBackend> MgSdlBackend::Create(const MgWindowOptions&)
// declared in platform/sdl/MgSdlBackend.h, which returns nullptr (after saying why on stderr) when
// no window can be opened. The runtime calls, once per frame, in this order: WaitForInput (only
// when the last frame was still), NextFrameDelta, Screen, PollInput, (game work), then Showing,
// TakeRedrawRequest and, when the frame must be drawn, Render and Present. Everything runs on the
// main thread.
class MgBackend {
public:
    virtual ~MgBackend();

    // The backend the runtime runs on, or nullptr (texts then estimate their widths).
    static MgBackend* Current() { return _current; }
    static void SetCurrent(MgBackend* backend) { _current = backend; }

    // Nothing on screen moves: waits up to `seconds` (infinity: for good) until input arrives,
    // before the frame is paced. A real clock sleeps; a virtual one, or none, returns at once.
    virtual void WaitForInput(double seconds);
    // Paces the frame and returns the step of game time to the next frame, in seconds.
    // `secondsToNextWakeUp` is how long until the earliest timed sequence is due (infinity when
    // none): a virtual clock may jump by it, a real one ignores it.
    virtual double NextFrameDelta(double secondsToNextWakeUp) = 0;
    virtual MgScreenInfo Screen() const = 0;
    // Appends the input that arrived since the last call.
    virtual void PollInput(std::vector<MgInputEvent>& events) = 0;
    // Paints the frame's items (see MgDrawList for the space); Present shows it.
    virtual void Render(const MgDrawList& list) = 0;
    virtual void Present() = 0;
    // Whether a drawn frame can be seen at all: false while the window is hidden or minimised,
    // and the runtime then draws nothing.
    virtual bool Showing() const;
    // Whether the shown picture was lost (the window uncovered, resized, its renderer reset), so
    // that an unchanged frame must be drawn again. Asking clears it.
    virtual bool TakeRedrawRequest();
    // Writes the last rendered frame as a PNG file; false (with a message on stderr) on failure.
    virtual bool Screenshot(const std::string& pngPath) = 0;
    // Set by a runtime that draws no frame (nobody sees them): a backend that reads its picture
    // (a screenshot) asks for it first, so that it gets the whole frame as the scene stands.
    // Empty again when frames are drawn, or the runtime goes.
    virtual void SetDrawOnDemand(std::function<void()> draw);

    // Prepares a texture ahead of its first draw (a backend may also do it lazily).
    virtual void LoadTexture(const MgTexture& texture);
    // Measures one line of text with the real font.
    virtual MgTextMetrics MeasureText(std::string_view utf8, const MgFont& font, float size) = 0;

    // Audio. The default plays nothing.
    virtual void PlayAudio(const MgAudioPlay& play);
    virtual void StopAudio(std::uint32_t sourceId);
    virtual void SetAudioVolume(std::uint32_t sourceId, float volume);

    // Asks the frame pacing for a rate, in frames per second (0: the display's).
    virtual void SetTargetFrameRate(int fps);
    // The window's title, read again when the player changes the language; none without one.
    virtual void SetTitle(const std::string& title);

    // Where the window lies and how it shows, to be kept for the next run; nothing without a
    // window.
    virtual std::optional<MgWindowState> WindowState() const { return std::nullopt; }

    // Estimated metrics, for when no font can be loaded: an ASCII character is half an em wide,
    // any other (Hangul) a whole one.
    static MgTextMetrics EstimateText(std::string_view utf8, float size);

private:
    static inline MgBackend* _current = nullptr;
};
