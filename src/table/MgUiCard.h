#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/MgPointerHandler.h"
#include "platform/MgSequence.h"
#include "platform/MgView.h"
#include "stage/MgUiPosition.h"

class MgAnimation;
class MgImage;
class MgNode;
class MgText;
class MgTexture;
class MgUiCardManager;
class MgUiCardPosition;
class MgUiRenderOrder;

// The view of one card: it flies itself to the slot the choreography names, tilts, turns face
// up, sets its draw order, shows or hides its shadows and plays its landing sound, each move as
// one timed sequence of its own. A tap on a hand card is the user's play.
class MgUiCard : public MgView, public MgPointerHandler {
public:
    enum class MoveTargetTypes {
        None = 0,
        Badak = 1,
        MyHand = 2,
        MyGet = 3,
        Com0Hand = 4,
        Com0Get = 5,
        MyHandSub = 6,
        ComHandSub = 7,
        BadakSub = 8,
        MyHandSubOutside = 9,
        MyHandSubInside = 10,
    };

    static constexpr int zIndexMove = 1000;
    static constexpr int zIndexBadak = 200;
    static constexpr int zIndexGet = 100;
    static constexpr int zIndexHand = 400;

    // Scene values.
    MgImage* front = nullptr;
    MgImage* back = nullptr;
    std::array<std::shared_ptr<MgTexture>, 64> fronts{};
    MgAnimation* anim = nullptr;
    std::string openFromDeckAnimName;
    std::string openAnimName;
    std::string openFastAnimName;
    MgNode* overShadow = nullptr;
    MgNode* shadow = nullptr;
    MgNode* numberContainer = nullptr;
    MgText* number = nullptr;
    // The key that plays the card from the hand ("1" to "9", "0"), shown while the keyboard is
    // in use (MgUiHandKeys).
    MgNode* keyContainer = nullptr;
    MgText* key = nullptr;
    MgUiRenderOrder* renderOrder = nullptr;

    void Set(MgUiCardManager* owner, int index);
    // Back on the deck, hidden, with no target; whatever the card was still doing stops.
    void Initialize();
    // Sends the card to a slot; false (and nothing happens) when it is already bound for it.
    bool Move(MoveTargetTypes target, int index = 0, int subIndex = 0, float delay = 0.0f,
              bool dust = false);
    void MoveToDeck();
    void OpenFromDeck(bool fast = false);
    void OpenLastFromDeck();
    void OpenOnBadak();
    void OpenWithNumber();
    void Pick();
    void SmallMyHand(int index);
    void RestoreMyHand(int index);

    void OnPointerClick(const MgPointerEvent&) override;
    void OnPointerDown(const MgPointerEvent&) override;
    void OnPointerUp(const MgPointerEvent&) override;

    int Index() const { return _index; }
    bool Opened() const { return _opened; }
    MoveTargetTypes Target() const { return _target; }
    MoveTargetTypes LastTarget() const { return _lastTarget; }
    int TargetIndex() const { return _targetIndex; }
    int TargetSubIndex() const { return _targetSubIndex; }
    // Whether the face (or the back) is shown.
    bool FaceShown() const;
    bool BackShown() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    // The slots changed (another layout): the card lies at once where its target is in the new
    // one; a flight under way ends there, its remaining steps (draw order, shadows) as they
    // were due.
    void OnRelay(const MgView* built) override;

private:
    // Where the card's target lies now: position and scale.
    MgUiPosition _targetSlot() const;
    void _visible(bool visible);
    void _open();
    void _close();
    void _zIndex(int v);
    void _playFlip(const std::string& name);
    void _moveToOutside();
    void _setPointerInput(bool accepts);
    void _fx(int type);

    MgSequence _moveToBadak(float delay, bool dust);
    MgSequence _moveToMyHand(float delay);
    MgSequence _moveToCom0Hand(float delay);
    MgSequence _moveToGet(float delay, bool mine);
    MgSequence _moveToMyHandSub(float delay);
    MgSequence _moveToComHandSub(float delay);
    MgSequence _moveToBadakSub(float delay);
    MgSequence _moveToMyHandSubOutside(float delay);
    MgSequence _moveToMyHandSubInside(float delay);
    MgSequence _openOnBadak();
    MgSequence _visibleAfter(float seconds, bool visible);

    MgUiCardManager* _owner = nullptr;
    MgUiCardPosition* _cardPosition = nullptr;
    int _index = 0;
    bool _opened = false;
    MoveTargetTypes _lastTarget = MoveTargetTypes::None;
    MoveTargetTypes _target = MoveTargetTypes::None;
    int _targetIndex = -1;
    int _targetSubIndex = -1;
    // The user's hand card lies in its smaller slot (while a turn plays).
    bool _small = false;
    // The tilt the card lands with (degrees), drawn when its flight starts.
    float _landingTilt = 0.0f;
    MgSequenceHandle _moveSequence;
    MgSequenceHandle _otherSequence;
};
