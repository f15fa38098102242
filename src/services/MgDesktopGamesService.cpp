/*
 * Keeps an account's saved games as files in a folder. Sign-in, open, commit and read do no work
 * when called: each packs its checks, its disk work and its answer into a closure, which OnUpdate
 * runs in a later frame. The checks therefore see the state of that later frame, so a SignOut made
 * in between turns a queued open, commit or read into an AuthenticationError. Those three test in
 * the same order: signed in, forced failure, valid input, then the disk.
 */
#include "services/MgDesktopGamesService.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/MgApplication.h"
#include "platform/MgAtomicFile.h"
#include "platform/MgRuntime.h"
#include "platform/MgTime.h"

namespace {

// A saved game's name becomes a file name in the folder: one plain, visible name, nothing that
// could reach outside the folder or hide among the temporary files.
bool isPlainName(std::string_view name) {
    // The limit counts bytes, so a Korean syllable in UTF-8 uses three of the 100. Refusing a
    // leading dot also rules out "." and "..".
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    // Where char is signed, a UTF-8 byte such as 0xEA is negative; without the cast it would
    // compare below 0x20 and be refused as a control character.
    for (const char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

void log(const std::string& line) {
    std::fprintf(stderr, "matgo: cloud: %s\n", line.c_str());
}

}  // namespace

std::filesystem::path MgDesktopGamesService::DefaultFolder() {
    // A variable that is set but empty counts as unset. The path is made absolute here so that a
    // later change of working directory cannot move the folder.
    if (const char* own = std::getenv("MATGO_CLOUD_DIR"); own != nullptr && *own != '\0') {
        std::error_code ignored;
        const auto absolute = std::filesystem::absolute(own, ignored);
        return absolute.empty() ? std::filesystem::path(own) : absolute;
    }
    const std::string data = MgApplication::PersistentDataPath();
    if (data.empty()) return {};
    return std::filesystem::path(data) / "cloud";
}

MgDesktopGamesService::MgDesktopGamesService(std::filesystem::path folder)
    : _folder(std::move(folder)) {}

void MgDesktopGamesService::Authenticate(SignInAnswer answer) {
    _later([this, answer = std::move(answer)] {
        if (_failSignIn) {
            _authenticated = false;
            answer(*_failSignIn);
            return;
        }
        std::string error;
        // The result is assigned either way, so a failed attempt also ends an earlier sign-in.
        _authenticated = MgAtomicFile::EnsureWritableFolder(_folder, &error);
        if (!_authenticated) log("the folder cannot hold the saved games: " + error);
        answer(_authenticated ? SignInStatusTypes::Success : SignInStatusTypes::Failed);
    });
}

// Takes effect at once but leaves the queue alone: an Authenticate still waiting there would sign
// in again, which is why MgGpgs::SignOut calls CancelAnswers first.
void MgDesktopGamesService::SignOut() {
    _authenticated = false;
}

void MgDesktopGamesService::Open(std::string_view name, OpenAnswer answer) {
    // The name is copied into the closure, since the text behind the view may be gone by the next
    // frame.
    _later([this, game = SavedGame{std::string(name)}, answer = std::move(answer)] {
        const auto status = [&] {
            if (!_authenticated) return RequestStatusTypes::AuthenticationError;
            if (_failOpen) return *_failOpen;
            if (!isPlainName(game.name)) return RequestStatusTypes::BadInputError;
            std::error_code code;
            if (!std::filesystem::is_directory(_folder, code)) {
                log(_folder.string() + " is no folder any more");
                return RequestStatusTypes::InternalError;
            }
            const auto file = _fileOf(game);
            // The file itself, never what a link in its place points to.
            const auto type = std::filesystem::symlink_status(file, code).type();
            // A missing file is accepted, as a new game has none before its first commit. A status
            // that cannot be determined gives neither of these types and is refused too.
            if (type != std::filesystem::file_type::not_found &&
                type != std::filesystem::file_type::regular) {
                log(file.string() + " is not a regular file");
                return RequestStatusTypes::InternalError;
            }
            return RequestStatusTypes::Success;
        }();
        answer(status, game);
    });
}

void MgDesktopGamesService::Commit(const SavedGame& game, std::span<const std::uint8_t> bytes,
                                   CommitAnswer answer) {
    // The span only borrows the caller's bytes, so they are copied to last until the work runs.
    _later([this, game, bytes = std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
            answer = std::move(answer)] {
        const auto status = [&] {
            if (!_authenticated) return RequestStatusTypes::AuthenticationError;
            if (_failCommit) return *_failCommit;
            // The limit itself is allowed: 3145728 bytes pass, 3145729 do not.
            if (!isPlainName(game.name) || bytes.size() > MaxSavedGameBytes)
                return RequestStatusTypes::BadInputError;
            std::string error;
            if (MgAtomicFile::Write(_fileOf(game), bytes, &error))
                return RequestStatusTypes::Success;
            log(error);
            return RequestStatusTypes::InternalError;
        }();
        answer(status);
    });
}

void MgDesktopGamesService::Read(const SavedGame& game, ReadAnswer answer) {
    _later([this, game, answer = std::move(answer)] {
        // Declared outside the status lambda so that the bytes live until the answer has run; the
        // span it receives is valid only during that call, and is empty on failure.
        std::vector<std::uint8_t> bytes;
        const auto status = [&] {
            if (!_authenticated) return RequestStatusTypes::AuthenticationError;
            if (_failRead) return *_failRead;
            if (!isPlainName(game.name)) return RequestStatusTypes::BadInputError;
            std::string error;
            auto read = MgAtomicFile::Read(_fileOf(game), MaxSavedGameBytes, &error);
            if (!read) {
                log(error);
                return RequestStatusTypes::InternalError;
            }
            bytes = std::move(*read);
            return RequestStatusTypes::Success;
        }();
        answer(status, bytes);
    });
}

void MgDesktopGamesService::OnUpdate() {
    // Answers may ask again; what they ask is stamped with this frame and waits for the next.
    // An answer may also cancel the rest, so the queue is read afresh after each one.
    const std::int64_t frame = MgTime::FrameCount();
    // Entries stand in the order asked, so the loop can stop at the first one that is not older.
    // With entries from frames 7, 7 and 8 in frame 8, two run and the third waits for frame 9.
    while (!_due.empty() && _due.front().askedInFrame < frame) {
        // Moved out and popped before it runs, because the work may clear the queue, which would
        // destroy a closure still stored there in the middle of its own call.
        auto work = std::move(_due.front().work);
        _due.pop_front();
        work();
    }
    if (!_due.empty()) MgRuntime::RequestFrame();
}

void MgDesktopGamesService::_later(std::function<void()> work) {
    _due.push_back(Due{MgTime::FrameCount(), std::move(work)});
    // The next frame must come even on a table at rest, which otherwise waits for input.
    MgRuntime::RequestFrame();
}

// Joins without checking, so callers must test isPlainName first: a name like "../x" or an
// absolute path would lead out of the folder.
std::filesystem::path MgDesktopGamesService::_fileOf(const SavedGame& game) const {
    return _folder / game.name;
}
