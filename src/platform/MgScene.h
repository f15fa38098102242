#pragma once

#include <cstdint>

#include <cstddef>
#include <memory>
#include <vector>

class MgNode;
class MgView;

// The live scene: its root node (the canvas) and the lifecycle of the views under it. One per
// runtime (Instance()). Destroying the scene ends every view's spans (OnDisable, OnDestroy).
class MgScene {
public:
    MgScene();
    ~MgScene();
    MgScene(const MgScene&) = delete;
    MgScene& operator=(const MgScene&) = delete;
    static MgScene* Instance() { return _instance; }

    MgNode& Root() { return *_root; }

    // The update phase: OnStart of the views waiting for it, then OnUpdate of every active one.
    void Update();
    // The end-of-frame phase: OnEndOfFrame of every active view.
    void EndOfFrame();
    // Sorts the children of the nodes whose order was marked dirty in this frame.
    void SortQueued();
    // Frees the nodes whose Destroy() was called.
    void FlushDestroyed();

    std::size_t ViewCount() const;

    // Used by the nodes and views.
    void Refresh(MgView& view);
    void QueueDestroy(MgNode& node);
    void ForgetDestroy(MgNode& node);
    void QueueSort(MgNode& node);
    void ForgetSort(MgNode& node);
    void Forget(MgView& view);
    void TearDown(MgView& view);

private:
    void _compact();

    static inline MgScene* _instance = nullptr;
    std::unique_ptr<MgNode> _root;
    std::vector<MgView*> _views;
    std::vector<MgView*> _startQueue;
    std::vector<MgView*> _startScratch;
    std::vector<MgNode*> _destroyQueue;
    std::vector<MgNode*> _sortQueue;
    bool _needsCompact = false;
    // The catalogue's revision the views' texts were last filled in.
    std::uint64_t _language = 0;
    bool _tearingDown = false;
};
