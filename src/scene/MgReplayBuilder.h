#pragma once

class MgNode;
class MgUiReplayBar;

// A replay's controls, four short buttons where the top bar's 힌트 and 메뉴 stand in a game (the
// same room, clear of the computer's cards): play or pause, one play forward, the speed, close.
// Built over the table's dialogs, so that a question or the result shown in the replay never
// covers them.
class MgReplayBuilder {
public:
    static MgUiReplayBar& Build(MgNode& table, float scale);
};
