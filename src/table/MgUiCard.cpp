/*
 * Drives one card on the table: where it lies, which side is up, its shadows, its drawing order
 * and its taps. Move() records a target and starts one flight sequence, which waits out its delay,
 * tweens the node to a slot from MgUiCardPosition and settles order and shadows. The recorded
 * target outlives the flight, so that a repeated Move() is ignored and OnRelay() can find the same
 * slot on a new layout. Set() binds the card to its index, and Initialize() puts it back on the
 * deck before a deal. Taps go by index to the game or the duel context.
 */
#include "table/MgUiCard.h"

#include <algorithm>
#include <string>

#include "core/MgViewRandom.h"
#include "engine/MgGameContext.h"
#include "events/MgGameEvent.h"
#include "platform/MgAnimation.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "platform/MgTween.h"
#include "platform/MgUtilsWait.h"
#include "stage/MgAudio.h"
#include "stage/MgUiCardPosition.h"
#include "stage/MgUiCardSpeed.h"
#include "stage/MgUiRenderOrder.h"
#include "subgame/MgSubGameContext.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiGetParticle.h"
#include "ui/MgUiSound.h"

namespace {

using T = MgUiCard::MoveTargetTypes;
using Fx = MgAudio::Types;

const std::string kEarthquakeMain = "main";

// Where a card waits out of sight: below the table's right edge, large and face down.
constexpr MgVec3 kOutsidePosition{540.0f, -300.0f, 0.0f};
constexpr MgVec3 kOutsideScale{2.0f, 2.0f, 1.0f};
// One duration for the move, the scale, the tilt and the wait after them, so the landing steps run
// when the tweens end.
constexpr float kFloorFlight = 0.08f;
constexpr float kFloorMaxTilt = 7.0f;

void setActive(MgNode* node, bool active) {
    if (node != nullptr) node->SetActive(active);
}

// Separates the deal from play; the floor flights choose their landing sound by it.
bool engineDealing() {
    return MgGameContext::Instance->State() == MgGameContext::StateTypes::Init;
}

}  // namespace

void MgUiCard::OnCreate() {
    // The flights use this pointer without a null test, so the position view must exist before a
    // card is sent anywhere.
    _cardPosition = MgUiCardPosition::Instance;
}

// An index outside fronts, or one whose texture is missing, leaves the front as it was.
void MgUiCard::Set(MgUiCardManager* owner, int index) {
    _owner = owner;
    _index = index;
    if (front != nullptr && index >= 0 && index < static_cast<int>(fronts.size()) && fronts[index])
        front->SetTexture(fronts[index]);
    // Four indices in a row share a number: 0 to 3 show 1, and 44 to 47 show 12.
    if (number != nullptr) number->SetText(std::to_string(index / 4 + 1));
}

void MgUiCard::Initialize() {
    // Whatever the card was doing for the last deal must not move it in this one.
    StopSequence(_moveSequence);
    StopSequence(_otherSequence);
    // Stopping the sequences leaves their tweens alive. They are killed before the position and
    // scale are written below, or they would carry the card off the deck again.
    MgTween::Kill(Node());
    if (anim != nullptr) {
        anim->Stop();
        MgTween::Kill(anim->Node());
        // A press shrinks this node; a card dealt again must not stay small because the release
        // never came.
        anim->Node().SetLocalScale(MgVec3::One());
    }
    // With no target and indices of -1, a Move() to the slot the card held in the last deal is not
    // taken for a repeat.
    _target = T::None;
    _small = false;
    _lastTarget = T::None;
    _targetIndex = -1;
    _targetSubIndex = -1;
    _opened = false;
    _setPointerInput(false);
    if (_cardPosition != nullptr) {
        Node().SetLocalPosition(_cardPosition->Deck().Position);
        Node().SetLocalScale(_cardPosition->Deck().Scale);
    }
    Node().SetLocalRotation(0.0f);
    if (front != nullptr) front->Node().SetLocalScale(MgVec3::One());
    if (back != nullptr) back->Node().SetLocalScale(MgVec3::One());
    setActive(numberContainer, false);
    setActive(shadow, false);
    setActive(overShadow, false);
    _visible(false);
}

