#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/MgView.h"
#include "services/MgGamesService.h"

// The games service on the desktop: the account is a folder, by default "cloud" in the data
// directory, or the one named by MATGO_CLOUD_DIR, so that a folder kept by the user's own sync
// tool can serve as the cloud. Signing in proves the folder can be written; each saved game is a
// file in it named after the game, replaced whole on every commit.
//
// The work of a request is done, and its answer given, in the first frame after the one that
// asked (in this view's update), as the real service answers later; the view sits on a node that
// stays active. Failures can be forced per step for tests.
class MgDesktopGamesService : public MgView, public MgGamesService {
public:
    // Larger saved games are refused, as the real service refuses them.
    static constexpr std::size_t MaxSavedGameBytes = 3 * 1024 * 1024;

    // MATGO_CLOUD_DIR when set (a relative one from the working directory), else "cloud" in the
    // data directory; empty when there is no data directory either.
    static std::filesystem::path DefaultFolder();

    explicit MgDesktopGamesService(std::filesystem::path folder = DefaultFolder());

    const std::filesystem::path& Folder() const { return _folder; }

    void Authenticate(SignInAnswer answer) override;
    void SignOut() override;
    bool IsAuthenticated() const override { return _authenticated; }
    void Open(std::string_view name, OpenAnswer answer) override;
    void Commit(const SavedGame& game, std::span<const std::uint8_t> bytes,
                CommitAnswer answer) override;
    void Read(const SavedGame& game, ReadAnswer answer) override;
    void CancelAnswers() override { _due.clear(); }

    // The test switch: the step answers with the given status, whatever the folder says, until
    // it is cleared.
    void FailSignIn(std::optional<SignInStatusTypes> status) { _failSignIn = status; }
    void FailOpen(std::optional<RequestStatusTypes> status) { _failOpen = status; }
    void FailCommit(std::optional<RequestStatusTypes> status) { _failCommit = status; }
    void FailRead(std::optional<RequestStatusTypes> status) { _failRead = status; }

    std::size_t PendingAnswers() const { return _due.size(); }

protected:
    void OnUpdate() override;

private:
    struct Due {
        std::int64_t askedInFrame;
        std::function<void()> work;
    };

    void _later(std::function<void()> work);
    std::filesystem::path _fileOf(const SavedGame& game) const;

    std::filesystem::path _folder;
    bool _authenticated = false;
    std::deque<Due> _due;
    std::optional<SignInStatusTypes> _failSignIn;
    std::optional<RequestStatusTypes> _failOpen;
    std::optional<RequestStatusTypes> _failCommit;
    std::optional<RequestStatusTypes> _failRead;
};
