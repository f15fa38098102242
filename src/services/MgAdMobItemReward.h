#pragma once

#include <string>

#include "services/MgAdMobItemBase.h"

// A placement whose advertisement earns a reward; the game grants it on the impression.
class MgAdMobItemReward : public MgAdMobItemBase {
public:
    MgAdMobItemReward(MgAdsSdk& sdk, std::string name, std::string id)
        : MgAdMobItemBase(sdk, std::move(name), std::move(id), MgAdsSdk::FormatTypes::Rewarded) {}
};
