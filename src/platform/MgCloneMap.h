#pragma once

#include <type_traits>
#include <unordered_map>

class MgNode;
class MgPart;

// While a subtree is cloned: which original node or part became which copy, so that a cloned
// part that points into its own subtree (a card view pointing at its face image) can point into
// the copy instead. Pointers outside the cloned subtree are returned unchanged.
class MgCloneMap {
public:
    template <typename T>
    T* Remap(T* original) const {
        if (original == nullptr) return nullptr;
        if constexpr (std::is_base_of_v<MgNode, T>) {
            auto it = _nodes.find(original);
            return it == _nodes.end() ? original : static_cast<T*>(it->second);
        } else {
            auto it = _parts.find(original);
            return it == _parts.end() ? original : static_cast<T*>(it->second);
        }
    }

    void AddNode(const MgNode* original, MgNode* copy) { _nodes[original] = copy; }
    void AddPart(const MgPart* original, MgPart* copy) { _parts[original] = copy; }

private:
    std::unordered_map<const MgNode*, MgNode*> _nodes;
    std::unordered_map<const MgPart*, MgPart*> _parts;
};