bool MgUiCard::FaceShown() const {
    return front != nullptr && front->Node().ActiveSelf();
}

bool MgUiCard::BackShown() const {
    return back != nullptr && back->Node().ActiveSelf();
}

// Showing a card that already has a side up changes nothing, so a flight can call this without
// turning the card over. Only a card with both sides hidden comes up, and then with its back.
void MgUiCard::_visible(bool visible) {
    if (!visible) {
        if (front != nullptr) front->Node().SetActive(false);
        if (back != nullptr) back->Node().SetActive(false);
        return;
    }
    if (FaceShown() || BackShown()) return;
    _close();
}

// Turns the card at once, without animation. The flips elsewhere set only _opened and leave the
// visible turning to the animation, so _opened can be true a little before the face is seen.
void MgUiCard::_open() {
    if (front != nullptr) front->Node().SetActive(true);
    if (back != nullptr) back->Node().SetActive(false);
    _opened = true;
}

void MgUiCard::_close() {
    if (front != nullptr) front->Node().SetActive(false);
    if (back != nullptr) back->Node().SetActive(true);
    _opened = false;
}

void MgUiCard::_zIndex(int v) {
    // Written before SortCards(), so that the owner sorts by the new order.
    if (renderOrder != nullptr) renderOrder->zIndex = v;
    if (_owner != nullptr) _owner->SortCards();
}

void MgUiCard::_playFlip(const std::string& name) {
    if (anim != nullptr) anim->Play(name);
}

void MgUiCard::_fx(int type) {
    MgUiSound::Fx(static_cast<Fx>(type));
}

// Both sides are switched together, so a card that is turned over goes on taking or ignoring taps
// as before.
void MgUiCard::_setPointerInput(bool accepts) {
    if (front != nullptr) front->Node().SetHitEnabled(accepts);
    if (back != nullptr) back->Node().SetHitEnabled(accepts);
}

void MgUiCard::_moveToOutside() {
    Node().SetLocalPosition(kOutsidePosition);
    Node().SetLocalScale(kOutsideScale);
    _close();
}

// Returns false, with nothing restarted, when the card is already bound for that slot, and true
// otherwise. The delay is spent inside the flight: the target and the answer to taps change right
// away. A target of None only stops the flight, and dust matters to Badak alone.
bool MgUiCard::Move(MoveTargetTypes target, int index, int subIndex, float delay, bool dust) {
    // Already bound for that slot.
    if (target == _target && index == _targetIndex && subIndex == _targetSubIndex) return false;
    // The new target.
    _lastTarget = _target;
    // _lastTarget has to be saved before this. The flights compare the two: a card going from
    // MyHand 3 to MyHand 2 has MyHand in both, which marks a shift within the same place.
    _target = target;
    _targetIndex = index;
    _targetSubIndex = subIndex;
    _small = false;
    // The previous flight's remaining steps never happen; its tweens run on.
    StopSequence(_moveSequence);
    // Only a card in the user's hand, or on the duel's floor, takes a tap on its face or back.
    _setPointerInput(target == T::MyHand || target == T::BadakSub);
    // The flight.
    switch (target) {
        case T::None:
            break;
        case T::Badak:
            _moveSequence = StartSequence(_moveToBadak(delay, dust));
            break;
        case T::MyHand:
            _moveSequence = StartSequence(_moveToMyHand(delay));
            break;
        case T::MyGet:
            _moveSequence = StartSequence(_moveToGet(delay, true));
            break;
        case T::Com0Hand:
            _moveSequence = StartSequence(_moveToCom0Hand(delay));
            break;
        case T::Com0Get:
            _moveSequence = StartSequence(_moveToGet(delay, false));
            break;
        case T::MyHandSub:
            _moveSequence = StartSequence(_moveToMyHandSub(delay));
            break;
        case T::ComHandSub:
            _moveSequence = StartSequence(_moveToComHandSub(delay));
            break;
        case T::BadakSub:
            _moveSequence = StartSequence(_moveToBadakSub(delay));
            break;
        case T::MyHandSubOutside:
            _moveSequence = StartSequence(_moveToMyHandSubOutside(delay));
            break;
        case T::MyHandSubInside:
            _moveSequence = StartSequence(_moveToMyHandSubInside(delay));
            break;
    }
    return true;
}

