/*
 * Maps placement names to advertisement items and starts the advertising service once consent
 * allows it. OnStart asks for consent and, from two places, may reach _initialize, which runs the
 * service's start once and then loads the items. Show and Item only look names up in the map.
 */
#include "services/MgAdMob.h"

#include <cstdio>

#include "MgBuildConfig.h"
#include "services/MgAdMobItemInterstitial.h"
#include "services/MgAdMobItemReward.h"

namespace {

constexpr const char* kTestInterstitial = "ca-app-pub-3940256099942544/1033173712";
constexpr const char* kTestRewarded = "ca-app-pub-3940256099942544/5224354917";

}  // namespace

MgAdMob::MgAdMob(MgAdsSdk& sdk) : _sdk(sdk) {
    namespace C = MgBuildConfig;
    _items["gameover"] = std::make_unique<MgAdMobItemInterstitial>(
        sdk, "gameover", C::AdTest ? kTestInterstitial : C::AdUnitGameOver);
    _items["bankruptcy"] = std::make_unique<MgAdMobItemReward>(
        sdk, "bankruptcy", C::AdTest ? kTestRewarded : C::AdUnitBankruptcy);
    _items["jackpot"] = std::make_unique<MgAdMobItemReward>(
        sdk, "jackpot", C::AdTest ? kTestRewarded : C::AdUnitJackpot);
}

// Members are destroyed in reverse order, so _alive expires before _items go.
MgAdMob::~MgAdMob() = default;

void MgAdMob::OnCreate() {
    Instance = this;
}

void MgAdMob::OnDestroy() {
    // A newer instance may have replaced this one; its pointer is then kept.
    if (Instance == this) Instance = nullptr;
}

void MgAdMob::OnStart() {
    // The callbacks hold only a weak pointer, so a late answer finds it expired and returns before
    // touching this object.
    std::weak_ptr<int> alive = _alive;
    // Ask for the consent information.
    _sdk.RequestConsentInfoUpdate(false, [this, alive](const std::string& error) {
        if (alive.expired()) return;
        // The consent form, when one is needed.
        if (!error.empty()) {
            std::fprintf(stderr, "matgo: advertising consent: %s\n", error.c_str());
            return;
        }
        _sdk.LoadAndShowConsentFormIfRequired([this, alive](const std::string& formError) {
            if (alive.expired()) return;
            // The form was dismissed.
            if (!formError.empty()) {
                std::fprintf(stderr, "matgo: advertising consent form: %s\n", formError.c_str());
                return;
            }
            if (_sdk.CanRequestAds()) _initialize();
        });
    });
    // Consent from an earlier run allows advertisements at once.
    if (_sdk.CanRequestAds()) _initialize();
}

void MgAdMob::_initialize() {
    {
        // With earlier consent both OnStart and the form's callback can get here; the second finds
        // the flag set and returns. The lock covers the flag alone and is released before
        // Initialize is called.
        const std::lock_guard<std::mutex> guard(_lock);
        if (_initialized) return;
        _initialized = true;
    }
    std::weak_ptr<int> alive = _alive;
    _sdk.Initialize([this, alive] {
        if (alive.expired()) return;
        for (auto& [name, item] : _items)
            if (!item->Loaded()) item->_createAndLoad();
    });
}

void MgAdMob::Show(const std::string& name) {
    const auto it = _items.find(name);
    if (it == _items.end()) return;
    it->second->Show();
}

// Returns null for an unknown name; the map keeps ownership of the item.
const MgAdMobItemBase* MgAdMob::Item(const std::string& name) const {
    const auto it = _items.find(name);
    return it == _items.end() ? nullptr : it->second.get();
}
