#pragma once

#include <atomic>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "events/MgEventScope.h"

// Lists of handlers that an event replaced are not freed at once: an emission that is still
// walking one must be able to finish. They are kept here and freed at a quiescent point, a
// moment when no emission runs (the main loop calls MgEventReclaim once per frame; the destructor
// of an event frees what it still holds).
class MgEventRetired {
public:
    virtual ~MgEventRetired() = default;
    MgEventRetired* _nextRetired = nullptr;

    static void Retire(MgEventRetired* list);
    // Frees every retired list. Must not be called from inside an emission; when it is, it
    // leaves the lists for a later call.
    static void Reclaim();
    // Depth of emissions running on this thread (constant-initialised, so reading it is one
    // thread-local access, not a call).
    static int& EmissionDepth() { return _emissionDepth; }

private:
    static inline thread_local int _emissionDepth = 0;
};

inline void MgEventReclaim() {
    MgEventRetired::Reclaim();
}

// A typed multicast event: an ordered list of handlers called synchronously by Emit.
// The list is immutable; every change builds a new one and swaps it in with compare-and-swap, so
// subscribing is lock-free and Emit walks one consistent snapshot without locking or allocating.
template <typename... Args>
class MgEvent {
public:
    // A handler. Its identity is (receiver, member operation): two handlers built separately
    // from the same receiver and member compare equal, which is what unsubscribing matches.
    class Delegator {
    public:
        Delegator() = default;

        // Bound at compile time, the cheapest to call: Delegator::Bind<&C::Method>(this).
        template <auto Method, typename C>
        static Delegator Bind(C* receiver) {
            Delegator d;
            d._receiver = const_cast<void*>(static_cast<const void*>(receiver));
            d._thunk = &_boundThunk<Method, C>;
            return d;
        }

        // Bound at run time from a member pointer.
        template <typename C>
        Delegator(C* receiver, void (C::*method)(Args...)) {
            using Member = void (C::*)(Args...);
            static_assert(sizeof(Member) <= sizeof(_member), "member pointer too large");
            _receiver = receiver;
            std::memcpy(_member, &method, sizeof(Member));
            _thunk = &_memberThunk<C>;
        }

        // A free function; its identity is the function.
        Delegator(void (*function)(Args...)) {  // NOLINT: implicit on purpose
            static_assert(sizeof(function) <= sizeof(_member));
            std::memcpy(_member, &function, sizeof(function));
            _thunk = &_functionThunk;
        }

        // Any callable object the caller keeps alive; its identity is the object's address.
        template <typename F>
        static Delegator Callable(F* callable) {
            Delegator d;
            d._receiver = callable;
            d._thunk = &_callableThunk<F>;
            return d;
        }

        void operator()(Args... args) const { _thunk(*this, std::forward<Args>(args)...); }

        bool operator==(const Delegator& other) const {
            return _thunk == other._thunk && _receiver == other._receiver &&
                   std::memcmp(_member, other._member, sizeof(_member)) == 0;
        }

        explicit operator bool() const { return _thunk != nullptr; }
        // The object it calls; none for a free function.
        const void* Receiver() const { return _receiver; }

    private:
        using Thunk = void (*)(const Delegator&, Args...);

        template <auto Method, typename C>
        static void _boundThunk(const Delegator& d, Args... args) {
            (static_cast<C*>(d._receiver)->*Method)(std::forward<Args>(args)...);
        }

        template <typename C>
        static void _memberThunk(const Delegator& d, Args... args) {
            void (C::*method)(Args...);
            std::memcpy(&method, d._member, sizeof(method));
            (static_cast<C*>(d._receiver)->*method)(std::forward<Args>(args)...);
        }

        static void _functionThunk(const Delegator& d, Args... args) {
            void (*function)(Args...);
            std::memcpy(&function, d._member, sizeof(function));
            function(std::forward<Args>(args)...);
        }

