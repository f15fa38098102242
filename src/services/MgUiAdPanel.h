#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "events/MgGameEvent.h"
#include "platform/MgLocalText.h"
#include "platform/MgPointerHandler.h"
#include "platform/MgSequence.h"
#include "platform/MgView.h"
#include "services/MgAdsSdk.h"

class MgNode;
class MgText;

// The full-screen panel that stands for an advertisement on the desktop: "광고", what the player
// gets for watching and a countdown, then a close button. It reports as a shown advertisement
// does: opened in the frame after it appears, the impression in the frame after that, closed
// when its close button (or Enter, or the back key) is pressed once the countdown is over. Its
// view sits on a node that stays active and takes every tap that reaches the panel's back.
//
// While shown it is the front-most modal: it holds its own input state, so the back key reaches
// no dialog beneath it (nor opens the exit question), and it lies over every dialog in
// MgModalOrder, so no key reaches one.
class MgUiAdPanel : public MgView, public MgPointerHandler {
public:
    static constexpr int CountdownSeconds = 3;
    static constexpr std::string_view InputStateName = "advertisement";

    MgNode* container = nullptr;
    MgText* name = nullptr;
    MgText* countdown = nullptr;
    MgNode* close = nullptr;
    // What the player gets for watching, by placement ("jackpot": the big game's higher stake);
    // a placement not named here shows no line.
    std::map<std::string, MgLocalText, std::less<>> rewards;

    static inline MgUiAdPanel* Instance = nullptr;

    // `owner` identifies the advertisement, for Forget.
    void Open(const std::string& label, bool rewarded, MgAdsSdk::ShowCallbacks callbacks,
              const void* owner);
    // The advertisement `owner` is gone: its panel closes without a word.
    void Forget(const void* owner);
    void OnClickClose();

    bool IsShowing() const { return _owner != nullptr; }
    bool CanClose() const { return _canClose; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    MgSequence _show();
    void _hide();
    void _onClickBackButton(const void* sender);

    MgAdsSdk::ShowCallbacks _callbacks;
    const void* _owner = nullptr;
    bool _canClose = false;
    MgSequenceHandle _sequence;
    MgSubscription _clickBackButton =
        WhileExists<&MgUiAdPanel::_onClickBackButton>(MgGameEvent::ClickBackButton);
};
