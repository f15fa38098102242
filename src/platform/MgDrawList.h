#pragma once

#include <cstddef>
#include <vector>

#include "platform/MgAffine.h"
#include "platform/MgColor.h"
#include "platform/MgRect.h"

class MgNode;
class MgText;
class MgTexture;

// What a frame draws, in draw order: the node tree flattened by the runtime, so that a backend
// only paints items. Everything is in canvas units, y up (the canvas is MgScreen::CanvasWidth()
// wide and MgScreen::CanvasHeight() high, origin at its lower-left corner). The list keeps its
// capacity from frame to frame, so building it allocates nothing in steady state.
struct MgDrawItem {
    enum class Types { Image, Text };

    Types type = Types::Image;
    // Maps the item's local space to the canvas.
    MgAffine world;
    // Colour to multiply with: the image's tint or the text's colour, alpha times world opacity.
    MgColor color;
    // Image: a rectangle in local space drawn with `region` of `texture` (texture pixels, y down
    // from the top-left corner); a null texture draws the rectangle in `color`.
    const MgTexture* texture = nullptr;
    MgRect region;
    MgRect rect;
    // Text: drawn with its alignment relative to the local origin, vertically centred on it;
    // `rect` is then the box of the measured line in local space.
    const MgText* text = nullptr;

    // The corners of `rect` in canvas units: lower-left, lower-right, upper-right, upper-left.
    void Corners(float xs[4], float ys[4]) const;
};

class MgDrawList {
public:
    MgDrawList() { _items.reserve(256); }

    void Clear() { _items.clear(); }
    void Add(const MgDrawItem& item) { _items.push_back(item); }
    const std::vector<MgDrawItem>& Items() const { return _items; }
    std::size_t Size() const { return _items.size(); }

    // Flattens the effectively active part of the tree under `root`, in draw order; nodes whose
    // world opacity is 0 are skipped with their subtrees.
    void Build(const MgNode& root);

private:
    void _visit(const MgNode& node, const MgAffine& parentWorld, float parentOpacity);
    std::vector<MgDrawItem> _items;
};
