#pragma once

class MgNode;
class MgUiHistory;

// The list of past games: one wide dialog of rows (when, result, amount, the computer's level),
// newest first, opened from the statistics screen's "지난 판" button.
class MgHistoryBuilder {
public:
    // `parent` spans the canvas; `scale` is pixels per canvas unit.
    static MgUiHistory& Build(MgNode& parent, float scale);
};