MgSequence MgUiCard::_moveToMyHand(float delay) {
    if (delay > 0.0f) co_await MgUtils::WaitForSeconds(delay);
    // Looked up after the delay, so the flight goes by the slots that hold when it starts.
    const MgUiPosition& slot = _cardPosition->MyHands()[static_cast<std::size_t>(_targetIndex)];
    const float d = MgUiCardSpeed::Hand();
    _visible(true);
    // Raised for the flight, so the card passes over those lying still, and lowered to its resting
    // order on landing.
    _zIndex(zIndexMove);
    // A card that only moves within the hand flies silently.
    if (_lastTarget != _target) _fx(static_cast<int>(Fx::CardMove));
    MgTween::Move(Node(), slot.Position, d).SetEase(MgEase::OutCubic);
    MgTween::Scale(Node(), slot.Scale, d);
    MgTween::Rotate(Node(), 0.0f, d);
    co_await MgUtils::WaitForSeconds(d);
    // A card already face up must not play the flip again. _opened is set along with the flip so
    // that a later call sees the card as turned.
    if (!_opened) {
        _opened = true;
        _playFlip(openAnimName);
    }
    _zIndex(zIndexHand);
    setActive(overShadow, false);
    setActive(shadow, false);
}

MgSequence MgUiCard::_moveToCom0Hand(float delay) {
    if (delay > 0.0f) co_await MgUtils::WaitForSeconds(delay);
    const MgUiPosition& slot = _cardPosition->Com0Hands()[static_cast<std::size_t>(_targetIndex)];
    const float d = MgUiCardSpeed::Hand();
    const bool faceUp = _owner != nullptr && _owner->openComputerHand;
    // A hidden hand turns its back up before the flight, so the face is not seen on the way. An
    // open hand turns on landing instead.
    if (!faceUp) _close();
    _zIndex(zIndexMove);
    _fx(static_cast<int>(Fx::CardMove));
    MgTween::Move(Node(), slot.Position, d).SetEase(MgEase::OutCubic);
    MgTween::Scale(Node(), slot.Scale, d);
    MgTween::Rotate(Node(), 0.0f, d);
    co_await MgUtils::WaitForSeconds(d);
    // Turned as the user's own cards turn when they land.
    if (faceUp && !_opened) {
        _opened = true;
        _playFlip(openAnimName);
    }
    // The computer's row overlaps left of the top bar: each card lies on the one before it.
    _zIndex(zIndexHand + _targetIndex);
    setActive(overShadow, false);
    setActive(shadow, false);
}

MgSequence MgUiCard::_moveToGet(float delay, bool mine) {
    if (delay > 0.0f) co_await MgUtils::WaitForSeconds(delay);
    const MgUiPosition slot = mine ? _cardPosition->MyGet(_targetIndex, _targetSubIndex)
                                   : _cardPosition->Com0Get(_targetIndex, _targetSubIndex);
    const float d = MgUiCardSpeed::Get();
    _zIndex(zIndexMove);
    _fx(static_cast<int>(Fx::CardMove));
    // A card taken from the other seat's pile leaves a trail.
    if (_lastTarget == (mine ? T::Com0Get : T::MyGet) && MgUiGetParticle::Instance != nullptr)
        MgUiGetParticle::Instance->Attach(Node(), d);
    MgTween::Move(Node(), slot.Position, d).SetEase(MgEase::OutSine);
    MgTween::Scale(Node(), slot.Scale, d);
    MgTween::Rotate(Node(), 0.0f, d);
    co_await MgUtils::WaitForSeconds(d);
    if (!_opened) {
        _opened = true;
        _playFlip(openAnimName);
    }
    // Each further card in a row of the pile lies one step higher: sub index 3 is drawn above 2,
    // and 2 above 1.
    _zIndex(zIndexGet + _targetSubIndex);
    setActive(overShadow, false);
    setActive(shadow, true);
}

