#pragma once

class MgCardTextures;
class MgNode;
class MgUiRulesGuide;

// The rules guide: one wide dialog whose pages the scene writes from the rules' own figures
// (MgRulesGuidePages), with the real card pictures, page turns and a close button, in the look
// of MgSceneStyle. The menu's "규칙" row opens it.
class MgGuideBuilder {
public:
    // `parent` spans the canvas; `scale` is pixels per canvas unit.
    static MgUiRulesGuide& Build(MgNode& parent, MgCardTextures& cards, float scale);
};
