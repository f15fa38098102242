#pragma once

#include <memory>
#include <vector>

#include "platform/MgSequence.h"
#include "platform/MgView.h"

class MgImage;
class MgNode;
class MgTexture;

// The face-down pile in the middle of the floor: a picture whose thickness follows the number
// of cards left, and a pile that grows at the start of every deal.
class MgUiDeck : public MgView {
public:
    static inline MgUiDeck* Instance = nullptr;
    // The most pictures a pile may have: one picture covers 25 / count cards.
    static constexpr int MaxSprites = 25;

    // Scene values: the pile's node, its image and the pictures, thickest first.
    MgNode* container = nullptr;
    MgImage* sprite = nullptr;
    std::vector<std::shared_ptr<MgTexture>> sprites;

    // Shows the pile for n cards; none for 0.
    void NumCards(int n);
    // The pile for what the deck holds now.
    void Apply();
    // The growing pile at the start of a deal: from the thinnest picture to the thickest over
    // duration x (count + 1) / count seconds.
    void Elevate(float duration);

    // The count of the last NumCards; -1 before the first.
    int Count() const { return _count; }
    // Which picture shows; -1 when the pile is hidden.
    int ShownSprite() const;
    // False when the scene gave no usable pictures (none, or more than MaxSprites): the pile
    // then stays hidden.
    bool Usable() const { return _usable; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    // The pile moves to the new layout's deck, its pictures painted for the new density.
    void OnRelay(const MgView* built) override;

private:
    MgSequence _elevate(float duration);
    void _show(int sprite);

    MgSequenceHandle _elevating;
    int _shown = -1;
    int _count = -1;
    bool _usable = false;
};