// The landing depends on the sub index. At 0 the card is the first in its slot; at 1 or 2 it hits
// a card already there; from 3 on the hit is heavier, and a card new to the floor shakes the
// table. During the deal the hit sounds are not used, and a card that only shifts within the floor
// onto a stack makes the plain move sound.
MgSequence MgUiCard::_moveToBadak(float delay, bool dust) {
    if (delay > 0.0f) co_await MgUtils::WaitForSeconds(delay);
    // The face's own width and a tilt.
    const float wf = front != nullptr ? front->Width() : _cardPosition->cardWidth;
    const float r = kFloorMaxTilt * MgViewRandom::Value();
    // A stack fans out to the right by a quarter card and zig-zags a little.
    const int sub = _targetSubIndex;
    // With a face 100 wide the offsets are (0, 4), (24, -8), (48, 4) and (72, -8) for sub indices
    // 0 to 3. _targetSlot() repeats this sum, and the two must agree or a relay would shift the
    // stack.
    const float e = sub % 2 == 0 ? 0.04f : -0.08f;
    const MgUiPosition& slot = _cardPosition->Badaks()[static_cast<std::size_t>(_targetIndex)];
    const MgVec3 to = slot.Position + MgVec3{wf * 0.24f * static_cast<float>(sub), wf * e, 0.0f};
    // The flight.
    _visible(true);
    // The sub index keeps cards flying to one stack in their order.
    _zIndex(zIndexMove + sub);
    MgTween::Move(Node(), to, kFloorFlight).SetEase(MgEase::InSine);
    MgTween::Scale(Node(), slot.Scale, kFloorFlight);
    // Kept in a member so that OnRelay() can end a broken-off flight with the same tilt. The sign
    // alternates: slot 2 leans by r at sub index 0 and by -r at 1.
    _landingTilt = (_targetIndex + sub) % 2 != 0 ? -r : r;
    MgTween::Rotate(Node(), _landingTilt, kFloorFlight);
    // Face up on the way.
    if (!_opened) {
        _opened = true;
        _playFlip(openFastAnimName);
    }
    // Landed.
    co_await MgUtils::WaitForSeconds(kFloorFlight);
    // Two steps per card: sub indices 0, 1 and 2 rest at 0, 2 and 4 above the base order.
    _zIndex(zIndexBadak + 2 * sub);
    setActive(overShadow, false);
    // The landing sound.
    if (engineDealing())
        _fx(static_cast<int>(_targetSubIndex == 0 ? Fx::CardNoHit0 : Fx::CardMove));
    else if (_targetSubIndex == 0)
        _fx(static_cast<int>(dust ? Fx::CardNoHit1 : Fx::CardNoHit0));
    else if (_lastTarget == _target)
        _fx(static_cast<int>(Fx::CardMove));
    else
        _fx(static_cast<int>(_targetSubIndex >= 3 ? Fx::CardHit1 : Fx::CardHit0));
    // A fourth card on a stack shakes the table.
    if (_lastTarget != _target && _targetSubIndex >= 3)
        MgGameEvent::Earthquake.Emit(this, kEarthquakeMain);
    // Dust where a flip captured nothing.
    if (dust && _owner != nullptr) _owner->PlayDust(to);
    // The shadow, once the card lies face up.
    if (!_opened) co_await MgUtils::WaitForSeconds(0.13f);
    setActive(shadow, true);
}

