/*
 * Keeps a tree of owned nodes in step with the live scene. Attaching a subtree hands it the scene
 * pointer, lays it out and then refreshes its views; detaching clears the pointer first and
 * refreshes them again. Destruction ends the active spans of the subtree, then tears down its
 * views and takes its nodes out of the tweens, the pointer router and the scene's queues before
 * memory is freed. Placement is computed on demand up the parent chain, and children stand in the
 * order set by hand or sorted by key.
 */
#include "platform/MgNode.h"

#include <algorithm>

#include "platform/MgCloneMap.h"
#include "platform/MgPointerRouter.h"
#include "platform/MgScene.h"
#include "platform/MgScreen.h"
#include "platform/MgTween.h"
#include "platform/MgView.h"

namespace {
// Children added so far, over the whole run: the tie-break of sorted draw orders.
std::uint64_t addedCount = 0;
}  // namespace

MgNode::MgNode(std::string name) : _name(std::move(name)) {}

MgNode::~MgNode() {
    _teardown();
}

MgNode& MgNode::AddChild(std::unique_ptr<MgNode> child) {
    MgNode& added = *child;
    if (added._parent != nullptr) {
        // A node already owned elsewhere cannot be handed over by pointer; keep the tree sound.
        child.release();
        return added;
    }
    added._parent = this;
    // Numbered anew at each attachment, so a node moved in by SetParent sorts after siblings that
    // share its key.
    added._added = ++addedCount;
    _children.push_back(std::move(child));
    if (_sortsChildren) MarkOrderDirty();
    // The subtree learns its scene before its views are refreshed, so that a view waking up finds
    // its neighbours in the scene too.
    if (added._scene != _scene) added._setScene(_scene);
    if (_scene != nullptr) {
        // Placed before its views are created, so that they see where they are.
        added.ApplyLayout();
        added._refreshViews();
    }
    return added;
}

MgNode& MgNode::CreateChild(std::string name) {
    return AddChild(std::make_unique<MgNode>(std::move(name)));
}

std::unique_ptr<MgNode> MgNode::RemoveChild(MgNode& child) {
    auto it = std::find_if(_children.begin(), _children.end(),
                           [&](const std::unique_ptr<MgNode>& c) { return c.get() == &child; });
    if (it == _children.end()) return nullptr;
    std::unique_ptr<MgNode> removed = std::move(*it);
    _children.erase(it);
    removed->_parent = nullptr;
    if (removed->_scene != nullptr) {
        removed->_setScene(nullptr);
        removed->_refreshViews();
    }
    return removed;
}

void MgNode::SetParent(MgNode& parent) {
    // A node without a parent is held by someone else's unique_ptr and cannot be taken from here;
    // a move under a descendant would make a loop cut off from the root.
    if (_parent == nullptr || _parent == &parent || IsAncestorOf(parent)) return;
    std::unique_ptr<MgNode> self = _parent->RemoveChild(*this);
    parent.AddChild(std::move(self));
}

MgNode* MgNode::Find(std::string_view path) const {
    const auto slash = path.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view head = path.substr(0, slash);
        // The first child with the name decides: a second one of the same name is not tried when
        // the rest of the path is missing under the first. The last name is looked up like a plain
        // one, so "a/b" also finds a/x/b.
        for (const auto& c : _children)
            if (c->_name == head) return c->Find(path.substr(slash + 1));
        return nullptr;
    }
    // Children first, then their subtrees, without allocating (card clips look up their sides
    // on every flip).
    for (const auto& c : _children)
        if (c->_name == path) return c.get();
    for (const auto& c : _children)
        if (MgNode* found = c->Find(path)) return found;
    return nullptr;
}

bool MgNode::IsAncestorOf(const MgNode& node) const {
    for (const MgNode* n = node._parent; n != nullptr; n = n->_parent)
        if (n == this) return true;
    return false;
}

