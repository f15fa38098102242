#include "platform/MgRelay.h"

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "platform/MgView.h"

namespace {

// The twin of each child of `live` among the children of `built`: the same name, and among the
// children of that name the same place.
std::vector<const MgNode*> twinsOfChildren(const MgNode& live, const MgNode& built) {
    std::unordered_map<std::string, std::vector<const MgNode*>> byName;
    for (std::size_t i = 0; i < built.ChildCount(); ++i)
        byName[built.Child(i).Name()].push_back(&built.Child(i));
    std::unordered_map<std::string, std::size_t> seen;
    std::vector<const MgNode*> twins(live.ChildCount(), nullptr);
    for (std::size_t i = 0; i < live.ChildCount(); ++i) {
        const std::string& name = live.Child(i).Name();
        const std::size_t k = seen[name]++;
        const auto it = byName.find(name);
        if (it != byName.end() && k < it->second.size()) twins[i] = it->second[k];
    }
    return twins;
}

// The pictures the images of the live tree show and those their twins show. A picture that only
// images hold was painted for them by their builder, for the old screen, and gives way to the
// twin's when every image holding it has the same one in its twin; one that something else holds
// too (a view's card faces, its digits, the deck's piles) is that view's to choose.
struct Pictures {
    struct Swap {
        long holders = 0;
        const MgTexture* to = nullptr;
        std::shared_ptr<MgTexture> twin;
        bool mixed = false;
    };
    std::unordered_map<const MgTexture*, Swap> swaps;
    std::vector<std::pair<MgImage*, const MgImage*>> images;

    void Add(MgImage& live, const MgImage& built) {
        images.push_back({&live, &built});
        if (!live.Texture() || !built.Texture() || live.Texture() == built.Texture()) return;
        Swap& swap = swaps[live.Texture().get()];
        ++swap.holders;
        if (swap.to == nullptr) {
            swap.to = built.Texture().get();
            swap.twin = built.Texture();
        } else if (swap.to != built.Texture().get()) {
            swap.mixed = true;
        }
    }