// Nothing waits for the 0.3 second tweens here: the shadows go and the resting order is set as the
// card leaves, not when it arrives.
MgSequence MgUiCard::_moveToMyHandSub(float delay) {
    if (delay > 0.0f) co_await MgUtils::WaitForSeconds(delay);
    const MgUiPosition& slot =
        _cardPosition->SuddaMyHands()[static_cast<std::size_t>(_targetIndex)];
    _fx(static_cast<int>(Fx::CardMove));
    MgTween::Move(Node(), slot.Position, 0.3f).SetEase(MgEase::OutCubic);
    MgTween::Scale(Node(), slot.Scale, 0.3f);
    MgTween::Rotate(Node(), 0.0f, 0.3f);
    setActive(overShadow, false);
    setActive(shadow, false);
    _zIndex(zIndexBadak);
}

MgSequence MgUiCard::_moveToComHandSub(float delay) {
    if (delay > 0.0f) co_await MgUtils::WaitForSeconds(delay);
    const MgUiPosition& slot =
        _cardPosition->SuddaComHands()[static_cast<std::size_t>(_targetIndex)];
    const float d = MgUiCardSpeed::Hand();
    // The computer's duel cards travel and land with the back up; this flight plays no flip.
    _close();
    _zIndex(zIndexHand + _targetIndex);
    _fx(static_cast<int>(Fx::CardMove));
    MgTween::Move(Node(), slot.Position, d).SetEase(MgEase::OutCubic);
    MgTween::Scale(Node(), slot.Scale, d);
    MgTween::Rotate(Node(), 0.0f, d);
    co_await MgUtils::WaitForSeconds(d);
    setActive(overShadow, false);
    setActive(shadow, false);
}

MgSequence MgUiCard::_moveToBadakSub(float delay) {
    if (delay > 0.0f) co_await MgUtils::WaitForSeconds(delay);
    const float r = kFloorMaxTilt * MgViewRandom::Value();
    const MgUiPosition& slot = _cardPosition->SuddaBadaks()[static_cast<std::size_t>(_targetIndex)];
    // A side already up stays up, and a hidden card appears with its back. The flight itself does
    // not turn it.
    _visible(true);
    _zIndex(zIndexMove);
    MgTween::Move(Node(), slot.Position, kFloorFlight).SetEase(MgEase::InSine);
    MgTween::Scale(Node(), slot.Scale, kFloorFlight);
    // The duel's floor has no stacks, so the lean alternates by slot alone: slot 0 gets r and slot
    // 1 gets -r.
    _landingTilt = _targetIndex % 2 != 0 ? -r : r;
    MgTween::Rotate(Node(), _landingTilt, kFloorFlight);
    co_await MgUtils::WaitForSeconds(kFloorFlight);
    _zIndex(zIndexBadak);
    setActive(overShadow, false);
    _fx(static_cast<int>(engineDealing() ? (_targetSubIndex == 0 ? Fx::CardNoHit0 : Fx::CardMove)
                                         : Fx::CardNoHit0));
    setActive(shadow, true);
}

MgSequence MgUiCard::_moveToMyHandSubOutside(float delay) {
    if (delay > 0.0f) co_await MgUtils::WaitForSeconds(delay);
    // An earlier flight's tweens may still be running and would compete with this one for the
    // position. Only the position is tweened below, so the card keeps the scale and tilt it has
    // now.
    MgTween::Kill(Node());
    const MgUiPosition& slot = _cardPosition->SuddaMyHands()[1];
    _zIndex(zIndexMove);
    _fx(static_cast<int>(Fx::CardMove));
    MgTween::Move(Node(), slot.Position + MgVec3{0.0f, -800.0f, 0.0f}, 0.4f)
        .SetEase(MgEase::InCubic);
}

