/*
 * Turns pointer input into handler calls. For a move, a press or a release it finds the top-most
 * node under the pointer and climbs to the nearest node with an enabled handler. Between events it
 * keeps, per pointer, the hovered and the pressed node as plain pointers, which a dying node
 * clears through Forget. Handlers may change the tree while they run, so the steps of one event
 * depend on their order.
 */
#include "platform/MgPointerRouter.h"

#include "platform/MgNode.h"

namespace {

bool hasHandler(const MgNode& node) {
    for (std::size_t i = 0; i < node.PartCount(); ++i) {
        const MgPart& part = node.Part(i);
        if (part.Enabled() && dynamic_cast<const MgPointerHandler*>(&part) != nullptr) return true;
    }
    return false;
}

// The last hit in draw order is the one on top: walk children from the last.
MgNode* topHit(MgNode& node, float x, float y) {
    if (!node.ActiveSelf()) return nullptr;
    // An inactive node hides its subtree, but a child is tested even where it lies outside its
    // parent's hit rectangle or the parent has hit testing off.
    for (std::size_t i = node.ChildCount(); i-- > 0;)
        if (MgNode* hit = topHit(node.Child(i), x, y)) return hit;
    if (node.HitEnabled() && node.HitRect() && node.HitTest(x, y)) return &node;
    return nullptr;
}

template <typename Call>
void send(MgNode* node, const MgPointerEvent& e, Call call) {
    if (node == nullptr || !node->ActiveInHierarchy()) return;
    // By index: a handler may add parts.
    for (std::size_t i = 0; i < node->PartCount(); ++i) {
        MgPart& part = node->Part(i);
        if (!part.Enabled()) continue;
        if (auto* handler = dynamic_cast<MgPointerHandler*>(&part)) call(*handler, e);
    }
}

}  // namespace

MgPointerRouter::MgPointerRouter() {
    _instance = this;
}

MgPointerRouter::~MgPointerRouter() {
    // A newer router may have taken the place already.
    if (_instance == this) _instance = nullptr;
}

MgNode* MgPointerRouter::HitNode(MgNode& root, float x, float y) {
    return topHit(root, x, y);
}

MgNode* MgPointerRouter::HandlerNode(MgNode* node) {
    // A hit node with no handler on the way up still blocks what it covers: the result is null,
    // and the nodes beneath are not tried.
    for (; node != nullptr; node = node->Parent())
        if (hasHandler(*node)) return node;
    return nullptr;
}

MgPointerRouter::Pointer& MgPointerRouter::_pointer(int id) {
    // Ids out of range share the last slot, while the event sent to handlers keeps its own id.
    if (id < 0 || id >= MaxPointers) id = MaxPointers - 1;
    return _pointers[id];
}

void MgPointerRouter::Forget(const MgNode& node) {
    for (auto& p : _pointers) {
        if (p.hover == &node) p.hover = nullptr;
        if (p.pressed == &node) p.pressed = nullptr;
    }
}

void MgPointerRouter::Dispatch(MgNode& root, const MgInputEvent& event) {
    using T = MgInputEvent::Types;
    Pointer& p = _pointer(event.pointerId);
    const MgPointerEvent e{event.pointerId, event.x, event.y};
    // Each step re-reads the pointer's nodes: a handler may destroy or deactivate them.
    auto moveHoverTo = [&](MgNode* target) {
        if (target == p.hover) return;
        MgNode* old = p.hover;
        p.hover = nullptr;
        send(old, e, [](MgPointerHandler& h, const MgPointerEvent& ev) { h.OnPointerExit(ev); });
        p.hover = target;
        send(target, e,
             [](MgPointerHandler& h, const MgPointerEvent& ev) { h.OnPointerEnter(ev); });
    };
    switch (event.type) {
        case T::PointerMove:
            moveHoverTo(HandlerNode(HitNode(root, e.x, e.y)));
            break;
        case T::PointerDown: {
            MgNode* target = HandlerNode(HitNode(root, e.x, e.y));
            moveHoverTo(target);
            // Taken from the hover, not from target: if an Enter handler tore the node down,
            // Forget has made the hover null and no Down is sent.
            p.pressed = p.hover;
            send(p.pressed, e,
                 [](MgPointerHandler& h, const MgPointerEvent& ev) { h.OnPointerDown(ev); });
            break;
        }
        case T::PointerUp: {
            send(p.pressed, e,
                 [](MgPointerHandler& h, const MgPointerEvent& ev) { h.OnPointerUp(ev); });
            // A node that went during Up has been forgotten (p.pressed is null then).
            MgNode* pressed = p.pressed;
            p.pressed = nullptr;
            // Hit again after Up, whose handler may have moved or covered the node; a Click needs
            // the pressed node to be the one found here.
            MgNode* under = HandlerNode(HitNode(root, e.x, e.y));
            if (pressed != nullptr && under == pressed && _clickObserver != nullptr)
                _clickObserver(*pressed);
            if (pressed != nullptr && under == pressed)
                send(pressed, e,
                     [](MgPointerHandler& h, const MgPointerEvent& ev) { h.OnPointerClick(ev); });
            // A lifted touch is nowhere, so it only exits; a mouse stays, and the Click may have
            // changed what lies under it.
            if (event.touch)
                moveHoverTo(nullptr);
            else
                moveHoverTo(HandlerNode(HitNode(root, e.x, e.y)));
            break;
        }
        case T::PointerCancel: {
            MgNode* pressed = p.pressed;
            p.pressed = nullptr;
            // A cancelled press still ends with an Up, but no Click follows.
            send(pressed, e,
                 [](MgPointerHandler& h, const MgPointerEvent& ev) { h.OnPointerUp(ev); });
            moveHoverTo(nullptr);
            break;
        }
        case T::Back:
        case T::Quit:
        case T::Key:
        case T::Wheel:
            break;
    }
}
