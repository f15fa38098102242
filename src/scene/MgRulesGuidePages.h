#pragma once

#include <vector>

#include "ui/MgUiRulesGuide.h"

struct MgRulesFigures;

// The rules guide's pages in the scene's wording, every figure filled from `figures` (the
// rules' own, MgRulesFigures::FromEngine, in the game).
class MgRulesGuidePages {
public:
    static std::vector<MgUiRulesGuide::Page> Build(const MgRulesFigures& figures);
};
