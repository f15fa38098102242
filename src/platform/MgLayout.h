#pragma once

// Where a node lies in its parent's rectangle, for nodes that follow the screen (the safe area,
// background bands, bars pinned to an edge). Anchors are fractions of the parent's rectangle
// (0 its left or bottom edge, 1 its right or top edge); the node's rectangle spans from
// anchorMin to anchorMax plus `size` (so equal anchors give a rectangle of exactly `size`);
// its pivot (fractions of its own rectangle) is put at the point the pivot names between the
// anchors, moved by `offset`. The node's local position becomes that point: its origin is its
// pivot, and its children are laid out in its rectangle.
//
// Applied when a node with a layout is attached to the scene or given a layout, and for the
// whole scene when the canvas or the safe area changes (see MgRuntime); between those times the
// node's position is its own, so a tween may move it.
struct MgLayout {
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
        constexpr bool operator==(const Point&) const = default;
    };

    Point anchorMin{0.5f, 0.5f};
    Point anchorMax{0.5f, 0.5f};
    Point size;
    Point pivot{0.5f, 0.5f};
    Point offset;

    // The whole of the parent's rectangle.
    static constexpr MgLayout Stretch();
    // A rectangle of `size` with its pivot at one point of the parent's rectangle.
    static constexpr MgLayout At(Point anchor, Point size, Point pivot, Point offset);
    static constexpr MgLayout At(Point anchor, Point size, Point pivot);

    constexpr bool operator==(const MgLayout&) const = default;
};

constexpr MgLayout MgLayout::Stretch() {
    return {{0, 0}, {1, 1}, {0, 0}, {0.5f, 0.5f}, {0, 0}};
}

constexpr MgLayout MgLayout::At(Point anchor, Point size, Point pivot, Point offset) {
    return {anchor, anchor, size, pivot, offset};
}

constexpr MgLayout MgLayout::At(Point anchor, Point size, Point pivot) {
    return At(anchor, size, pivot, Point{0, 0});
}
