/*
 * Maps each sign-in and request status to a fixed text equal to its enumerator's name. The views
 * returned point at string literals, so they stay valid for the whole run and callers need not
 * copy them.
 */
#include "services/MgGamesService.h"

std::string_view MgGamesService::Name(SignInStatusTypes status) {
    switch (status) {
        case SignInStatusTypes::Success:
            return "Success";
        case SignInStatusTypes::UiSignInRequired:
            return "UiSignInRequired";
        case SignInStatusTypes::DeveloperError:
            return "DeveloperError";
        case SignInStatusTypes::NetworkError:
            return "NetworkError";
        case SignInStatusTypes::InternalError:
            return "InternalError";
        case SignInStatusTypes::Canceled:
            return "Canceled";
        case SignInStatusTypes::AlreadyInProgress:
            return "AlreadyInProgress";
        case SignInStatusTypes::Failed:
            return "Failed";
        case SignInStatusTypes::NotAuthenticated:
            return "NotAuthenticated";
    }
    // With no default case in the switch, a compiler can warn about an enumerator left out; a
    // value outside the enumeration reads as Failed.
    return "Failed";
}

std::string_view MgGamesService::Name(RequestStatusTypes status) {
    switch (status) {
        case RequestStatusTypes::Success:
            return "Success";
        case RequestStatusTypes::TimeoutError:
            return "TimeoutError";
        case RequestStatusTypes::InternalError:
            return "InternalError";
        case RequestStatusTypes::AuthenticationError:
            return "AuthenticationError";
        case RequestStatusTypes::BadInputError:
            return "BadInputError";
    }
    // The fallback here is InternalError, since RequestStatusTypes has no Failed.
    return "InternalError";
}
