/*
 * Takes one placement round a cycle of load, show and reload, and turns the SDK's answers into
 * game events that carry the placement's name. A load that succeeds stores the advertisement and
 * raises the loaded flag; Show spends it, and a showing that closes or fails ends in a fresh load.
 * A failed load is not retried here: the next Show finds nothing ready, reports that and loads
 * again.
 */
#include "services/MgAdMobItemBase.h"

#include <utility>

#include "events/MgGameEvent.h"

MgAdMobItemBase::MgAdMobItemBase(MgAdsSdk& sdk, std::string name, std::string id,
                                 MgAdsSdk::FormatTypes format)
    : _sdk(sdk), _name(std::move(name)), _id(std::move(id)), _format(format) {}

void MgAdMobItemBase::_createAndLoad() {
    // The advertisement held goes, with every callback it has not given.
    _ad.reset();
    // A new one is loaded.
    const int serial = ++_loadSerial;
    _sdk.Load(_format, _id, _name,
              [this, serial, alive = std::weak_ptr<int>(_alive)](std::unique_ptr<MgAdsSdk::Ad> ad,
                                                                 const std::string& error) {
                  // The alive test comes first, because with the placement gone even reading
                  // _loadSerial would touch freed memory. After two loads in a row, with serials 1
                  // and 2, _loadSerial is 2 and the answer to 1 is dropped.
                  if (alive.expired() || serial != _loadSerial) return;
                  // Kept when it came; its events are bound when it is shown.
                  if (ad == nullptr || !error.empty()) return _onAdFailedToLoad();
                  _ad = std::move(ad);
                  _onAdLoaded();
              });
}

void MgAdMobItemBase::Show() {
    _loaded = false;
    MgGameEvent::AdRequested.Emit(this, _name);
    if (_ad != nullptr && _ad->CanShow()) {
        _showing = true;
        MgAdsSdk::ShowCallbacks callbacks;
        callbacks.opened = [this] { _onAdFullScreenContentOpened(); };
        // Other formats leave this callback empty, so they raise no impression event.
        if (_format == MgAdsSdk::FormatTypes::Rewarded)
            callbacks.impression = [this] { _onAdImpressionRecorded(); };
        callbacks.failed = [this](const std::string& error) {
            _onAdFullScreenContentFailed(error);
        };
        callbacks.closed = [this] { _onAdFullScreenContentClosed(); };
        _ad->Show(std::move(callbacks));
        return;
    }
    MgGameEvent::AdNotShowNotLoadedYet.Emit(this, _name);
    _createAndLoad();
}

void MgAdMobItemBase::_onAdLoaded() {
    _loaded = true;
    MgGameEvent::AdLoaded.Emit(this, _name, true);
}

void MgAdMobItemBase::_onAdFailedToLoad() {
    _loaded = false;
    MgGameEvent::AdLoaded.Emit(this, _name, false);
}

void MgAdMobItemBase::_onAdImpressionRecorded() {
    // Closing and failing both clear _showing, so an impression reported after either is ignored.
    if (!_showing) return;
    MgGameEvent::AdImpressionRecorded.Emit(this, _name);
}

void MgAdMobItemBase::_onAdFullScreenContentOpened() {
    MgGameEvent::AdFullScreenContentOpened.Emit(this, _name);
}

void MgAdMobItemBase::_onAdFullScreenContentFailed(const std::string& error) {
    _showing = false;
    MgGameEvent::AdFullScreenContentFailed.Emit(this, _name, error);
    _createAndLoad();
}

void MgAdMobItemBase::_onAdFullScreenContentClosed() {
    _showing = false;
    MgGameEvent::AdFullScreenContentClosed.Emit(this, _name);
    _createAndLoad();
}
