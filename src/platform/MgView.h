#pragma once

#include "platform/MgPart.h"
#include "platform/MgSequence.h"
#include "platform/MgSubscription.h"

#include <type_traits>

// Base of every view: a part of a node with the lifecycle a game engine gives its scripts.
//
//   OnCreate      once, when the view first finds itself in the scene on an effectively active
//                 node (at once when added to such a node; otherwise at its first activation).
//                 Start of the *exists* span: subscribe here what the view hears all its life.
//   OnEnable      each time the view becomes active: in the scene, node effectively active and
//                 the view enabled. Start of the *active* span.
//   OnStart       once, before the view's first OnUpdate, at the start of the next update phase.
//   OnUpdate      every frame while active, after input, sequences and tweens.
//   OnEndOfFrame  every frame while active, after every OnUpdate.
//   OnDisable     each time the active span ends (deactivation, disabling, detaching, going).
//   OnDestroy     once, when a created view goes. End of the exists span.
//   OnLanguageChanged  once after the player chose another language, for every created view,
//                 active or not, before the frame's OnUpdate: a view that filled its texts
//                 from format strings fills them again. Labels set from a catalogue entry
//                 read themselves again without it.
//
// Callbacks come in creation order within a phase. Spans always close: a created view always
// gets OnDestroy, an enabled one OnDisable first.
//
// Event handlers are bound to a span with WhileExists / WhileActive (see MgSubscription), which
// subscribe and unsubscribe them as the spans open and close.
//
// Timed sequences belong to their view: StartSequence refuses (returns an empty handle) while the
// view is not active; the view's sequences stop when its node is deactivated or it goes, but not
// when only the view is disabled.
class MgView : public MgPart {
public:
    MgView() = default;
    ~MgView() override;

    void SetEnabled(bool enabled) override;

    bool IsCreated() const { return _created; }
    // In the active span.
    bool IsActive() const { return _inActiveSpan; }
    bool IsStarted() const { return _started; }

    // Runs the sequence at once up to its first wait, then on the clock. An empty handle when
    // the view is not active (nothing of the sequence runs) or the sequence was empty.
    MgSequenceHandle StartSequence(MgSequence sequence);
    // Stops a sequence of this view and clears the handle; its remaining steps never run,
    // tweens it started keep running. Stopping an ended or empty handle does nothing.
    void StopSequence(MgSequenceHandle& handle);
    void StopAllSequences();

    // The scene was laid out again for another screen (see MgRelay): a created view puts what
    // it placed by itself where the new layout wants it. `built` is the same view of a scene
    // built afresh for the screen as it is now (never created, nothing of it runs), or nullptr
    // when the view has no twin there (it was made at run time).
    void Relay(const MgView* built) {
        if (_created && !_destroyed) OnRelay(built);
    }
    // Whether the re-laying may put the twin's whole node in the place of this view's node
    // instead (a closed page whose builder arranges it differently in each layout); its twin
    // then runs in its place.
    virtual bool ReplacedOnRelay() const { return false; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnLanguageChanged() {}
    // What Relay asks of a view; most views keep nothing of the layout and need none.
    virtual void OnRelay(const MgView* /*built*/) {}

    // A member handler bound to an event for the exists span or the active span:
    //   MgSubscription _turn = WhileActive<&MgUiCard::_onTurnStarted>(MgGameEvent::TurnStarted);
    template <auto Method, typename... Args>
    MgSubscription WhileExists(MgEvent<Args...>& event) {
        return _bind<Method>(MgSubscription::Span::Exists, event);
    }
    template <auto Method, typename... Args>
    MgSubscription WhileActive(MgEvent<Args...>& event) {
        return _bind<Method>(MgSubscription::Span::Active, event);
    }

private:
    friend class MgScene;
    friend class MgNode;
    friend class MgSubscription;

    template <typename M>
    struct MemberOf;
    template <typename C, typename... A>
    struct MemberOf<void (C::*)(A...)> {
        using Type = C;
    };
    template <typename C, typename... A>
    struct MemberOf<void (C::*)(A...) noexcept> {
        using Type = C;
    };

    template <auto Method, typename... Args>
    MgSubscription _bind(MgSubscription::Span span, MgEvent<Args...>& event) {
        using Receiver = typename MemberOf<decltype(Method)>::Type;
        static_assert(std::is_base_of_v<MgView, Receiver>, "the handler must be a view's member");
        return MgSubscription(*this, span, &event,
                              &MgSubscription::_toggle<Method, Receiver, Args...>);
    }
    // Called by the scene right after a span's opening callback and right before its closing one.
    void _openSpan(MgSubscription::Span span);
    void _closeSpan(MgSubscription::Span span);

    MgSubscription* _firstSubscription = nullptr;
    MgSubscription* _lastSubscription = nullptr;
    bool _created = false;
    bool _inActiveSpan = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
};
