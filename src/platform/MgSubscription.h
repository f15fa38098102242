#pragma once

#include "events/MgEvent.h"

class MgView;

// One handler of a view bound to one event for one of the view's spans: the *exists* span
// (OnCreate..OnDestroy) or the *active* span (OnEnable..OnDisable). The view subscribes it when
// the span opens and unsubscribes it when the span closes, every time, so no view writes the
// pair by hand. Declared as a member, next to the handler it binds:
//
//   void _onNewGame(const void* sender, int first, ...);
//   MgSubscription _newGame = WhileExists<&MgUiCard::_onNewGame>(MgGameEvent::NewGame);
//
// It is part of the view: nothing is allocated for it (only the event's own list changes when
// it subscribes). It opens after the span's callback has run (so OnCreate and OnEnable may set
// up what the handler reads) and closes before the closing callback runs.
class MgSubscription {
public:
    enum class Span { Exists, Active };

    MgSubscription(const MgSubscription&) = delete;
    MgSubscription& operator=(const MgSubscription&) = delete;
    ~MgSubscription();

    bool Subscribed() const { return _subscribed; }

private:
    friend class MgView;
    using Toggle = void (*)(void* event, MgView& view, bool on);

    MgSubscription(MgView& view, Span span, void* event, Toggle toggle);
    void _set(bool on);

    template <auto Method, typename Receiver, typename... Args>
    static void _toggle(void* event, MgView& view, bool on) {
        auto& target = *static_cast<MgEvent<Args...>*>(event);
        const auto handler =
            MgEvent<Args...>::Delegator::template Bind<Method>(static_cast<Receiver*>(&view));
        if (on)
            target += handler;
        else
            target -= handler;
    }

    MgView& _view;
    MgSubscription* _next = nullptr;
    void* _event;
    Toggle _toggleFn;
    Span _span;
    bool _subscribed = false;
};
