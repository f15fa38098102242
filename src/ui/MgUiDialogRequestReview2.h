#pragma once

#include "ui/MgUiDialogRequestReviewEnd.h"

// The review request's step 2, after the player said it is not.
class MgUiDialogRequestReview2 : public MgUiDialogRequestReviewEnd {
public:
    static inline MgUiDialogRequestReview2* Instance = nullptr;
    static constexpr std::string_view State = "InputStateRequestReview2";
    MgUiDialogRequestReview2() : MgUiDialogRequestReviewEnd(State) {}

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