MgSequence MgUiCard::_moveToMyHandSubInside(float delay) {
    if (delay > 0.0f) co_await MgUtils::WaitForSeconds(delay);
    MgTween::Kill(Node());
    const MgUiPosition& slot = _cardPosition->SuddaMyHands()[1];
    const MgUiPosition& pick = _cardPosition->SuddaPick();
    _zIndex(zIndexMove);
    // The face comes up at once, without a flip, before the card starts towards the pick position.
    _open();
    _fx(static_cast<int>(Fx::CardMove));
    MgTween::Move(Node(), pick.Position, 0.4f).SetEase(MgEase::InCubic);
    // Width and height come from the pick position and z from the hand slot. _targetSlot()
    // combines them in the same way.
    MgTween::Scale(Node(), {pick.Scale.x, pick.Scale.y, slot.Scale.z}, 0.4f)
        .SetEase(MgEase::InCubic);
    setActive(shadow, false);
}

// Records no target. OnRelay() relies on this: a card with target None and live tweens is taken to
// be on its way into the pile and is left alone.
void MgUiCard::MoveToDeck() {
    // From outside, face down.
    _moveToOutside();
    _fx(static_cast<int>(Fx::CardMove));
    // Onto the deck, where it vanishes into the pile.
    const MgUiPosition& deck = _cardPosition->Deck();
    MgTween::Move(Node(), deck.Position + MgVec3{0.0f, 30.0f, 0.0f}, 0.23333333f);
    // The scale ends 0.06 seconds before the move, so the card vanishes just short of the end of
    // its path.
    MgTween::Scale(Node(), deck.Scale, 0.17333333f).OnComplete([this] { _visible(false); });
}

void MgUiCard::OpenFromDeck(bool fast) {
    // A card already turned keeps its place, scale and order.
    if (_opened) return;
    const std::string& name = fast ? openFastAnimName : openFromDeckAnimName;
    _zIndex(zIndexMove);
    _playFlip(name);
    _opened = true;
    const float length = anim != nullptr ? anim->Length(name) : 0.0f;
    // The card grows for exactly as long as the flip lasts. Without an animation the length is 0.
    MgTween::Scale(Node(), _cardPosition->PickScale(), length);
    // The large shadow stays on while the card is lifted; the flight that takes the card away
    // switches it off.
    setActive(overShadow, true);
}

void MgUiCard::OpenLastFromDeck() {
    const int n = MgGameContext::Instance->NumDeckCards();
    const MgVec3 deck = _cardPosition->Deck().Position;
    // Each card left in the deck adds 2.5 to the height: 24 cards put this one 42 above the deck's
    // position, and none puts it 18 below.
    Node().SetLocalPosition(deck +
                            MgVec3{0.0f, static_cast<float>(n) * 60.0f / 24.0f - 18.0f, 0.0f});
    _zIndex(zIndexMove);
    _playFlip(openFastAnimName);
}

void MgUiCard::OpenOnBadak() {
    // Runs in _otherSequence, apart from _moveSequence, so that turning the card does not cut off
    // its flight.
    StopSequence(_otherSequence);
    _otherSequence = StartSequence(_openOnBadak());
}

MgSequence MgUiCard::_openOnBadak() {
    // The shadow is hidden while the card turns and comes back when the flip's length has passed.
    setActive(shadow, false);
    _fx(static_cast<int>(Fx::CardMove));
    _playFlip(openFastAnimName);
    const float length = anim != nullptr ? anim->Length(openFastAnimName) : 0.0f;
    co_await MgUtils::WaitForSeconds(length);
    setActive(shadow, true);
}

void MgUiCard::OpenWithNumber() {
    // Shown ahead of the test below, so a card already face up gets its number too.
    setActive(numberContainer, true);
    if (_opened) return;
    _playFlip(openFromDeckAnimName);
    _fx(static_cast<int>(Fx::CardMove));
    _opened = true;
}

