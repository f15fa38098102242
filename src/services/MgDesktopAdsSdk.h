#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/MgView.h"
#include "services/MgAdsSdk.h"

class MgUiAdPanel;

// The advertising service on the desktop, where there is none: consent is granted at once, a load
// is answered in the next frame, and a shown advertisement is the game's own full-screen panel
// (MgUiAdPanel), which reports as a real one does. The mode says how it behaves, for players and
// tests alike.
class MgDesktopAdsSdk : public MgView, public MgAdsSdk {
public:
    enum class ModeTypes {
        Show,  // advertisements load and show in the panel
        None,  // nothing ever loads
        Fail,  // advertisements load, but showing one fails
    };

    explicit MgDesktopAdsSdk(ModeTypes mode = ModeTypes::Show) : _mode(mode) {}

    // "show", "none" or "fail"; none for any other text.
    static std::optional<ModeTypes> ParseMode(std::string_view text);

    // The panel that shows an advertisement (set when the scene is built).
    MgUiAdPanel* panel = nullptr;

    ModeTypes Mode() const { return _mode; }

    void RequestConsentInfoUpdate(bool underAgeOfConsent, ErrorAnswer answer) override;
    bool CanRequestAds() const override { return true; }
    void LoadAndShowConsentFormIfRequired(ErrorAnswer dismissed) override;
    void Initialize(std::function<void()> done) override;
    void Load(FormatTypes format, std::string_view unitId, std::string_view label,
              LoadAnswer answer) override;

    // Work asked for in this frame runs in the next one, if `alive` (when given) still holds.
    void Later(std::function<void()> work, std::weak_ptr<void> alive = {});
    std::size_t PendingAnswers() const { return _due.size(); }

protected:
    void OnUpdate() override;

private:
    struct Due {
        std::int64_t askedInFrame;
        std::function<void()> work;
        std::weak_ptr<void> alive;
        bool guarded;
    };

    ModeTypes _mode;
    std::deque<Due> _due;
};
