#pragma once

#include <functional>

#include "platform/MgPointerHandler.h"
#include "platform/MgVec3.h"
#include "platform/MgView.h"

class MgNode;

// The demo's button: shrinks while held, grows back when released or left, and calls its
// action on a click (the press feedback the game's buttons will have).
class MgDemoButton : public MgView, public MgPointerHandler {
public:
    MgNode* target = nullptr;
    MgVec3 downed{0.9f, 0.9f, 1.0f};
    float duration = 0.05f;
    std::function<void()> onClick;

    bool IsDowned() const { return _downed; }

    void OnPointerDown(const MgPointerEvent&) override;
    void OnPointerUp(const MgPointerEvent&) override;
    void OnPointerEnter(const MgPointerEvent&) override;
    void OnPointerExit(const MgPointerEvent&) override;
    void OnPointerClick(const MgPointerEvent&) override;

protected:
    void OnStart() override;

private:
    void _tweenTo(const MgVec3& scale);
    MgVec3 _scale = MgVec3::One();
    bool _downed = false;
};
