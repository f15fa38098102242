#pragma once

class MgNode;
class MgDemoTable;

// Builds the demo scene under the canvas root: the felt, a title in Korean, the deck and 64
// cards (plain rectangles with their index until the card art is wired in), the four dust
// emitters, a dialog with its open and close clips, and a button that starts the round again.
class MgDemoScene {
public:
    // Returns the choreography, already in the scene.
    static MgDemoTable& Build(MgNode& root);
};
