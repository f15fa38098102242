#pragma once

#include "ui/MgUiDialogInputState.h"

// The review request between games, in three steps: step 0 asks whether the
// player enjoys the game; a yes leads to step 1, a no (or the back key) to step
// 2; steps 1 and 2 offer to rate the game in the store or to decline. Every way
// out asks for the next game.
class MgUiDialogRequestReview0 : public MgUiDialogInputState {
public:
    static inline MgUiDialogRequestReview0* Instance = nullptr;
    static constexpr std::string_view State = "InputStateRequestReview0";

    MgUiDialogRequestReview0() : MgUiDialogInputState(State) {}
    void Open();
    void OnClickYes();
    void OnClickNo() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
