#pragma once

#include "platform/MgView.h"

// The draw-order key of a card view, or of a view drawn among the cards: after the card manager
// sorts, a larger key draws on top; equal keys keep their order in the manager's list.
class MgUiRenderOrder : public MgView {
public:
    int zIndex = 0;
};
