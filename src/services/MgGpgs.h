#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MgView.h"
#include "progress/MgRecovery.h"
#include "services/MgGamesService.h"

// The link between the player's progress and the games service account: signing in and out, and
// one cloud copy of the meter in the saved game "matgoRecord", written on request and read back
// after the player confirms. The state lives in the meter's SignedIn (1 signed in, 0 signed out,
// -1 a request outstanding), so that the menu shows the buttons that apply and the next start
// knows whether to sign in by itself. Every step ends with a GpgsSignedIn event; messages to the
// player are toasts.
//
// Loading reads the cloud copy first and asks the player with what it holds (level, credits,
// games); only a yes (TakeLoaded) replaces the progress. A copy taken is kept on this device
// before the player is told it was loaded, and the game goes on from it at once, as a fresh
// start would; one that cannot be read leaves the progress as it was.
class MgGpgs : public MgView {
public:
    static inline MgGpgs* Instance = nullptr;

    static constexpr std::string_view FileName = "matgoRecord";
    static constexpr std::string_view SignedOutText = "계정 연동이 해제 되었습니다.";
    static constexpr std::string_view SavedText = "저장 되었습니다.";
    static constexpr std::string_view NoCloudCopyText = "클라우드에 저장된 기록이 없습니다.";
    static constexpr std::string_view UnreadableCloudCopyText =
        "클라우드의 기록을 읽을 수 없습니다.";
    static constexpr std::string_view NotKeptText = "불러온 기록을 기기에 저장하지 못했습니다.";

    using Toast = std::function<void(std::string_view)>;
    using Opener = std::function<void()>;
    using ConfirmOpener = std::function<void(const MgRecovery::CopySummary&)>;

    explicit MgGpgs(MgGamesService& service);

    // Wiring done once by the scene: how a toast is shown, and how the dialog that tells of a
    // completed load is opened.
    void SetToast(Toast toast) { _toast = std::move(toast); }
    void SetLoadCompleteOpener(Opener opener) { _openLoadComplete = std::move(opener); }
    // How the question before a load is asked, with what the copy holds.
    void SetLoadConfirmOpener(ConfirmOpener opener) { _openLoadConfirm = std::move(opener); }

    void SignIn();
    void SignOut();
    // Writes the cloud copy of the current meter; only while signed in with nothing outstanding.
    void Save();
    // Reads the cloud copy and asks whether to take it; the same condition.
    void Load();
    // The player said yes: the copy read by Load replaces the progress. Nothing without one.
    void TakeLoaded();
    bool HasLoadedCopy() const { return !_loadedCopy.empty(); }

    bool Pending() const { return _pending; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void _signIn();
    void _onAuthenticated(MgGamesService::SignInStatusTypes status);
    void _onSaveOpened(MgGamesService::RequestStatusTypes status,
                       const MgGamesService::SavedGame& game);
    void _onSavedGameWritten(MgGamesService::RequestStatusTypes status);
    void _onLoadOpened(MgGamesService::RequestStatusTypes status,
                       const MgGamesService::SavedGame& game);
    void _onSavedGameLoaded(MgGamesService::RequestStatusTypes status,
                            std::span<const std::uint8_t> bytes);
    bool _takeCloudCopy(std::span<const std::uint8_t> bytes);
    bool _canRequest() const;
    void _requestDone();
    void _showToast(std::string_view text);
    void _emit(int signedIn);

    MgGamesService& _service;
    bool _pending = false;
    std::string _filename{FileName};
    std::vector<std::uint8_t> _savedData;
    // The copy Load read, until the player answers.
    std::vector<std::uint8_t> _loadedCopy;
    Toast _toast;
    Opener _openLoadComplete;
    ConfirmOpener _openLoadConfirm;
};
