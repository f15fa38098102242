#include "ui/MgUiDialogBase.h"

#include <algorithm>

#include "platform/MgAnimation.h"
#include "platform/MgImage.h"
#include "platform/MgKeys.h"
#include "platform/MgModalOrder.h"
#include "platform/MgNode.h"
#include "platform/MgRect.h"
#include "platform/MgTime.h"
#include "platform/MgUtilsWait.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiSound.h"

bool MgUiDialogBase::AnyOpen() {
    return MgModalOrder::AnyOpen();
}

MgUiDialogBase* MgUiDialogBase::FrontMost() {
    const void* front = MgModalOrder::Front();
    for (MgUiDialogBase* dialog : _openOrder)
        if (dialog == front) return dialog;
    return nullptr;
}

void MgUiDialogBase::_enterOpenOrder() {
    _leaveOpenOrder();
    _openOrder.push_back(this);
    MgModalOrder::Open(this, container != nullptr ? *container : Node());
}

bool MgUiDialogBase::IsShown() const {
    return container != nullptr && container->ActiveSelf();
}

void MgUiDialogBase::OnCreate() {
    _ensureBack();
}

void MgUiDialogBase::_ensureBack() {
    if (!modal || container == nullptr || back != nullptr) return;
    back = &container->CreateChild("back");
    back->SetSiblingIndex(0);
    back->AddPart<MgImage>(nullptr, 2 * BackExtent, 2 * BackExtent)
        .SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    back->SetHitRect(MgRect::Centered(2 * BackExtent, 2 * BackExtent));
    _setBackTakesTaps(_opened);
}

void MgUiDialogBase::OnEnable() {
    // Shown again while still open (its node was hidden and shown): it answers keys again.
    if (_opened && modal &&
        std::find(_openOrder.begin(), _openOrder.end(), this) == _openOrder.end())
        _enterOpenOrder();
}

void MgUiDialogBase::OnDestroy() {
    _leaveOpenOrder();
}

void MgUiDialogBase::OnDisable() {
    _leaveOpenOrder();
    // A close that was waiting dies with the active span; finish it now rather than leave the
    // container shown with no one to hide it.
    if (_closing && container != nullptr) container->SetActive(false);
    _closing = false;
    StopSequence(_closeHandle);
}

void MgUiDialogBase::_open() {
    StopSequence(_closeHandle);
    _closing = false;
    if (container == nullptr) return;
    _ensureBack();
    if (modal) _raiseAmongDialogs();
    container->SetActive(true);
    if (auto* anim = container->GetPart<MgAnimation>()) anim->Play(openAnimName);
    _opened = true;
    ++_openCount;
    _setBackTakesTaps(true);
    _leaveOpenOrder();
    if (modal) _enterOpenOrder();
    _focus(1);
}

void MgUiDialogBase::_close() {
    // Closed, or already closing: the pending deactivation (if any) finishes on its own.
    if (!_opened) return;
    _opened = false;
    _setBackTakesTaps(false);
    _leaveOpenOrder();
    if (container == nullptr) return;
    if (auto* anim = container->GetPart<MgAnimation>()) anim->Play(closeAnimName);
    _closeHandle = StartSequence(_closeSequence());
    _closing = static_cast<bool>(_closeHandle);
    if (!_closing) container->SetActive(false);
}

MgSequence MgUiDialogBase::_closeSequence() {
    co_await MgUtils::WaitForSeconds(CloseDelay);
    _closing = false;
    container->SetActive(false);
}

void MgUiDialogBase::_answered(bool click) {
    if (click) MgUiSound::Fx(MgAudio::Types::Click);
}

void MgUiDialogBase::_setBackTakesTaps(bool takes) {
    // While closing, taps go through to the table again: the question is answered.
    if (back != nullptr) back->SetHitEnabled(takes);
}

void MgUiDialogBase::_raiseAmongDialogs() {
    // A question opened over another one of its layer (the shake question over the chongtong
    // one) is drawn over it, so that the dialog in front is the one asked last. Only past the
    // modal dialogs beside it: what the layer keeps over its dialogs stays over them.
    MgNode* parent = Node().Parent();
    if (parent == nullptr) return;
    int last = -1;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        const MgUiDialogBase* other = parent->Child(i).GetPart<MgUiDialogBase>();
        if (other != nullptr && other->modal) last = static_cast<int>(i);
    }
    if (last > Node().SiblingIndex()) Node().SetSiblingIndex(last);
}

void MgUiDialogBase::_leaveOpenOrder() {
    std::erase(_openOrder, this);
    MgModalOrder::Close(this);
}

void MgUiDialogBase::MarkKeysTaken() {
    _keysFrame = MgTime::FrameSerial();
}

bool MgUiDialogBase::KeysTaken() {
    return _keysFrame == MgTime::FrameSerial();
}

bool MgUiDialogBase::_takeKeys() {
    if (!_opened || !MgKeys::AnyWentDown() || FrontMost() != this) return false;
    if (KeysTaken()) return false;
    _keysFrame = MgTime::FrameSerial();
    return true;
}

void MgUiDialogBase::OnUpdate() {
    // A key answers one dialog: the one in front when the frame's updates reach it first.
    if (_takeKeys()) _answerKeys();
}

void MgUiDialogBase::OnRelay(const MgView*) {
    if (keyFocus != nullptr && keyFocus->ActiveSelf()) _focus(_keyFocus);
}

void MgUiDialogBase::_focus(int side) {
    _keyFocus = side;
    MgUiButtonScale* button = side == 0 ? keyLeft : keyRight;
    if (keyFocus == nullptr) return;
    keyFocus->SetActive(button != nullptr);
    if (button != nullptr) keyFocus->SetLocalPosition(button->Node().LocalPosition());
}

void MgUiDialogBase::_answerKeys() {
    if (keyLeft == nullptr && keyRight == nullptr) return;
    using K = MgKeyTypes;
    MgUiButtonScale* pressed = nullptr;
    if (keyYesNo && (MgKeys::WentDown(K::Yes) || MgKeys::WentDown(K::Go))) pressed = keyRight;
    if (keyYesNo && (MgKeys::WentDown(K::No) || MgKeys::WentDown(K::Stop))) pressed = keyLeft;
    if (MgKeys::WentDown(K::Left) && keyLeft != nullptr) _focus(0);
    if (MgKeys::WentDown(K::Right) && keyRight != nullptr) _focus(1);
    if (MgKeys::WentDown(K::Enter)) pressed = _keyFocus == 0 ? keyLeft : keyRight;
    if (pressed != nullptr) pressed->Click();
}
