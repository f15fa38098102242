/*
 * Plays out an advertisement as a timed sequence: Open stores the callbacks and starts _show,
 * which reports the opening and the impression, counts down and then sets _canClose. The button,
 * Enter and the back key all end in OnClickClose, which does nothing until that flag is set, while
 * Forget may take the panel down earlier and reports nothing. Both go through _hide, which undoes
 * what Open set up.
 */
#include "services/MgUiAdPanel.h"

#include <utility>

#include "platform/MgKeys.h"
#include "platform/MgModalOrder.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "platform/MgUtilsWait.h"
#include "stage/MgInput.h"

void MgUiAdPanel::OnCreate() {
    Instance = this;
    if (container != nullptr) container->SetActive(false);
}

void MgUiAdPanel::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    MgModalOrder::Close(this);
}

void MgUiAdPanel::Open(const std::string& label, bool, MgAdsSdk::ShowCallbacks callbacks,
                       const void* owner) {
    // A sequence left from an earlier Open reads the same members, so it would fire the new
    // callbacks and end the new countdown too early.
    StopSequence(_sequence);
    _callbacks = std::move(callbacks);
    _owner = owner;
    _canClose = false;
    if (name != nullptr) {
        const auto it = rewards.find(label);
        name->SetLocalText(it != rewards.end() ? it->second : MgLocalText());
    }
    if (container != nullptr) container->SetActive(true);
    if (auto* input = MgInput::Instance) input->PushState(InputStateName);
    MgModalOrder::Open(this, container != nullptr ? *container : Node());
    _sequence = StartSequence(_show());
}

MgSequence MgUiAdPanel::_show() {
    // The advertisement opens, and its impression is recorded, each a frame later.
    if (close != nullptr) close->SetActive(false);
    if (countdown != nullptr) countdown->Node().SetActive(true);
    co_await MgUtils::WaitForNextFrame();
    if (_callbacks.opened) _callbacks.opened();
    co_await MgUtils::WaitForNextFrame();
    if (_callbacks.impression) _callbacks.impression();
    // It cannot be closed before the countdown ends.
    for (int left = CountdownSeconds; left > 0; --left) {
        if (countdown != nullptr) countdown->SetText(std::to_string(left));
        co_await MgUtils::WaitForSeconds(1.0f);
    }
    if (countdown != nullptr) countdown->Node().SetActive(false);
    if (close != nullptr) close->SetActive(true);
    _canClose = true;
}

void MgUiAdPanel::OnUpdate() {
    if (_canClose && MgKeys::WentDown(MgKeyTypes::Enter) && MgModalOrder::Front() == this)
        OnClickClose();
}

void MgUiAdPanel::_onClickBackButton(const void*) {
    // Before the countdown ends the back key does nothing, as the close button does.
    const auto* input = MgInput::Instance;
    if (IsShowing() && input != nullptr && input->CurrentState() == InputStateName) OnClickClose();
}

void MgUiAdPanel::OnClickClose() {
    if (!_canClose) return;
    // _hide empties _callbacks, so the closed callback is moved out first. It runs last, when the
    // panel is already down and a handler may open the next advertisement.
    auto closed = std::move(_callbacks.closed);
    _hide();
    if (closed) closed();
}

void MgUiAdPanel::Forget(const void* owner) {
    // An owner whose advertisement has been replaced no longer matches, so its late call cannot
    // close the panel of the present one.
    if (owner == nullptr || owner != _owner) return;
    _hide();
}

void MgUiAdPanel::_hide() {
    if (_owner != nullptr)
        if (auto* input = MgInput::Instance) input->PopState(InputStateName);
    MgModalOrder::Close(this);
    StopSequence(_sequence);
    _callbacks = {};
    _owner = nullptr;
    _canClose = false;
    if (container != nullptr) container->SetActive(false);
}
