#pragma once

class MgNode;
class MgUiTitle;

// The title screen over the table: the game's name, the call to tap and the version label, on a
// dark veil that takes the tap anywhere on the screen.
class MgTitleBuilder {
public:
    static MgUiTitle& Build(MgNode& parent);
};