        template <typename F>
        static void _callableThunk(const Delegator& d, Args... args) {
            (*static_cast<F*>(d._receiver))(std::forward<Args>(args)...);
        }

        void* _receiver = nullptr;
        alignas(void*) unsigned char _member[2 * sizeof(void*)]{};
        Thunk _thunk = nullptr;
    };

    constexpr MgEvent() = default;
    MgEvent(const MgEvent&) = delete;
    MgEvent& operator=(const MgEvent&) = delete;
    ~MgEvent() { delete _event.load(std::memory_order_acquire); }

    // Removes the handler, then appends it: it is never present twice, and subscribing it again
    // moves it to the end of the calling order.
    MgEvent& operator+=(const Delegator& handler) {
        _replace([&](const List* old, List& fresh) {
            _copyWithout(old, handler, fresh);
            fresh.Add(handler);
        });
        return *this;
    }

    // Removes the last occurrence of an equal handler; nothing happens when there is none.
    MgEvent& operator-=(const Delegator& handler) {
        _replace([&](const List* old, List& fresh) { _copyWithout(old, handler, fresh); });
        return *this;
    }

    void Subscribe(const Delegator& handler) { *this += handler; }
    void Unsubscribe(const Delegator& handler) { *this -= handler; }

    // Calls every handler of the list as it stands now, in order. Handlers subscribed during
    // the emission are not called by it; handlers unsubscribed during it still are.
    void Emit(Args... args) const {
        const List* list = _event.load(std::memory_order_acquire);
        if (list == nullptr) return;
        DepthGuard guard;
        if (const MgEventScope* scope = MgEventScope::Current()) {
            for (std::size_t i = 0; i < list->count; ++i)
                if (scope->Hears(list->handlers[i].Receiver())) list->handlers[i](args...);
            return;
        }
        for (std::size_t i = 0; i < list->count; ++i)
            list->handlers[i](args...);
    }

    std::size_t Count() const {
        const List* list = _event.load(std::memory_order_acquire);
        return list == nullptr ? 0 : list->count;
    }

    bool Contains(const Delegator& handler) const {
        const List* list = _event.load(std::memory_order_acquire);
        if (list == nullptr) return false;
        for (std::size_t i = 0; i < list->count; ++i)
            if (list->handlers[i] == handler) return true;
        return false;
    }

private:
    struct List final : MgEventRetired {
        explicit List(std::size_t capacity) : handlers(new Delegator[capacity]) {}
        ~List() override { delete[] handlers; }
        void Add(const Delegator& d) { handlers[count++] = d; }
        Delegator* handlers;
        std::size_t count = 0;
    };

    struct DepthGuard {
        DepthGuard() { ++MgEventRetired::EmissionDepth(); }
        ~DepthGuard() { --MgEventRetired::EmissionDepth(); }
    };

    static void _copyWithout(const List* old, const Delegator& handler, List& fresh) {
        if (old == nullptr) return;
        std::size_t skip = old->count;
        for (std::size_t i = old->count; i-- > 0;) {
            if (old->handlers[i] == handler) {
                skip = i;
                break;
            }
        }
        for (std::size_t i = 0; i < old->count; ++i)
            if (i != skip) fresh.Add(old->handlers[i]);
    }

    template <typename Build>
    void _replace(Build build) {
        const List* old = _event.load(std::memory_order_acquire);
        for (;;) {
            auto* fresh = new List((old == nullptr ? 0 : old->count) + 1);
            build(old, *fresh);
            List* next = fresh;
            if (fresh->count == 0) {
                delete fresh;
                next = nullptr;
            }
            if (next == old) return;
            if (_event.compare_exchange_weak(old, next, std::memory_order_acq_rel,
                                             std::memory_order_acquire)) {
                if (old != nullptr) MgEventRetired::Retire(const_cast<List*>(old));
                return;
            }
            delete next;
        }
    }

    std::atomic<const List*> _event{nullptr};
};
