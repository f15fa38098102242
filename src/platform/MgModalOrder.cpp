#include "platform/MgModalOrder.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/MgNode.h"

namespace {

// Deep enough for any scene we build; a deeper chain is cut at its root end, which only ever
// makes two such nodes compare by the part of the chain that was kept.
constexpr std::size_t kMaxDepth = 64;

struct Chain {
    std::array<const MgNode*, kMaxDepth> nodes{};
    std::size_t size = 0;

    explicit Chain(const MgNode& node) {
        // Leaf first, then reversed so that the root comes first.
        for (const MgNode* n = &node; n != nullptr && size < kMaxDepth; n = n->Parent())
            nodes[size++] = n;
        std::reverse(nodes.begin(), nodes.begin() + static_cast<std::ptrdiff_t>(size));
    }
};

}  // namespace

void MgModalOrder::Open(const void* owner, const MgNode& node) {
    Close(owner);
    if (_open.capacity() == 0) _open.reserve(16);
    _open.push_back({owner, &node});
}

void MgModalOrder::Close(const void* owner) {
    std::erase_if(_open, [owner](const Entry& e) { return e.owner == owner; });
}

bool MgModalOrder::IsOpen(const void* owner) {
    return std::any_of(_open.begin(), _open.end(),
                       [owner](const Entry& e) { return e.owner == owner; });
}

bool MgModalOrder::DrawsOver(const MgNode& a, const MgNode& b) {
    const Chain ca(a), cb(b);
    std::size_t i = 0;
    while (i < ca.size && i < cb.size && ca.nodes[i] == cb.nodes[i])
        ++i;
    // One lies inside the other (or they are the same node): the inner one draws last.
    if (i == ca.size || i == cb.size) return ca.size > cb.size;
    // Siblings under the last shared node: the later child draws over the earlier one.
    return ca.nodes[i]->SiblingIndex() > cb.nodes[i]->SiblingIndex();
}

const void* MgModalOrder::Front() {
    const Entry* front = nullptr;
    for (const Entry& e : _open)
        if (front == nullptr || !DrawsOver(*front->node, *e.node)) front = &e;
    return front != nullptr ? front->owner : nullptr;
}
