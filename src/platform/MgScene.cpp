/*
 * Takes views through their lives and runs their per-frame callbacks. Refresh() compares what a
 * view's node and flags allow with what the view has already been told, and calls back only on a
 * difference; TearDown() walks the same steps backwards. Callbacks may add or remove views while a
 * list is being walked, so the loops that call them go by index, a removed entry becomes null
 * instead of being erased, and FlushDestroyed() closes the gaps at the end.
 */
#include "platform/MgScene.h"

#include <algorithm>

#include "platform/MgCatalogue.h"
#include "platform/MgNode.h"
#include "platform/MgSequencer.h"
#include "platform/MgView.h"

// The language revision is taken now, so the first Update() reports a change only if one came
// after construction.
MgScene::MgScene() : _root(std::make_unique<MgNode>("Canvas")), _language(MgCatalogue::Revision()) {
    _instance = this;
    _root->_setScene(this);
    _views.reserve(256);
    _startQueue.reserve(256);
    _startScratch.reserve(256);
    _destroyQueue.reserve(64);
    _sortQueue.reserve(16);
}

MgScene::~MgScene() {
    _tearingDown = true;
    // Released by hand while the lists are still alive, since views that go with the tree are
    // taken out of them.
    _root.reset();
    if (_instance == this) _instance = nullptr;
}

void MgScene::Refresh(MgView& view) {
    if (!view.IsAttached()) return;
    MgNode& node = view.Node();
    // Enabled() is left out on purpose of this test: a disabled view on an active node is still
    // created and keeps its sequences, but gets no OnEnable.
    const bool live = node.InScene() && node.ActiveInHierarchy() && !view._destroyed;
    if (!live)
        if (auto* sequencer = MgSequencer::Instance()) sequencer->StopAll(&view);
    if (live && !view._created) {
        view._created = true;
        _views.push_back(&view);
        view.OnCreate();
        // OnCreate may have torn the view down, which clears _created; a span opened then would
        // never be closed.
        if (view._created) view._openSpan(MgSubscription::Span::Exists);
    }
    // A callback may have changed things; judge again.
    const bool active = node.InScene() && node.ActiveInHierarchy() && view.Enabled() &&
                        view._created && !view._destroyed;
    if (active && !view._inActiveSpan) {
        view._inActiveSpan = true;
        // A view disabled and enabled again before its start is still in the queue and must not
        // enter it twice.
        if (!view._started && !view._startQueued) {
            view._startQueued = true;
            _startQueue.push_back(&view);
        }
        view.OnEnable();
        if (view._inActiveSpan) view._openSpan(MgSubscription::Span::Active);
    } else if (!active && view._inActiveSpan) {
        view._inActiveSpan = false;
        view._closeSpan(MgSubscription::Span::Active);
        view.OnDisable();
    }
}

void MgScene::TearDown(MgView& view) {
    // Set first, so that a Refresh() reached from the callbacks below cannot bring the view back
    // to life.
    view._destroyed = true;
    if (view._inActiveSpan) {
        view._inActiveSpan = false;
        view._closeSpan(MgSubscription::Span::Active);
        view.OnDisable();
    }
    if (auto* sequencer = MgSequencer::Instance()) sequencer->StopAll(&view);
    if (view._created) {
        view._created = false;
        view._closeSpan(MgSubscription::Span::Exists);
        view.OnDestroy();
        // OnDestroy may not start anything that outlives the view.
        if (auto* sequencer = MgSequencer::Instance()) sequencer->StopAll(&view);
    }
    Forget(view);
}

void MgScene::Forget(MgView& view) {
    for (auto& v : _views)
        if (v == &view) {
            v = nullptr;
            _needsCompact = true;
        }
    for (auto& v : _startQueue)
        if (v == &view) v = nullptr;
    for (auto& v : _startScratch)
        if (v == &view) v = nullptr;
}

void MgScene::Update() {
    _startScratch.clear();
    // Views enabled by an OnStart land in the emptied queue and start in the next frame, not in
    // this loop.
    _startScratch.swap(_startQueue);
    for (std::size_t i = 0; i < _startScratch.size(); ++i) {
        MgView* v = _startScratch[i];
        if (v == nullptr) continue;
        v->_startQueued = false;
        // A view disabled since it was queued is passed over; with _startQueued cleared, enabling
        // it queues it again.
        if (v->_inActiveSpan && !v->_started) {
            v->_started = true;
            v->OnStart();
        }
    }
    _startScratch.clear();
    if (_language != MgCatalogue::Revision()) {
        _language = MgCatalogue::Revision();
        for (std::size_t i = 0; i < _views.size(); ++i) {
            MgView* v = _views[i];
            // Inactive views are told too, so they show the right language when they come back.
            if (v != nullptr && v->_created && !v->_destroyed) v->OnLanguageChanged();
        }
    }
    // The size is read anew each time because OnUpdate may add views; those have not started yet
    // and are skipped.
    for (std::size_t i = 0; i < _views.size(); ++i) {
        MgView* v = _views[i];
        if (v != nullptr && v->_inActiveSpan && v->_started) v->OnUpdate();
    }
}

void MgScene::EndOfFrame() {
    for (std::size_t i = 0; i < _views.size(); ++i) {
        MgView* v = _views[i];
        if (v != nullptr && v->_inActiveSpan && v->_started) v->OnEndOfFrame();
    }
}

void MgScene::QueueDestroy(MgNode& node) {
    _destroyQueue.push_back(&node);
}

void MgScene::ForgetDestroy(MgNode& node) {
    for (auto& n : _destroyQueue)
        if (n == &node) n = nullptr;
}

void MgScene::QueueSort(MgNode& node) {
    _sortQueue.push_back(&node);
}

void MgScene::ForgetSort(MgNode& node) {
    for (auto& n : _sortQueue)
        if (n == &node) n = nullptr;
}

void MgScene::SortQueued() {
    // The range loop needs the queue to keep its size, so nothing called from here may queue
    // another sort.
    for (MgNode* node : _sortQueue) {
        if (node == nullptr) continue;
        node->_sortQueued = false;
        node->_sortChildren();
    }
    _sortQueue.clear();
}

void MgScene::FlushDestroyed() {
    // By index: a view's OnDestroy may destroy more nodes.
    for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {
        MgNode* node = _destroyQueue[i];
        if (node == nullptr) continue;
        _destroyQueue[i] = nullptr;
        node->_destroyQueued = false;
        // RemoveChild() hands over ownership, and the reset destroys the node here. A node without
        // a parent is left alone.
        if (node->Parent() != nullptr) node->Parent()->RemoveChild(*node).reset();
    }
    _destroyQueue.clear();
    _compact();
}

std::size_t MgScene::ViewCount() const {
    return static_cast<std::size_t>(
        std::count_if(_views.begin(), _views.end(), [](const MgView* v) { return v != nullptr; }));
}

void MgScene::_compact() {
    if (!_needsCompact) return;
    // The remaining views keep their order, and so the order of their callbacks.
    _views.erase(std::remove(_views.begin(), _views.end(), nullptr), _views.end());
    _needsCompact = false;
}
