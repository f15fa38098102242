#pragma once

#include <functional>
#include <vector>

#include "platform/MgPointerHandler.h"
#include "platform/MgVec3.h"
#include "platform/MgView.h"

class MgNode;

// The press feedback of a button: `target` shrinks to `downed` while the pointer is held on the
// button, grows back to its rest scale when released or left, shrinks again when the held pointer
// comes back, and a click runs every action of `onClick`. Not interactable, it ignores the
// pointer altogether.
class MgUiButtonScale : public MgView, public MgPointerHandler {
public:
    MgNode* target = nullptr;
    MgVec3 downed{0.9f, 0.9f, 1.0f};
    float duration = 0.05f;
    // Wired once when the scene is built.
    std::vector<std::function<void()>> onClick;
    bool interactable = true;

    bool IsDowned() const { return _downed; }
    const MgVec3& RestScale() const { return _scale; }

    void OnPointerDown(const MgPointerEvent&) override;
    void OnPointerUp(const MgPointerEvent&) override;
    void OnPointerEnter(const MgPointerEvent&) override;
    void OnPointerExit(const MgPointerEvent&) override;
    void OnPointerClick(const MgPointerEvent&) override;
    // What a click does, for the keyboard's answer to a dialog.
    void Click();

protected:
    void OnStart() override;

private:
    void _tweenTo(const MgVec3& scale);
    MgVec3 _scale = MgVec3::One();
    bool _downed = false;
};