    void Apply() {
        // Decided before any image lets go of its picture.
        for (auto& [texture, swap] : swaps)
            if (!swap.mixed) {
                for (const auto& [live, built] : images)
                    if (live->Texture().get() == texture) {
                        swap.mixed = live->Texture().use_count() != swap.holders;
                        break;
                    }
            }
        for (auto& [live, built] : images) {
            live->SetSize(built->Width(), built->Height());
            if (!live->Texture()) continue;
            const auto it = swaps.find(live->Texture().get());
            if (it == swaps.end() || it->second.mixed) continue;
            const MgRect region = live->Region();
            const bool whole = region.x == 0 && region.y == 0 &&
                               region.width == static_cast<float>(live->Texture()->Width()) &&
                               region.height == static_cast<float>(live->Texture()->Height());
            live->SetTexture(it->second.twin);
            if (!whole) live->SetRegion(built->Region());
        }
    }
};

void copyText(MgText& live, const MgText& built) {
    live.SetSize(built.Size());
    live.SetAlignment(built.Alignment());
    live.SetMaxWidth(built.MaxWidth(), built.Fit());
}

void copyNode(MgNode& live, const MgNode& built, Pictures& pictures) {
    if (built.Layout())
        live.SetLayout(*built.Layout());
    else if (!live.Layout())
        live.SetLocalPosition(built.LocalPosition());
    live.SetLocalScale(built.LocalScale());
    if (built.HitRect()) live.SetHitRect(*built.HitRect());
    const std::size_t parts = std::min(live.PartCount(), built.PartCount());
    for (std::size_t i = 0; i < parts; ++i) {
        MgPart& part = live.Part(i);
        const MgPart& twin = built.Part(i);
        if (typeid(part) != typeid(twin)) break;
        if (auto* image = dynamic_cast<MgImage*>(&part))
            pictures.Add(*image, static_cast<const MgImage&>(twin));
        else if (auto* text = dynamic_cast<MgText*>(&part))
            copyText(*text, static_cast<const MgText&>(twin));
    }
}

bool runsNothing(const MgNode& node) {
    for (std::size_t i = 0; i < node.PartCount(); ++i)
        if (dynamic_cast<const MgView*>(&node.Part(i)) != nullptr) return false;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (!runsNothing(node.Child(i))) return false;
    return true;
}

void forget(MgNode& node, MgRelay::Record& record) {
    record.built.erase(&node);
    record.hidden.erase(&node);
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        forget(node.Child(i), record);
}

bool replaced(const MgNode& node) {
    for (std::size_t i = 0; i < node.PartCount(); ++i)
        if (const auto* view = dynamic_cast<const MgView*>(&node.Part(i));
            view != nullptr && view->ReplacedOnRelay())
            return true;
    return false;
}

void copyChildren(MgNode& live, MgNode& built, MgRelay::Record& record, Pictures& pictures) {
    const std::vector<const MgNode*> twins = twinsOfChildren(live, built);
    std::unordered_set<const MgNode*> matched;
    std::vector<std::pair<MgNode*, MgNode*>> replacements;
    for (std::size_t i = 0; i < live.ChildCount(); ++i) {
        MgNode& child = live.Child(i);
        if (twins[i] == nullptr) {
            // The old layout's own piece; a view's run-time node is left to its view.
            if (record.built.contains(&child) && child.ActiveSelf()) {
                child.SetActive(false);
                record.hidden.insert(&child);
            }
            continue;
        }
        matched.insert(twins[i]);
        if (replaced(child)) {
            replacements.push_back({&child, const_cast<MgNode*>(twins[i])});
            continue;
        }
        if (record.hidden.erase(&child) > 0) child.SetActive(twins[i]->ActiveSelf());
        copyNode(child, *twins[i], pictures);
        copyChildren(child, const_cast<MgNode&>(*twins[i]), record, pictures);
    }
    // The twin's node takes the place of one that asked for it, which goes at the end of the
    // frame.
    for (const auto& [old, twin] : replacements) {
        const int index = old->SiblingIndex();
        forget(*old, record);
        old->SetActive(false);
        old->Destroy();
        MgNode& taken = live.AddChild(built.RemoveChild(*twin));
        taken.SetSiblingIndex(index);
        MgRelay::Remember(taken, record);
        record.built.insert(&taken);
    }
    // The new layout's own pieces, taken over where nothing in them runs.
    std::vector<std::pair<MgNode*, int>> adopted;
    for (std::size_t i = 0; i < built.ChildCount(); ++i)
        if (!matched.contains(&built.Child(i)) && runsNothing(built.Child(i)))
            adopted.push_back({&built.Child(i), static_cast<int>(i)});
    for (const auto& [child, index] : adopted) {
        MgNode& taken = live.AddChild(built.RemoveChild(*child));
        taken.SetSiblingIndex(std::min(index, static_cast<int>(live.ChildCount()) - 1));
        MgRelay::Remember(taken, record);
        record.built.insert(&taken);
    }
}

// Every view under `live`, parts before children, each told with its twin where it has one.
void tellViews(MgNode& live, const MgNode* built) {
    for (std::size_t i = 0; i < live.PartCount(); ++i) {
        auto* view = dynamic_cast<MgView*>(&live.Part(i));
        if (view == nullptr) continue;
        const MgView* twin = nullptr;
        if (built != nullptr && i < built->PartCount()) {
            // Bound first: a call inside typeid would be evaluated, which clang refuses.
            const auto& builtPart = built->Part(i);
            if (typeid(builtPart) == typeid(*view)) twin = dynamic_cast<const MgView*>(&builtPart);
        }
        view->Relay(twin);
    }
    const std::vector<const MgNode*> twins =
        built != nullptr ? twinsOfChildren(live, *built)
                         : std::vector<const MgNode*>(live.ChildCount(), nullptr);
    // A view told may add or take children (a dialog re-laid); those present now are told.
    for (std::size_t i = 0; i < live.ChildCount() && i < twins.size(); ++i)
        tellViews(live.Child(i), twins[i]);
}

}  // namespace

void MgRelay::Remember(const MgNode& root, Record& record) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        record.built.insert(&root.Child(i));
        Remember(root.Child(i), record);
    }
}

void MgRelay::Apply(MgNode& live, MgNode& built, Record& record) {
    // The root itself is the canvas, which the screen lays out.
    Pictures pictures;
    copyChildren(live, built, record, pictures);
    pictures.Apply();
    // The anchors first, so that views measuring their rectangles see the new ones.
    live.ApplyLayout();
    tellViews(live, &built);
    live.ApplyLayout();
}
