/*
 * Binds the base placement to the Interstitial format, for which Show binds no impression
 * callback.
 */
#pragma once

#include <string>

#include "services/MgAdMobItemBase.h"

// A placement shown between games.
class MgAdMobItemInterstitial : public MgAdMobItemBase {
public:
    MgAdMobItemInterstitial(MgAdsSdk& sdk, std::string name, std::string id)
        : MgAdMobItemBase(sdk, std::move(name), std::move(id),
                          MgAdsSdk::FormatTypes::Interstitial) {}
};
