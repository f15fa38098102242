#include "services/MgGpgs.h"

#include <cstdio>

#include "engine/MgGameContext.h"

#include "events/MgGameEvent.h"
#include "platform/MgCatalogue.h"
#include "progress/MgJsonObject.h"
#include "progress/MgMeter.h"
#include "progress/MgRecovery.h"

namespace {

using SignInStatus = MgGamesService::SignInStatusTypes;
using RequestStatus = MgGamesService::RequestStatusTypes;

// The debug log of the account: one line per answer of the service.
void log(std::string_view step, std::string_view status) {
    std::fprintf(stderr, "matgo: cloud: %.*s %.*s\n", static_cast<int>(step.size()), step.data(),
                 static_cast<int>(status.size()), status.data());
}

void saveMeter() {
    MgRecovery::Instance->Save(MgRecovery::Types::Meter);
}

}  // namespace

MgGpgs::MgGpgs(MgGamesService& service) : _service(service) {}

void MgGpgs::OnCreate() {
    Instance = this;
}

void MgGpgs::OnDestroy() {
    _service.CancelAnswers();
    if (Instance == this) Instance = nullptr;
}

void MgGpgs::OnStart() {
    // A -1 on record was saved while a request was outstanding; that request died with the run
    // that made it, so the account counts as signed out (the buttons would otherwise stay
    // unavailable for good).
    if (MgMeter::Instance->SignedIn() == -1) {
        MgMeter::Instance->SignOut();
        saveMeter();
    }
    if (MgMeter::Instance->SignedIn() == 1) SignIn();
}

void MgGpgs::SignIn() {
    if (_pending) return;
    _signIn();
}

void MgGpgs::_signIn() {
    // Marked outstanding, in memory and in the meter.
    _pending = true;
    MgMeter::Instance->SignInPending();
    // Asked; the answer comes in a later frame, after the menu has heard of the request.
    _service.Authenticate([this](SignInStatus status) { _onAuthenticated(status); });
    _emit(-1);
}

void MgGpgs::_onAuthenticated(SignInStatus status) {
    log("sign-in", MgGamesService::Name(status));
    _pending = false;
    if (status == SignInStatus::Success) {
        MgMeter::Instance->SignIn();
        saveMeter();
        _emit(1);
        return;
    }
    MgMeter::Instance->SignOut();
    saveMeter();
    _emit(0);
    _showToast(MgGamesService::Name(status));
}

void MgGpgs::SignOut() {
    // A sign-in still on its way must not sign the account back in.
    _service.CancelAnswers();
    _pending = false;
    _service.SignOut();
    MgMeter::Instance->SignOut();
    saveMeter();
    _emit(0);
    _showToast(SignedOutText);
}

bool MgGpgs::_canRequest() const {
    return !_pending && MgMeter::Instance->SignedIn() == 1;
}

void MgGpgs::Save() {
    if (!_canRequest()) return;
    // The copy is taken before the meter says a request is outstanding, so it records the
    //    account as signed in.
    _savedData = MgRecovery::Instance->SaveToCloud();
    // The saved game is opened.
    _service.Open(_filename, [this](RequestStatus status, const MgGamesService::SavedGame& game) {
        _onSaveOpened(status, game);
    });
    MgMeter::Instance->SignInPending();
    _emit(-1);
}

void MgGpgs::_onSaveOpened(RequestStatus status, const MgGamesService::SavedGame& game) {
    log("open for saving", MgGamesService::Name(status));
    if (status != RequestStatus::Success) {
        _showToast("OnSaveGame: " + std::string(MgGamesService::Name(status)));
        _requestDone();
        return;
    }
    // Opened: the copy is written, with no other change to the saved game.
    _service.Commit(game, _savedData,
                    [this](RequestStatus written) { _onSavedGameWritten(written); });
}

void MgGpgs::_onSavedGameWritten(RequestStatus status) {
    log("write", MgGamesService::Name(status));
    // Told either way.
    if (status == RequestStatus::Success)
        _showToast(SavedText);
    else
        _showToast("OnSavedGameWritten: " + std::string(MgGamesService::Name(status)));
    _savedData.clear();
    _requestDone();
}

void MgGpgs::Load() {
    if (!_canRequest()) return;
    // The saved game is opened.
    _service.Open(_filename, [this](RequestStatus status, const MgGamesService::SavedGame& game) {
        _onLoadOpened(status, game);
    });
    MgMeter::Instance->SignInPending();
    _emit(-1);
}

void MgGpgs::_onLoadOpened(RequestStatus status, const MgGamesService::SavedGame& game) {
    log("open for loading", MgGamesService::Name(status));
    if (status != RequestStatus::Success) {
        _showToast("OnSavedGameOpened: " + std::string(MgGamesService::Name(status)));
        _requestDone();
        return;
    }
    // Opened: its bytes are read.
    _service.Read(game, [this](RequestStatus read, std::span<const std::uint8_t> bytes) {
        _onSavedGameLoaded(read, bytes);
    });
}

void MgGpgs::_onSavedGameLoaded(RequestStatus status, std::span<const std::uint8_t> bytes) {
    log("read", MgGamesService::Name(status));
    if (status != RequestStatus::Success) {
        _showToast("OnSavedGameLoaded: " + std::string(MgGamesService::Name(status)));
        _requestDone();
        return;
    }
    // A copy that is no record of ours leaves the progress as it was.
    const auto summary = MgRecovery::Instance->PeekCloud(bytes);
    if (!summary) {
        _showToast(bytes.empty() ? NoCloudCopyText : UnreadableCloudCopyText);
        _requestDone();
        return;
    }
    // The player is asked, with what the copy holds; the request itself is done.
    _loadedCopy.assign(bytes.begin(), bytes.end());
    _requestDone();
    if (_openLoadConfirm) _openLoadConfirm(*summary);
}

void MgGpgs::TakeLoaded() {
    if (_loadedCopy.empty()) return;
    const std::vector<std::uint8_t> bytes = std::move(_loadedCopy);
    _loadedCopy.clear();
    if (!_takeCloudCopy(bytes)) {
        _showToast(UnreadableCloudCopyText);
        return;
    }
    // Kept on this device first, then the game goes on from it as a fresh start would. The
    // account stays signed in, as the read that brought the copy left it.
    MgMeter::Instance->SignIn();
    const bool kept = MgRecovery::Instance->Save(MgRecovery::Types::Meter);
    if (MgGameContext* game = MgRecovery::Instance->GameContext()) game->ProgressReplaced();
    if (kept) {
        if (_openLoadComplete) _openLoadComplete();
    } else {
        _showToast(NotKeptText);
    }
}

bool MgGpgs::_takeCloudCopy(std::span<const std::uint8_t> bytes) {
    const std::string before = MgMeter::Instance->Save();
    if (MgRecovery::Instance->LoadFromCloud(bytes)) return true;
    if (auto json = MgJsonObject::Parse(before)) MgMeter::Instance->Load(*json);
    return false;
}

void MgGpgs::_requestDone() {
    MgMeter::Instance->SignIn();
    _emit(1);
}

void MgGpgs::_showToast(std::string_view text) {
    if (_toast) _toast(MgCatalogue::Lookup(text));
}

void MgGpgs::_emit(int signedIn) {
    MgGameEvent::GpgsSignedIn.Emit(this, signedIn);
}
