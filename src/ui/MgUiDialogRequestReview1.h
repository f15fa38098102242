#pragma once

#include "ui/MgUiDialogRequestReviewEnd.h"

// The review request's step 1, after the player said the game is fun.
class MgUiDialogRequestReview1 : public MgUiDialogRequestReviewEnd {
public:
    static inline MgUiDialogRequestReview1* Instance = nullptr;
    static constexpr std::string_view State = "InputStateRequestReview1";
    MgUiDialogRequestReview1() : MgUiDialogRequestReviewEnd(State) {}

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
