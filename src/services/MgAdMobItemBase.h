#pragma once

#include <memory>
#include <string>

#include "services/MgAdsSdk.h"

// One advertising placement: keeps at most one loaded advertisement of its format for its unit
// id and shows it on request. Every outcome is an event of the game; the placement decides
// nothing. An impression counts only while the placement's advertisement is showing, so a late
// one cannot reward a game dealt after it.
class MgAdMobItemBase {
public:
    MgAdMobItemBase(MgAdsSdk& sdk, std::string name, std::string id, MgAdsSdk::FormatTypes format);
    virtual ~MgAdMobItemBase() = default;
    MgAdMobItemBase(const MgAdMobItemBase&) = delete;
    MgAdMobItemBase& operator=(const MgAdMobItemBase&) = delete;

    virtual void Show();
    // Loads a new advertisement in place of the one held.
    virtual void _createAndLoad();

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    bool Loaded() const { return _loaded; }
    bool Showing() const { return _showing; }

protected:
    void _onAdLoaded();
    void _onAdFailedToLoad();
    void _onAdImpressionRecorded();
    void _onAdFullScreenContentOpened();
    void _onAdFullScreenContentFailed(const std::string& error);
    void _onAdFullScreenContentClosed();

    MgAdsSdk& _sdk;
    std::string _name;
    std::string _id;
    MgAdsSdk::FormatTypes _format;
    bool _loaded = false;
    bool _showing = false;
    std::unique_ptr<MgAdsSdk::Ad> _ad;
    // Answers to a load that a newer one replaced are dropped.
    int _loadSerial = 0;
    // Answers that come after the placement went are dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
