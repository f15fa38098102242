#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "platform/MgDrawList.h"
#include "platform/MgDrawnFrame.h"
#include "platform/MgInputEvent.h"
#include "platform/MgPointerRouter.h"
#include "platform/MgRect.h"
#include "platform/MgScene.h"
#include "platform/MgSequencer.h"
#include "platform/MgTime.h"
#include "platform/MgTween.h"

class MgBackend;

// The engine under the views: the scene, the sequencer, the tweens and the pointer routing, run
// one frame at a time on a backend. Building one resets the game clock; it becomes the backend's
// current one. Frame order:
//   1. clock: the backend's step (or the one given), MgTime advances; the screen is read (when
//      the canvas or the safe area changed, every layout is applied again) and a changed
//      MgApplication::TargetFrameRate handed to the backend;
//   2. input: back key, pointer events to the nodes, quit;
//   3. tweens, then the sequences that are due;
//   4. every-frame views (OnStart of new ones, OnUpdate);
//   5. end of frame (OnEndOfFrame, then the sequences waiting for it), children sorted by key
//      where their order was marked dirty, nodes destroyed;
//   6. drawing: the tree is flattened, and the backend renders and presents it when the frame
//      differs from the one last drawn (or the shown picture was lost) and the window can be seen;
//   7. MgEventReclaim().
// A frame is still when nothing moved in it: no tween running, no input, no view asking for the
// next frame (RequestFrame), and a picture the same as the frame before. After a still frame the
// backend waits for input until the earliest timed sequence is due (a sequence waiting for the
// next frame is due at once), so a table nobody touches costs no drawing and almost no time.
class MgRuntime {
public:
    explicit MgRuntime(MgBackend& backend);
    ~MgRuntime();
    MgRuntime(const MgRuntime&) = delete;
    MgRuntime& operator=(const MgRuntime&) = delete;

    MgNode& Root() { return _scene.Root(); }
    MgScene& Scene() { return _scene; }
    MgSequencer& Sequencer() { return _sequencer; }
    MgTweenSystem& Tweens() { return _tweens; }
    MgBackend& Backend() { return _backend; }
    MgPointerRouter& Router() { return _router; }
    const MgDrawList& DrawList() const { return _drawList; }

    // Runs one frame; `dt` overrides the backend's clock step.
    void Frame(std::optional<double> dt = std::nullopt);
    // Runs frames of `step` seconds until `seconds` of game time have passed.
    void RunFor(double seconds, double step = 1.0 / 60.0);
    // Runs frames until `done()` holds (checked after each frame) or `maxSeconds` of game time
    // have passed; whether it held.
    template <typename Done>
    bool RunUntil(Done done, double maxSeconds) {
        const double end = MgTime::TimeExact() + maxSeconds;
        while (!done()) {
            if (MgTime::TimeExact() >= end) return false;
            Frame();
        }
        return true;
    }
    // Queues input as if the backend had reported it, for the next frame.
    void Inject(const MgInputEvent& event) { _injected.push_back(event); }
    // Asked about each event the backend reports, before anything hears it: false drops it.
    // Injected events pass. A replay lets the player reach its own controls only, while the
    // table is played by the replay's input. Empty (the default): every event passes.
    void SetInputFilter(std::function<bool(const MgInputEvent&)> filter) {
        _inputFilter = std::move(filter);
    }
    // Whether drawing is done each frame: a headless run that nobody watches and the benchmarks
    // of the layer's own work switch it off.
    void SetDrawing(bool drawing);
    // Builds the picture of the scene as it stands and paints it at once, whether or not the
    // frames are drawn, so that a screenshot after frames nobody saw shows the whole frame.
    void DrawNow();
    // Frames drawn (rendered and presented) so far.
    std::uint64_t DrawCount() const { return _drawCount; }
    // Whether the last frame was still (the next one may wait for input).
    bool WasStill() const { return _still; }

    // A view that changes what is drawn by itself every frame (in OnUpdate, not by a tween or a
    // sequence) calls this each frame it wants the next one to come without waiting.
    static void RequestFrame() { _frameRequested = true; }

private:
    void _handleInput();
    void _layOutOnScreenChange();

    MgBackend& _backend;
    MgSequencer _sequencer;
    MgTweenSystem _tweens;
    MgPointerRouter _router;
    MgDrawList _drawList;
    // Last, so that it goes first.
    MgScene _scene;
    std::vector<MgInputEvent> _events;
    std::vector<MgInputEvent> _injected;
    std::function<bool(const MgInputEvent&)> _inputFilter;
    MgDrawnFrame _drawn;
    MgDrawnFrame _previous;
    std::uint64_t _drawCount = 0;
    bool _still = false;
    static inline bool _frameRequested = false;
    bool _drawing = true;
    bool _firstFrame = true;
    int _targetFrameRate = 0;
    // What the layouts were last applied for; never yet at first.
    float _laidOutCanvasHeight = -1.0f;
    MgRect _laidOutSafeArea{-1.0f, -1.0f, -1.0f, -1.0f};
};
