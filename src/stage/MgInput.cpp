#include "stage/MgInput.h"

#include <algorithm>

#include "events/MgGameEvent.h"
#include "platform/MgBackKey.h"
#include "platform/MgUtilsWait.h"

void MgInput::OnCreate() {
    Instance = this;
    _states.reserve(8);
}

void MgInput::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MgInput::OnUpdate() {
    // Every listener looks at the stack itself.
    if (MgBackKey::WentDown()) MgGameEvent::ClickBackButton.Emit(this);
}

std::string_view MgInput::CurrentState() const {
    if (_states.empty()) return {};
    return _states.back();
}

void MgInput::PushState(std::string_view v) {
    if (!_states.empty() && _states.back() == v) return;
    _states.emplace_back(v);
}

void MgInput::PopState(std::string_view v) {
    StartSequence(_popState(std::string(v)));
}

MgSequence MgInput::_popState(std::string v) {
    co_await MgUtils::WaitForNextFrame();
    // The topmost occurrence, wherever it is: a dialog under another one that closes first
    // must not leave its name behind for the rest of the run.
    const auto it = std::find(_states.rbegin(), _states.rend(), v);
    if (it != _states.rend()) _states.erase(std::next(it).base());
}
