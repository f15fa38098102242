#pragma once

#include <vector>

#include "platform/MgView.h"

class MgNode;

// The highlight over one hand slot: variant k shows what the card there would do if played.
// It follows the hand as it shrinks while a turn plays and grows back at the user's turn.
class MgUiPicker : public MgView {
public:
    int index = 0;
    std::vector<MgNode*> objects;

    // Shows variant k only; a value outside the variants hides them all.
    // The highlight pictures are drawn for a hand card of this scale.
    static constexpr float ArtScale = 1.4f;

    void Set(int k);
    void Restore();
    void Small();

    // The variant shown; -1 for none.
    int Shown() const;

protected:
    void OnStart() override;
    // Over its slot of the new layout at once, large or small as it was.
    void OnRelay(const MgView* built) override;

private:
    void _tweenTo(bool small);
    void _placeAt(bool small);
    bool _small = false;
};
