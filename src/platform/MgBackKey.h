#pragma once

// Whether the back key (Escape, or the platform's back button) went down in this frame. The
// runtime sets it from the backend's input at the start of each frame; MgInput reads it.
class MgBackKey {
public:
    static bool WentDown() { return _wentDown; }
    static void Set(bool wentDown) { _wentDown = wentDown; }

private:
    static inline bool _wentDown = false;
};
