/*
 * Flattens a node tree depth first into a list of draw items. A node's parts append their items
 * before its children are visited, so an item later in the list belongs to a descendant, a later
 * part or a later sibling.
 */
#include "platform/MgDrawList.h"

#include "platform/MgNode.h"

void MgDrawItem::Corners(float xs[4], float ys[4]) const {
    world.Apply(rect.x, rect.y, xs[0], ys[0]);
    world.Apply(rect.x + rect.width, rect.y, xs[1], ys[1]);
    world.Apply(rect.x + rect.width, rect.y + rect.height, xs[2], ys[2]);
    world.Apply(rect.x, rect.y + rect.height, xs[3], ys[3]);
}

void MgDrawList::Build(const MgNode& root) {
    _items.clear();
    if (!root.ActiveSelf()) return;
    _visit(root, MgAffine::Identity(), 1.0f);
}

void MgDrawList::_visit(const MgNode& node, const MgAffine& parentWorld, float parentOpacity) {
    const float opacity = parentOpacity * node.Opacity();
    // Opacity multiplies down the tree, so 0.5 under 0.5 gives 0.25, and below a zero no
    // descendant can become visible again.
    if (opacity <= 0.0f) return;
    const MgAffine world = parentWorld * node.LocalTransform();
    for (std::size_t i = 0; i < node.PartCount(); ++i)
        node.Part(i).AppendDraw(*this, world, opacity);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const MgNode& child = node.Child(i);
        if (child.ActiveSelf()) _visit(child, world, opacity);
    }
}
