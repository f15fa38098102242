#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// The platform's games service as the game uses it: an account to sign in to, and saved games,
// each opened by name, then written (committed) or read. Every answer comes later, on the main
// thread in a later frame, never inside the call that asked. Statuses are named as the service
// names them, since the game shows those names to the user.
class MgGamesService {
public:
    enum class SignInStatusTypes {
        Success,
        UiSignInRequired,
        DeveloperError,
        NetworkError,
        InternalError,
        Canceled,
        AlreadyInProgress,
        Failed,
        NotAuthenticated,
    };
    enum class RequestStatusTypes {
        Success,
        TimeoutError,
        InternalError,
        AuthenticationError,
        BadInputError,
    };
    // An opened saved game, valid until it is committed or the account is left.
    struct SavedGame {
        std::string name;
    };

    using SignInAnswer = std::function<void(SignInStatusTypes)>;
    using OpenAnswer = std::function<void(RequestStatusTypes, const SavedGame&)>;
    using CommitAnswer = std::function<void(RequestStatusTypes)>;
    using ReadAnswer = std::function<void(RequestStatusTypes, std::span<const std::uint8_t>)>;

    virtual ~MgGamesService() = default;

    // May show the service's own sign-in prompt.
    virtual void Authenticate(SignInAnswer answer) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
    // Opens the saved game, creating an empty one when there is none.
    virtual void Open(std::string_view name, OpenAnswer answer) = 0;
    // Replaces the saved game's bytes; no metadata is changed.
    virtual void Commit(const SavedGame& game, std::span<const std::uint8_t> bytes,
                        CommitAnswer answer) = 0;
    virtual void Read(const SavedGame& game, ReadAnswer answer) = 0;
    // Drops every answer not given yet: for an owner that goes before them.
    virtual void CancelAnswers() = 0;

    static std::string_view Name(SignInStatusTypes status);
    static std::string_view Name(RequestStatusTypes status);
};