void MgUiCard::Pick() {
    if (!_opened) {
        _playFlip(openAnimName);
        _opened = true;
    }
    MgTween::Scale(Node(), _cardPosition->PickScale(), 0.04f);
    // The cards of one play stack in index order above everything else.
    _zIndex(zIndexMove + _index % 4);
    // Indices from 51 up are the dummy cards: they are seen for 0.2 seconds and then put away. The
    // others stay lifted, with the large shadow under them.
    if (_index > 50) {
        StopSequence(_otherSequence);
        _otherSequence = StartSequence(_visibleAfter(0.2f, false));
    } else {
        setActive(overShadow, true);
    }
}

MgSequence MgUiCard::_visibleAfter(float seconds, bool visible) {
    co_await MgUtils::WaitForSeconds(seconds);
    // Outside first: putting the card outside turns its back up, and a dummy card that has
    // been played must not stay in sight.
    if (!visible) _moveToOutside();
    _visible(visible);
}

// Sets the target fields directly instead of going through Move(), so there is no sound, no change
// of order and no new sequence. _small records which row the card is in, for _targetSlot().
void MgUiCard::SmallMyHand(int index) {
    _target = T::MyHand;
    _targetIndex = index;
    _small = true;
    const MgUiPosition& slot = _cardPosition->MyHandsSmall()[static_cast<std::size_t>(index)];
    const float d = MgUiCardSpeed::MyHandSmall();
    // A flight into the hand may still be tweening towards the full-size slot. Its sequence is not
    // stopped, so its landing steps still follow.
    MgTween::Kill(Node());
    MgTween::Move(Node(), slot.Position, d);
    MgTween::Scale(Node(), slot.Scale, d);
}

void MgUiCard::RestoreMyHand(int index) {
    _target = T::MyHand;
    _targetIndex = index;
    // Cleared so that a relay looks the card up in the full-size row again.
    _small = false;
    const MgUiPosition& slot = _cardPosition->MyHands()[static_cast<std::size_t>(index)];
    const float d = MgUiCardSpeed::MyHandSmall();
    MgTween::Move(Node(), slot.Position, d);
    MgTween::Scale(Node(), slot.Scale, d);
}

// Gives the place where the card rests once its flight is over, by the layout in force now. It
// moves nothing. Each case has to match the end of the flight of the same name, or a relay would
// put the card somewhere the flight does not.
MgUiPosition MgUiCard::_targetSlot() const {
    const MgUiCardPosition& p = *_cardPosition;
    // Clamps to the list, which must not be empty: in a row of ten, index -1 gives slot 0 and
    // index 12 gives slot 9.
    const auto at = [](const auto& slots, int i) {
        return slots[static_cast<std::size_t>(
            std::clamp(i, 0, static_cast<int>(slots.size()) - 1))];
    };
    switch (_target) {
        case T::None:
            break;
        case T::Badak: {
            // As the flight lays it: a stack fans out to the right and zig-zags.
            const float wf = front != nullptr ? front->Width() : p.cardWidth;
            const int sub = _targetSubIndex;
            const float e = sub % 2 == 0 ? 0.04f : -0.08f;
            MgUiPosition slot = at(p.Badaks(), _targetIndex);
            slot.Position =
                slot.Position + MgVec3{wf * 0.24f * static_cast<float>(sub), wf * e, 0.0f};
            return slot;
        }
        case T::MyHand:
            return at(_small ? p.MyHandsSmall() : p.MyHands(), _targetIndex);
        case T::MyGet:
            return p.MyGet(_targetIndex, _targetSubIndex);
        case T::Com0Hand:
            return at(p.Com0Hands(), _targetIndex);
        case T::Com0Get:
            return p.Com0Get(_targetIndex, _targetSubIndex);
        case T::MyHandSub:
            return at(p.SuddaMyHands(), _targetIndex);
        case T::ComHandSub:
            return at(p.SuddaComHands(), _targetIndex);
        case T::BadakSub:
            return at(p.SuddaBadaks(), _targetIndex);
        case T::MyHandSubOutside: {
            MgUiPosition slot = p.SuddaMyHands()[1];
            slot.Position = slot.Position + MgVec3{0.0f, -800.0f, 0.0f};
            // The outward flight leaves the scale alone, so the card keeps its present one.
            slot.Scale = Node().LocalScale();
            return slot;
        }
        case T::MyHandSubInside: {
            MgUiPosition slot = p.SuddaPick();
            slot.Scale = {slot.Scale.x, slot.Scale.y, p.SuddaMyHands()[1].Scale.z};
            return slot;
        }
    }
    // On the deck: a card still face down in the pile, or one the deck has just turned.
    MgUiPosition slot = p.Deck();
    // The deck may have enlarged a card it turned, so a card with a side up keeps its size. A
    // hidden one takes the deck's scale.
    if (FaceShown() || BackShown()) slot.Scale = Node().LocalScale();
    return slot;
}

