#pragma once

#include <memory>

#include "platform/MgAffine.h"

class MgNode;
class MgDrawList;
class MgCloneMap;

// Anything attached to a node: drawables (MgImage, MgText, MgParticleEmitter), animation clips,
// audio sources and the views. A part belongs to exactly one node and dies with it.
class MgPart {
public:
    MgPart() = default;
    MgPart(const MgPart&) = delete;
    MgPart& operator=(const MgPart&) = delete;
    virtual ~MgPart() = default;

    MgNode& Node() const { return *_node; }
    bool IsAttached() const { return _node != nullptr; }

    // A disabled part draws nothing and receives no pointer events; for a view it also ends
    // the active span (see MgView).
    bool Enabled() const { return _enabled; }
    virtual void SetEnabled(bool enabled) { _enabled = enabled; }

    // Adds what the part draws, in its node's world space. Called in draw order for parts of
    // effectively active nodes; `opacity` is the node's world opacity.
    virtual void AppendDraw(MgDrawList& list, const MgAffine& world, float opacity) const;

    // A copy for a cloned node, or nullptr when the part is not cloned. `map` translates nodes
    // and parts of the original subtree to their clones, for parts that point into it.
    virtual std::unique_ptr<MgPart> Clone(const MgCloneMap& map) const;

protected:
    bool _enabled = true;

private:
    friend class MgNode;
    // Called by the node when the part is attached and before it is removed.
    virtual void _onAttached() {}
    MgNode* _node = nullptr;
};