int MgNode::SiblingIndex() const {
    if (_parent == nullptr) return 0;
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void MgNode::SetSiblingIndex(int index) {
    if (_parent == nullptr) return;
    auto& siblings = _parent->_children;
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = std::clamp(index, 0, last);
    const int current = SiblingIndex();
    if (target == current) return;
    // With children A B C D, moving A to index 2 shifts B and C down by one and gives B C A D.
    // Source and target ranges overlap, so a shift down runs front to back and a shift up back to
    // front. On a parent that sorts its children, the next sort orders by key again whatever index
    // was set here.
    std::unique_ptr<MgNode> self = std::move(siblings[current]);
    if (target > current)
        std::move(siblings.begin() + current + 1, siblings.begin() + target + 1,
                  siblings.begin() + current);
    else
        std::move_backward(siblings.begin() + target, siblings.begin() + current,
                           siblings.begin() + current + 1);
    siblings[target] = std::move(self);
}

bool MgNode::ActiveInHierarchy() const {
    for (const MgNode* n = this; n != nullptr; n = n->_parent)
        if (!n->_active) return false;
    return true;
}

void MgNode::SetActive(bool active) {
    if (_active == active) return;
    _active = active;
    // The descendants are refreshed too, because their effective activation hangs on this flag.
    if (_scene != nullptr) _refreshViews();
}

MgAffine MgNode::WorldTransform() const {
    MgAffine m = LocalTransform();
    for (const MgNode* n = _parent; n != nullptr; n = n->_parent)
        m = n->LocalTransform() * m;
    return m;
}

float MgNode::WorldOpacity() const {
    float o = 1.0f;
    for (const MgNode* n = this; n != nullptr; n = n->_parent)
        o *= n->_opacity;
    return o;
}

MgVec3 MgNode::WorldPosition() const {
    const MgAffine m = WorldTransform();
    // Only x and y are in world space: z is the node's own local value.
    return {m.tx, m.ty, _position.z};
}

bool MgNode::HitTest(float canvasX, float canvasY) const {
    if (!_hitRect) return false;
    MgAffine inverse;
    // With a scale of zero up the chain the transform has no inverse, and the node cannot be hit.
    if (!WorldTransform().Inverse(inverse)) return false;
    float lx = 0, ly = 0;
    inverse.Apply(canvasX, canvasY, lx, ly);
    return _hitRect->Contains(lx, ly);
}

MgPart& MgNode::_addPart(std::unique_ptr<MgPart> part) {
    MgPart& added = *part;
    added._node = this;
    _parts.push_back(std::move(part));
    added._onAttached();
    if (_scene != nullptr)
        if (auto* view = dynamic_cast<MgView*>(&added); view != nullptr && MgScene::Instance())
            MgScene::Instance()->Refresh(*view);
    return added;
}

void MgNode::_setScene(MgScene* scene) {
    if (_sortQueued && scene != _scene) {
        // Leaving the scene before the end of the frame: sorted now instead.
        _sortQueued = false;
        // The scene must drop its entry, since the detached node may be freed before the frame
        // ends.
        if (_scene != nullptr) _scene->ForgetSort(*this);
        _sortChildren();
    }
    _scene = scene;
    for (auto& c : _children)
        c->_setScene(scene);
}

void MgNode::_refreshViews() {
    MgScene* scene = MgScene::Instance();
    if (scene == nullptr) return;
    // By index: a view's callback may add parts or children while we walk.
    for (std::size_t i = 0; i < _parts.size(); ++i)
        if (auto* view = dynamic_cast<MgView*>(_parts[i].get())) scene->Refresh(*view);
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->_refreshViews();
}

// The first pass of a teardown. It frees nothing itself, so a view that ends its span here can
// still reach the rest of the subtree.
void MgNode::_leaveSpans() {
    for (std::size_t i = 0; i < _parts.size(); ++i)
        if (auto* view = dynamic_cast<MgView*>(_parts[i].get()); view && view->IsActive()) {
            view->_destroyed = true;  // no span may open again while the node goes
            if (MgScene::Instance()) MgScene::Instance()->Refresh(*view);
        }
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->_leaveSpans();
}

void MgNode::_teardown() {
    // The children's destructors run after this node's and call this again; the flag set by the
    // pass below makes them return at once.
    if (_tornDown) return;
    // Every active span of the subtree closes before any exists span does.
    _leaveSpans();
    std::vector<MgNode*> stack{this};
    while (!stack.empty()) {
        MgNode* n = stack.back();
        stack.pop_back();
        if (n->_tornDown) continue;
        n->_tornDown = true;
        for (std::size_t i = 0; i < n->_parts.size(); ++i)
            if (auto* view = dynamic_cast<MgView*>(n->_parts[i].get())) {
                view->_destroyed = true;
                if (MgScene::Instance()) MgScene::Instance()->TearDown(*view);
            }
        // Tweens, the router and the scene's two queues may still refer to the node, so each lets
        // go of it here, while it is still whole.
        if (n->_tweenCount > 0) MgTween::Kill(*n);
        if (auto* router = MgPointerRouter::Instance()) router->Forget(*n);
        if (n->_destroyQueued && MgScene::Instance()) {
            n->_destroyQueued = false;
            MgScene::Instance()->ForgetDestroy(*n);
        }
        if (n->_sortQueued && n->_scene != nullptr) {
            n->_sortQueued = false;
            n->_scene->ForgetSort(*n);
        }
        // Reversed, so that the subtree goes in draw order.
        for (std::size_t i = n->_children.size(); i-- > 0;)
            stack.push_back(n->_children[i].get());
    }
}

void MgNode::Destroy() {
    if (_tornDown || _destroyQueued) return;
    if (_scene != nullptr && MgScene::Instance() != nullptr) {
        _destroyQueued = true;
        MgScene::Instance()->QueueDestroy(*this);
        return;
    }
    // This frees the node itself, so nothing may touch a member afterwards. A detached node
    // without a parent is left to whoever holds its unique_ptr.
    if (_parent != nullptr) _parent->RemoveChild(*this).reset();
}

std::unique_ptr<MgNode> MgNode::Clone() const {
    MgCloneMap map;
    std::vector<std::pair<const MgPart*, MgNode*>> late;
    std::unique_ptr<MgNode> copy = _cloneInto(map, late);
    // Parts that point into the subtree are cloned once every node and plain part has a copy.
    for (auto& [original, node] : late)
        if (std::unique_ptr<MgPart> part = original->Clone(map)) {
            // When a view is cloned, the map holds the copied nodes, the plain parts and the views
            // earlier in the list, but not the later ones.
            map.AddPart(original, part.get());
            node->_addPart(std::move(part));
        }
    return copy;
}

std::unique_ptr<MgNode> MgNode::_cloneInto(
    MgCloneMap& map, std::vector<std::pair<const MgPart*, MgNode*>>& late) const {
    auto copy = std::make_unique<MgNode>(_name);
    copy->_position = _position;
    copy->_scale = _scale;
    copy->_rotation = _rotation;
    copy->_opacity = _opacity;
    copy->_hitRect = _hitRect;
    copy->_layout = _layout;
    copy->_sortKey = _sortKey;
    copy->_sortsChildren = _sortsChildren;
    copy->_hitEnabled = _hitEnabled;
    copy->_active = _active;
    map.AddNode(this, copy.get());
    for (const auto& p : _parts) {
        // Views wait until the tree is complete, so in the copy they follow the plain parts: a
        // node with parts view, image gets image, view.
        if (dynamic_cast<const MgView*>(p.get()) != nullptr) {
            late.emplace_back(p.get(), copy.get());
            continue;
        }
        if (std::unique_ptr<MgPart> part = p->Clone(map)) {
            map.AddPart(p.get(), part.get());
            copy->_addPart(std::move(part));
        }
    }
    // The copies are numbered in the current order of the originals, so equal keys keep that
    // order. The copy is outside the scene, so a sorting node sorts at once on each call.
    for (const auto& c : _children)
        copy->AddChild(c->_cloneInto(map, late));
    return copy;
}

void MgNode::SetLayout(const MgLayout& layout) {
    _layout = layout;
    if (_scene != nullptr) ApplyLayout();
}

MgRect MgNode::Rect() const {
    if (_layout) {
        const MgRect parent = _parent != nullptr ? _parent->Rect() : MgRect{};
        // The anchors give a share of the parent, and the size is added to it: anchors 0 to 1 in a
        // parent 1080 wide with size.x -40 give a width of 1040, and a pivot of 0.5 puts the left
        // edge at -520.
        const float w =
            (_layout->anchorMax.x - _layout->anchorMin.x) * parent.width + _layout->size.x;
        const float h =
            (_layout->anchorMax.y - _layout->anchorMin.y) * parent.height + _layout->size.y;
        return {-_layout->pivot.x * w, -_layout->pivot.y * h, w, h};
    }
    if (_parent == nullptr)
        return _scene != nullptr && &_scene->Root() == this
                   ? MgRect{0.0f, 0.0f, MgScreen::CanvasWidth(), MgScreen::CanvasHeight()}
                   : MgRect{};
    const MgRect parent = _parent->Rect();
    // A zero scale counts as 1 here, to avoid dividing by zero.
    const float sx = _scale.x != 0.0f ? _scale.x : 1.0f;
    const float sy = _scale.y != 0.0f ? _scale.y : 1.0f;
    // The parent's rectangle seen from inside this node: x 0 and width 1080, with position 100 and
    // scale 2, become x -50 and width 540.
    return {(parent.x - _position.x) / sx, (parent.y - _position.y) / sy, parent.width / sx,
            parent.height / sy};
}

void MgNode::ApplyLayout() {
    if (_layout) {
        const MgRect parent = _parent != nullptr ? _parent->Rect() : MgRect{};
        const MgLayout& l = *_layout;
        // The pivot picks the point between the anchors where the node's origin goes: anchors 0.5
        // to 1 with pivot 0.5 give 0.75, which in a parent from 0 to 1080 is x 810 before the
        // offset.
        const float fx = l.anchorMin.x + (l.anchorMax.x - l.anchorMin.x) * l.pivot.x;
        const float fy = l.anchorMin.y + (l.anchorMax.y - l.anchorMin.y) * l.pivot.y;
        _position.x = parent.x + parent.width * fx + l.offset.x;
        _position.y = parent.y + parent.height * fy + l.offset.y;
    }
    for (auto& child : _children)
        child->ApplyLayout();
}

void MgNode::SetSortsChildren(bool sorts) {
    _sortsChildren = sorts;
    if (sorts) MarkOrderDirty();
}

void MgNode::SetSortKey(int key) {
    if (key == _sortKey) return;
    _sortKey = key;
    if (_parent != nullptr && _parent->_sortsChildren) _parent->MarkOrderDirty();
}

void MgNode::MarkOrderDirty() {
    if (_scene == nullptr) return _sortChildren();
    if (_sortQueued) return;
    _sortQueued = true;
    _scene->QueueSort(*this);
}

void MgNode::_sortChildren() {
    // Insertion sort: stable, in place, and quick on the nearly sorted lists a few moved cards
    // leave. The order added breaks ties, so the result never depends on the order before.
    auto before = [](const MgNode& a, const MgNode& b) {
        return a._sortKey != b._sortKey ? a._sortKey < b._sortKey : a._added < b._added;
    };
    for (std::size_t i = 1; i < _children.size(); ++i) {
        // The empty slot is at j throughout, so the comparison with slot j - 1 reads a filled one.
        // With keys 1, 4, 2 the 2 is lifted out, 4 shifts into its slot and 2 stops behind the 1.
        std::unique_ptr<MgNode> moving = std::move(_children[i]);
        std::size_t j = i;
        for (; j > 0 && before(*moving, *_children[j - 1]); --j)
            _children[j] = std::move(_children[j - 1]);
        _children[j] = std::move(moving);
    }
}
