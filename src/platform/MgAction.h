#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

// A callable with no arguments kept inline in a small buffer, never on the heap: completion
// callbacks of tweens are made many times a second and must not allocate. A lambda capturing a
// few pointers or numbers fits; a larger one is refused at compile time.
class MgAction {
public:
    static constexpr std::size_t Capacity = 6 * sizeof(void*);

    MgAction() = default;

    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, MgAction>>>
    MgAction(F&& f) {  // NOLINT: implicit on purpose, so lambdas pass as they are
        using T = std::decay_t<F>;
        static_assert(sizeof(T) <= Capacity, "MgAction: the callable captures too much");
        static_assert(alignof(T) <= alignof(std::max_align_t), "MgAction: over-aligned callable");
        static_assert(std::is_nothrow_move_constructible_v<T>, "MgAction: callable must move");
        ::new (static_cast<void*>(_storage)) T(std::forward<F>(f));
        _ops = &_opsFor<T>;
    }

    MgAction(MgAction&& o) noexcept { _moveFrom(o); }
    MgAction& operator=(MgAction&& o) noexcept {
        if (this != &o) {
            reset();
            _moveFrom(o);
        }
        return *this;
    }
    MgAction(const MgAction&) = delete;
    MgAction& operator=(const MgAction&) = delete;
    ~MgAction() { reset(); }

    explicit operator bool() const { return _ops != nullptr; }
    void operator()() {
        if (_ops != nullptr) _ops->invoke(_storage);
    }

    void reset() {
        if (_ops != nullptr) {
            _ops->destroy(_storage);
            _ops = nullptr;
        }
    }

private:
    struct Ops {
        void (*invoke)(void*);
        void (*move)(void* to, void* from);
        void (*destroy)(void*);
    };

    template <typename T>
    static constexpr Ops _opsFor = {
        [](void* p) { (*static_cast<T*>(p))(); },
        [](void* to, void* from) { ::new (to) T(std::move(*static_cast<T*>(from))); },
        [](void* p) { static_cast<T*>(p)->~T(); },
    };

    void _moveFrom(MgAction& o) {
        if (o._ops != nullptr) {
            o._ops->move(_storage, o._storage);
            _ops = o._ops;
            o.reset();
        }
    }

    alignas(std::max_align_t) unsigned char _storage[Capacity];
    const Ops* _ops = nullptr;
};
