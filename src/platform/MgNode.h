#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/MgAffine.h"
#include "platform/MgLayout.h"
#include "platform/MgPart.h"
#include "platform/MgRect.h"
#include "platform/MgVec3.h"

class MgScene;
class MgView;

// A node of the scene tree. Coordinates are canvas units, y up: the scene root spans the canvas
// (1080 wide, portrait) with its origin at the lower-left corner. A node places its children by
// its local position, z rotation (degrees, counter-clockwise) and scale; its opacity multiplies
// down the tree. Later siblings draw on top of earlier ones.
//
// A node is *in the scene* when its topmost ancestor is the root of the live MgScene; only then
// do its views live (created, enabled, updated; see MgView). A subtree built on its own is inert
// until it is attached, so that the scene can wire the views' fields before they wake up.
class MgNode {
public:
    explicit MgNode(std::string name = {});
    ~MgNode();
    MgNode(const MgNode&) = delete;
    MgNode& operator=(const MgNode&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Tree.
    MgNode* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    MgNode& Child(std::size_t index) const { return *_children[index]; }
    // Appends the node as the last child (drawn on top) and returns it.
    MgNode& AddChild(std::unique_ptr<MgNode> child);
    // A new empty child.
    MgNode& CreateChild(std::string name = {});
    // Detaches a child and hands it back; its views leave their active span.
    std::unique_ptr<MgNode> RemoveChild(MgNode& child);
    // Moves the node under another parent, keeping its local values.
    void SetParent(MgNode& parent);
    // A child with the name, else the first descendant with it (each child's subtree in turn);
    // a path "a/b" walks children.
    MgNode* Find(std::string_view path) const;
    bool IsAncestorOf(const MgNode& node) const;

    // Sibling order: 0 draws first. Setting clamps to the valid range, so a large index (the
    // views use 100) makes the node the last child.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Draw order by key, for a container whose children overlap in changing order (the cards):
    // once it sorts its children, a change of a child's key (or a new child) marks the order
    // dirty, and at the end of the frame the children are put in ascending order of key, equal
    // keys in the order they were added. Sorting moves nothing else and allocates nothing.
    bool SortsChildren() const { return _sortsChildren; }
    void SetSortsChildren(bool sorts);
    int SortKey() const { return _sortKey; }
    void SetSortKey(int key);
    // Sorts at the end of this frame (at once when the node is not in the live scene).
    void MarkOrderDirty();

    // Activation: effective when the node and all its ancestors are active.
    bool ActiveSelf() const { return _active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Local placement.
    const MgVec3& LocalPosition() const { return _position; }
    void SetLocalPosition(const MgVec3& position) { _position = position; }
    const MgVec3& LocalScale() const { return _scale; }
    void SetLocalScale(const MgVec3& scale) { _scale = scale; }
    // Rotation about z, degrees.
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees) { _rotation = degrees; }
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }

    // Layout (see MgLayout): a node with one is placed in its parent's rectangle at once when
    // it is in the scene, and again whenever the canvas or the safe area changes.
    const std::optional<MgLayout>& Layout() const { return _layout; }
    void SetLayout(const MgLayout& layout);
    void ClearLayout() { _layout.reset(); }
    // The node's rectangle in its local units. With a layout: the laid-out rectangle around
    // its pivot. The canvas (the scene's root): (0, 0) to its width and height. Any other node
    // passes its parent's rectangle through, in its own units (its rotation aside); a detached
    // root has an empty one.
    MgRect Rect() const;
    // Places the node (when it has a layout) and every node with a layout under it, now.
    void ApplyLayout();

    MgAffine LocalTransform() const { return MgAffine::Local(_position, _rotation, _scale); }
    MgAffine WorldTransform() const;
    float WorldOpacity() const;
    // The world position of the node's origin, in canvas units.
    MgVec3 WorldPosition() const;

    // Hit testing: a rectangle in local units (before the node's own scale); the node receives
    // pointer input when it has one, hit testing is enabled and it is effectively active.
    const std::optional<MgRect>& HitRect() const { return _hitRect; }
    void SetHitRect(const MgRect& rect) { _hitRect = rect; }
    void ClearHitRect() { _hitRect.reset(); }
    bool HitEnabled() const { return _hitEnabled; }
    void SetHitEnabled(bool enabled) { _hitEnabled = enabled; }
    // Whether a canvas point lies inside the hit rectangle (activation not considered).
    bool HitTest(float canvasX, float canvasY) const;

    // Parts.
    template <typename T, typename... Args>
    T& AddPart(Args&&... args) {
        return static_cast<T&>(_addPart(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <typename T>
    T& AddPart(std::unique_ptr<T> part) {
        return static_cast<T&>(_addPart(std::move(part)));
    }
    // The first part of type T on this node, or nullptr.
    template <typename T>
    T* GetPart() const {
        for (const auto& p : _parts)
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }
    std::size_t PartCount() const { return _parts.size(); }
    MgPart& Part(std::size_t index) const { return *_parts[index]; }

    // A deep copy: names, activation, placement, opacity, hit rectangles and the parts that
    // can be cloned. The copy is detached; attach it to bring its views to life.
    std::unique_ptr<MgNode> Clone() const;

    // Destroys the node and its subtree at the end of the current frame (or at once when the
    // node is not in the live scene): handlers that are running may still touch it until then.
    void Destroy();

    MgScene* Scene() const { return _scene; }
    bool InScene() const { return _scene != nullptr; }

    // Counter of tweens running on this node, kept by MgTween so that a dying node stops them.
    int& TweenCount() { return _tweenCount; }

private:
    friend class MgScene;
    MgPart& _addPart(std::unique_ptr<MgPart> part);
    void _setScene(MgScene* scene);
    void _refreshViews();
    void _leaveSpans();
    void _teardown();
    // By (sort key, order added); called by the scene at the end of the frame.
    void _sortChildren();
    std::unique_ptr<MgNode> _cloneInto(MgCloneMap& map,
                                       std::vector<std::pair<const MgPart*, MgNode*>>& late) const;

    std::string _name;
    MgNode* _parent = nullptr;
    std::vector<std::unique_ptr<MgNode>> _children;
    std::vector<std::unique_ptr<MgPart>> _parts;
    MgScene* _scene = nullptr;
    MgVec3 _position;
    MgVec3 _scale = MgVec3::One();
    float _rotation = 0.0f;
    float _opacity = 1.0f;
    std::optional<MgRect> _hitRect;
    std::optional<MgLayout> _layout;
    bool _hitEnabled = true;
    bool _active = true;
    bool _tornDown = false;
    bool _destroyQueued = false;
    bool _sortsChildren = false;
    bool _sortQueued = false;
    int _sortKey = 0;
    // When the node was added under its parent, counted over the whole run.
    std::uint64_t _added = 0;
    int _tweenCount = 0;
};