void MgUiCard::OnRelay(const MgView*) {
    if (_cardPosition == nullptr) return;
    // A card flying back into the pile vanishes there; where it vanishes is not seen.
    if (_target == T::None && Node().TweenCount() > 0) return;
    const MgUiPosition slot = _targetSlot();
    // A flight under way lands at once, tilted as it would have landed.
    if (Node().TweenCount() > 0) {
        // Only the tweens end here. The flight's sequence runs on, so the flip, the resting order
        // and the shadow still come at their time.
        MgTween::Kill(Node());
        // Cards rest at an angle only on the two floors; for every other target the flight turns
        // them to 0.
        const bool tilted = _target == T::Badak || _target == T::BadakSub;
        Node().SetLocalRotation(tilted ? _landingTilt : 0.0f);
    }
    Node().SetLocalPosition(slot.Position);
    Node().SetLocalScale(slot.Scale);
}

void MgUiCard::OnUpdate() {
    // The large shadow follows a lifted card: further out and softer the larger the card is.
    if (overShadow == nullptr || !overShadow->ActiveSelf() || _cardPosition == nullptr) return;
    // How far the card's scale exceeds that of a card on the floor, and never below 0. A scale of
    // 1.8 over a floor scale of 1.0 gives 0.8: the shadow lies 24 to the right at scale 0.9, and
    // 3.2 down when the card is at the deck's height.
    const float k = std::max(Node().LocalScale().x - _cardPosition->Badaks()[0].Scale.x, 0.0f);
    const float y = Node().LocalPosition().y;
    overShadow->SetLocalPosition(
        {30.0f * k, k * (y - _cardPosition->Deck().Position.y + 60.0f) / -15.0f, 0.0f});
    const float s = 1.0f - 0.125f * k;
    overShadow->SetLocalScale({s, s, 1.0f});
}

void MgUiCard::OnPointerClick(const MgPointerEvent&) {
    // Each context hears of the tap only in its own MyTurn state. Both instances must exist, since
    // both states are read.
    if (MgGameContext::Instance->State() == MgGameContext::StateTypes::MyTurn)
        MgGameContext::Instance->PickCard(_index);
    if (MgSubGameContext::Instance->State() == MgSubGameContext::StateTypes::MyTurn)
        MgSubGameContext::Instance->PickCard(_index);
}

void MgUiCard::OnPointerDown(const MgPointerEvent&) {
    // The press scales the animation's node and not the card's own, so it does not disturb a
    // flight that is scaling the card.
    if (anim != nullptr) MgTween::Scale(anim->Node(), {0.95f, 0.95f, 1.0f}, 0.05f);
}

void MgUiCard::OnPointerUp(const MgPointerEvent&) {
    if (anim != nullptr) MgTween::Scale(anim->Node(), MgVec3::One(), 0.05f);
}
