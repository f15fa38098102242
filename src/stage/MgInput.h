#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/MgSequence.h"
#include "platform/MgView.h"

// The one reader of the back key, and the stack of named input states by which the modal views
// decide which of them answers it: a view pushes its name when it opens and pops it when it
// closes, and acts on ClickBackButton only while its name is on top.
class MgInput : public MgView {
public:
    static inline MgInput* Instance = nullptr;

    // The top of the stack; empty when no state is on it.
    std::string_view CurrentState() const;
    // Pushes the name unless it is already on top.
    void PushState(std::string_view v);
    // Removes the topmost occurrence of the name one frame later, wherever it is by then, so
    // that the back key press that closed a view is not also answered, in the same frame, by a
    // view that sees the stack empty. A name that is not on the stack by then removes nothing.
    void PopState(std::string_view v);

    // The whole stack, bottom first.
    const std::vector<std::string>& States() const { return _states; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    MgSequence _popState(std::string v);

    std::vector<std::string> _states;
};
