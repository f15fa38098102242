#include "services/MgUiAdPanel.h"

#include <utility>

#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "platform/MgUtilsWait.h"

void MgUiAdPanel::OnCreate() {
    Instance = this;
    if (container != nullptr) container->SetActive(false);
}

void MgUiAdPanel::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MgUiAdPanel::Open(const std::string& label, bool, MgAdsSdk::ShowCallbacks callbacks,
                       const void* owner) {
    StopSequence(_sequence);
    _callbacks = std::move(callbacks);
    _owner = owner;
    _canClose = false;
    if (name != nullptr) name->SetText(label);
    if (container != nullptr) container->SetActive(true);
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
    if (_canClose && MgKeys::WentDown(MgKeyTypes::Enter)) OnClickClose();
}

void MgUiAdPanel::OnClickClose() {
    if (!_canClose) return;
    auto closed = std::move(_callbacks.closed);
    _hide();
    if (closed) closed();
}

void MgUiAdPanel::Forget(const void* owner) {
    if (owner == nullptr || owner != _owner) return;
    _hide();
}

void MgUiAdPanel::_hide() {
    StopSequence(_sequence);
    _callbacks = {};
    _owner = nullptr;
    _canClose = false;
    if (container != nullptr) container->SetActive(false);
}
