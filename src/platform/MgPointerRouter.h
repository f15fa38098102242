#pragma once

#include <array>

#include "platform/MgInputEvent.h"
#include "platform/MgPointerHandler.h"

class MgNode;

// Routes pointer input from the backend to the nodes of the scene (see MgPointerHandler for who
// receives what, in which order). Forgets a node the moment it goes, so it never calls into one
// that is gone. One per runtime (Instance()).
class MgPointerRouter {
public:
    static constexpr int MaxPointers = 10;

    MgPointerRouter();
    ~MgPointerRouter();
    MgPointerRouter(const MgPointerRouter&) = delete;
    MgPointerRouter& operator=(const MgPointerRouter&) = delete;
    static MgPointerRouter* Instance() { return _instance; }

    // Handles one pointer event against the tree under `root`.
    void Dispatch(MgNode& root, const MgInputEvent& event);

    // The top-most effectively active node under the canvas point that accepts pointer input.
    static MgNode* HitNode(MgNode& root, float x, float y);
    // The nearest node from `node` upward with an enabled pointer handler.
    static MgNode* HandlerNode(MgNode* node);

    // Called by a node that goes, or leaves the tree.
    void Forget(const MgNode& node);

    // A diagnostic told of every node about to receive a click (matgo --log-clicks, which the
    // end-to-end tests read); nullptr for none.
    static void SetClickObserver(void (*observer)(const MgNode& node)) {
        _clickObserver = observer;
    }

private:
    struct Pointer {
        MgNode* hover = nullptr;
        MgNode* pressed = nullptr;
    };
    Pointer& _pointer(int id);

    static inline MgPointerRouter* _instance = nullptr;
    static inline void (*_clickObserver)(const MgNode&) = nullptr;
    std::array<Pointer, MaxPointers> _pointers{};
};
