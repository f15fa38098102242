/*
 * Picks the data directory from the environment, with the user database as a last source for the
 * home, and creates it on request. Resolve only computes a path; Ensure takes that path and makes
 * each level that is absent.
 */
#include "platform/MgDataDirectory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace {

// Unset and empty both come back as an empty string, so callers need a single test.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::filesystem::path homeDirectory() {
    const std::string home = environment("HOME");
    if (!home.empty()) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // Used when HOME is unset or empty. The entry's strings live in the buffer, so pw_dir is
    // copied into the returned path before the buffer goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] != '\0')
        return found->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path MgDataDirectory::Resolve() {
    const std::string own = environment("MATGO_DATA_DIR");
    if (!own.empty()) {
        std::error_code ignored;
        const auto absolute = std::filesystem::absolute(own, ignored);
        // When the working directory cannot be determined, the path is used as given.
        return absolute.empty() ? std::filesystem::path(own) : absolute;
    }
    const std::filesystem::path xdg = environment("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.is_absolute()) return xdg / "matgo";
    const std::filesystem::path home = homeDirectory();
    if (home.empty()) return {};
    return home / ".local" / "share" / "matgo";
}

std::optional<std::filesystem::path> MgDataDirectory::Ensure(std::string* error) {
    auto fail = [error](std::string reason) -> std::optional<std::filesystem::path> {
        if (error != nullptr) *error = std::move(reason);
        return std::nullopt;
    };
    const std::filesystem::path directory = Resolve().lexically_normal();
    if (directory.empty())
        return fail("no data directory: neither MATGO_DATA_DIR, XDG_DATA_HOME nor HOME is set");

    // Made one level at a time so that every directory we create is private to the user.
    std::filesystem::path partial;
    for (const auto& part : directory) {
        partial /= part;
        // Skips the root, which exists already, and the empty part that a trailing slash leaves.
        if (part.empty() || part == partial.root_path()) continue;
        if (::mkdir(partial.c_str(), 0700) == 0) {
            ::chmod(partial.c_str(), 0700);  // whatever the umask
            continue;
        }
        // Kept for the message, since is_directory may change errno. A directory that already
        // exists passes with its mode untouched.
        const int failure = errno;
        std::error_code code;
        if (!std::filesystem::is_directory(partial, code))
            return fail("cannot create " + partial.string() + ": " + std::strerror(failure));
    }
    return directory;
}
