#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/MgView.h"
#include "services/MgAdMobItemBase.h"
#include "services/MgAdsSdk.h"

// The game's three advertising placements: "gameover" between games, "bankruptcy" and "jackpot"
// for rewards. It asks for the user's consent, initialises the service once, keeps one loaded
// advertisement per placement and shows it on request; what follows is told by the events.
class MgAdMob : public MgView {
public:
    explicit MgAdMob(MgAdsSdk& sdk);
    ~MgAdMob() override;

    static inline MgAdMob* Instance = nullptr;

    // Shows the named placement; any other name does nothing.
    void Show(const std::string& name);

    const MgAdMobItemBase* Item(const std::string& name) const;
    bool Initialized() const { return _initialized; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;

private:
    void _initialize();

    MgAdsSdk& _sdk;
    std::mutex _lock;
    bool _initialized = false;
    std::map<std::string, std::unique_ptr<MgAdMobItemBase>> _items;
    // Answers that come after the placements went are dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
