/*
 * Answers advertising requests from a queue, in a later frame than the one that asked. Later
 * stamps the work with the current frame, and OnUpdate runs what earlier frames asked for. A
 * successful load yields an MgDesktopAd, which opens the panel when shown and passes it the
 * caller's callbacks. The mode decides where this path ends: None fails the load, Fail fails the
 * show.
 */
#include "services/MgDesktopAdsSdk.h"

#include <utility>

#include "platform/MgRuntime.h"
#include "platform/MgTime.h"
#include "services/MgUiAdPanel.h"

namespace {

// The advertisement the panel stands for.
class MgDesktopAd : public MgAdsSdk::Ad {
public:
    MgDesktopAd(MgDesktopAdsSdk& sdk, MgAdsSdk::FormatTypes format, std::string label)
        : _sdk(sdk), _format(format), _label(std::move(label)) {}
    ~MgDesktopAd() override {
        // A panel still showing this advertisement must not call into a dropped one's owner.
        if (MgUiAdPanel::Instance != nullptr) MgUiAdPanel::Instance->Forget(_alive.get());
    }

    bool CanShow() const override { return !_shown; }

    void Show(MgAdsSdk::ShowCallbacks callbacks) override {
        const bool again = _shown;
        _shown = true;
        // An advertisement can be shown once; a second Show, the Fail mode or a missing panel
        // leads to the failed callback alone.
        if (again || _sdk.Mode() == MgDesktopAdsSdk::ModeTypes::Fail || _sdk.panel == nullptr) {
            const std::string reason =
                again ? "The ad has already been shown." : "The ad could not be shown.";
            // Guarded by _alive: if the advertisement is destroyed before the next frame, the
            // failure is not reported.
            _sdk.Later([failed = std::move(callbacks.failed), reason] { failed(reason); }, _alive);
            return;
        }
        _sdk.panel->Open(_label, _format == MgAdsSdk::FormatTypes::Rewarded, std::move(callbacks),
                         _alive.get());
    }

private:
    MgDesktopAdsSdk& _sdk;
    MgAdsSdk::FormatTypes _format;
    std::string _label;
    bool _shown = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace

std::optional<MgDesktopAdsSdk::ModeTypes> MgDesktopAdsSdk::ParseMode(std::string_view text) {
    if (text == "show") return ModeTypes::Show;
    if (text == "none") return ModeTypes::None;
    if (text == "fail") return ModeTypes::Fail;
    return std::nullopt;
}

void MgDesktopAdsSdk::RequestConsentInfoUpdate(bool, ErrorAnswer answer) {
    Later([answer = std::move(answer)] { answer({}); });
}

void MgDesktopAdsSdk::LoadAndShowConsentFormIfRequired(ErrorAnswer dismissed) {
    // Consent is already given: no form to show.
    Later([dismissed = std::move(dismissed)] { dismissed({}); });
}

void MgDesktopAdsSdk::Initialize(std::function<void()> done) {
    Later(std::move(done));
}

void MgDesktopAdsSdk::Load(FormatTypes format, std::string_view, std::string_view label,
                           LoadAnswer answer) {
    if (_mode == ModeTypes::None) {
        Later([answer = std::move(answer)] { answer(nullptr, "No fill."); });
        return;
    }
    Later([this, format, label = std::string(label), answer = std::move(answer)] {
        answer(std::make_unique<MgDesktopAd>(*this, format, label), {});
    });
}

void MgDesktopAdsSdk::Later(std::function<void()> work, std::weak_ptr<void> alive) {
    // An empty weak_ptr counts as expired, so this records whether a guard was given; without it
    // OnUpdate could not tell unguarded work from work whose owner has gone.
    const bool guarded = !alive.expired();
    _due.push_back(Due{MgTime::FrameCount(), std::move(work), std::move(alive), guarded});
    // The next frame must come even on a table at rest, which otherwise waits for input.
    MgRuntime::RequestFrame();
}

void MgDesktopAdsSdk::OnUpdate() {
    const std::int64_t frame = MgTime::FrameCount();
    // Entries are queued in frame order, so the first one from this frame ends the loop; work that
    // asks for more in frame 8 is served in frame 9 at the earliest.
    while (!_due.empty() && _due.front().askedInFrame < frame) {
        // Taken off the queue before it runs, because the work may add entries to the same deque.
        Due due = std::move(_due.front());
        _due.pop_front();
        if (due.guarded && due.alive.expired()) continue;
        due.work();
    }
}
