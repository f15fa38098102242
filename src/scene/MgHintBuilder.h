#pragma once

#include "scene/MgDialogsBuilder.h"

class MgNode;
class MgUiCardManager;
class MgUiHint;

// The hint: its small "힌트" button in the top bar beside the menu's, over the table's
// questions so that it answers them too (the menu and the guide cover it), and its mark, a gold
// ring with a tag, over everything of the table.
class MgHintBuilder {
public:
    // `table` holds the table's dialogs; `over` is drawn above them. Both span the canvas.
    static MgUiHint& Build(MgNode& table, MgNode& over, MgUiCardManager& cards,
                           const MgDialogsBuilder::Views& dialogs, float scale);
};
