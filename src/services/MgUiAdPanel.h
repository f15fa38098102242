#pragma once

#include <string>

#include "platform/MgPointerHandler.h"
#include "platform/MgSequence.h"
#include "platform/MgView.h"
#include "services/MgAdsSdk.h"

class MgNode;
class MgText;

// The full-screen panel that stands for an advertisement on the desktop: "광고", the placement's
// name and a countdown, then a close button. It reports as a shown advertisement does: opened
// in the frame after it appears, the impression in the frame after that, closed when its close
// button (or Enter) is pressed once the countdown is over. Its view sits on a node that stays
// active and takes every tap that reaches the panel's back.
class MgUiAdPanel : public MgView, public MgPointerHandler {
public:
    static constexpr int CountdownSeconds = 3;

    MgNode* container = nullptr;
    MgText* name = nullptr;
    MgText* countdown = nullptr;
    MgNode* close = nullptr;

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

    MgAdsSdk::ShowCallbacks _callbacks;
    const void* _owner = nullptr;
    bool _canClose = false;
    MgSequenceHandle _sequence;
};
