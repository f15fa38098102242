/*
 * Connects a view to the scene, the sequencer and its event subscriptions. Each subscription links
 * its own address into a singly linked list headed in the view, and opening or closing a span
 * walks that list to toggle the entries of that span. The list owns nothing: a subscription must
 * stay at its address and must not outlive its view, because its destructor rewrites the view's
 * list ends.
 */
#include "platform/MgView.h"

#include "platform/MgNode.h"
#include "platform/MgScene.h"
#include "platform/MgSequencer.h"

MgView::~MgView() {
    // By now the members of the derived view are destroyed, its subscriptions among them. Either
    // singleton may be gone already, so both are checked.
    if (auto* sequencer = MgSequencer::Instance()) sequencer->StopAll(this);
    if (auto* scene = MgScene::Instance()) scene->Forget(*this);
}

void MgView::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (IsAttached())
        if (auto* scene = MgScene::Instance()) scene->Refresh(*this);
}

MgSequenceHandle MgView::StartSequence(MgSequence sequence) {
    MgSequencer* sequencer = MgSequencer::Instance();
    // IsAttached is tested before Node() is used, so the order of these conditions matters.
    if (sequencer == nullptr || !IsAttached() || _destroyed || !Node().InScene() ||
        !Node().ActiveInHierarchy())
        return {};
    return sequencer->Start(std::move(sequence), this);
}

void MgView::StopSequence(MgSequenceHandle& handle) {
    if (auto* sequencer = MgSequencer::Instance()) sequencer->Stop(handle);
    handle = {};
}

void MgView::StopAllSequences() {
    if (auto* sequencer = MgSequencer::Instance()) sequencer->StopAll(this);
}

void MgView::_openSpan(MgSubscription::Span span) {
    for (MgSubscription* s = _firstSubscription; s != nullptr; s = s->_next)
        if (s->_span == span) s->_set(true);
}

void MgView::_closeSpan(MgSubscription::Span span) {
    for (MgSubscription* s = _firstSubscription; s != nullptr; s = s->_next)
        if (s->_span == span) s->_set(false);
}

MgSubscription::MgSubscription(MgView& view, Span span, void* event, Toggle toggle)
    : _view(view), _event(event), _toggleFn(toggle), _span(span) {
    // Kept in declaration order, so that two handlers of one view on one event are called in
    // the order they are declared.
    if (view._lastSubscription == nullptr)
        view._firstSubscription = this;
    else
        view._lastSubscription->_next = this;
    view._lastSubscription = this;
    // A subscription made while its span is already open (a view's member built late) joins it.
    if (span == Span::Exists ? view.IsCreated() : view.IsActive()) _set(true);
}

MgSubscription::~MgSubscription() {
    _set(false);
    MgSubscription* previous = nullptr;
    for (MgSubscription* s = _view._firstSubscription; s != nullptr; previous = s, s = s->_next) {
        if (s != this) continue;
        (previous == nullptr ? _view._firstSubscription : previous->_next) = _next;
        // Removing the tail moves it back to the previous entry, or to null when this was the only
        // one, so that the next subscription starts a new list.
        if (_view._lastSubscription == this) _view._lastSubscription = previous;
        break;
    }
}

void MgSubscription::_set(bool on) {
    if (_subscribed == on) return;
    // Set before the toggle runs, so a nested call with the same value returns at once.
    _subscribed = on;
    _toggleFn(_event, _view, on);
}
