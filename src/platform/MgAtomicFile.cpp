#include "platform/MgAtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace {

// Returns false so that a caller can report and leave in one statement; a null error drops the
// reason.
bool fail(std::string* error, std::string reason) {
    if (error != nullptr) *error = std::move(reason);
    return false;
}

// Takes errno as it stands, so no call that may change it can come between the failure and this
// one.
std::string why(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// One write may take fewer bytes than offered: if 4 of 10 go through, the next round offers the
// other 6 from offset 4. Empty input succeeds without a write.
bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The folder's own entry list reaches the disk, so that a rename done in it survives a power cut.
bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot
    ::close(fd);
    return synced;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The name mkostemp gives a temporary file of ours: ".<target>." and six characters of its own.
bool isTemporaryOf(const std::string& name, const std::string& target) {
    const std::string prefix = "." + target + ".";
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// An interrupted write (a crash, a kill, a full disk at the wrong moment) leaves its temporary
// file for good in a folder a sync tool may copy everywhere.
void removeStaleTemporaries(const std::filesystem::path& file) {
    const std::string target = file.filename().string();
    const std::time_t now = std::time(nullptr);
    std::error_code code;
    for (std::filesystem::directory_iterator it(folderOf(file), code), end; !code && it != end;
         it.increment(code)) {
        const std::string name = it->path().filename().string();
        struct stat info {};
        if (!isTemporaryOf(name, target) || ::lstat(it->path().c_str(), &info) != 0 ||
            !S_ISREG(info.st_mode) || now - info.st_mtime < MgAtomicFile::StaleSeconds)
            continue;
        ::unlink(it->path().c_str());
    }
}

// The same folder as the target, so that the rename stays in one file system; a hidden name,
// which sync tools skip.
int makeTemporary(const std::filesystem::path& file, std::string& temporary) {
    temporary = (folderOf(file) / ("." + file.filename().string() + ".XXXXXX")).string();
    return ::mkostemp(temporary.data(), O_CLOEXEC);
}

}  // namespace

bool MgAtomicFile::IsReplaceable(const std::filesystem::path& file, std::string* error) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) return true;
        return fail(error, why("cannot examine", file));
    }
    if (S_ISREG(info.st_mode)) return true;
    return fail(error, file.string() + " is not a regular file");
}

bool MgAtomicFile::WriteThrough(const std::filesystem::path& file,
                                const std::function<bool(const std::string& name)>& write,
                                std::string* error) {
    if (!IsReplaceable(file, error)) return false;
    std::string temporary;
    const int fd = makeTemporary(file, temporary);
    if (fd < 0) return fail(error, why("cannot create a file in", folderOf(file)));
    ::close(fd);
    if (!write(temporary)) {
        ::unlink(temporary.c_str());
        return fail(error, "cannot write " + temporary);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string reason = why("cannot rename", temporary);
        ::unlink(temporary.c_str());
        return fail(error, reason);
    }
    return true;
}

bool MgAtomicFile::Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                         std::string* error) {
    removeStaleTemporaries(file);
    const std::filesystem::path folder = folderOf(file);
    std::string temporary;
    int fd = makeTemporary(file, temporary);
    if (fd < 0) return fail(error, why("cannot create a file in", folder));
    auto abandon = [&](const char* what) {
        const std::string reason = why(what, temporary);
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return fail(error, reason);
    };
    if (!writeAll(fd, bytes)) return abandon("cannot write");
    if (::fsync(fd) != 0) return abandon("cannot flush");
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon("cannot close");
    if (::rename(temporary.c_str(), file.c_str()) != 0) return abandon("cannot rename");
    if (!syncFolder(folder)) return fail(error, why("cannot flush the folder", folder));
    return true;
}

std::optional<std::vector<std::uint8_t>> MgAtomicFile::Read(const std::filesystem::path& file,
                                                            std::size_t limit, std::string* error) {
    // Not blocking: a pipe put under the file's name must not hang the game. Not through a link,
    // which could lend any file of the user's to be read as a record.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT) return std::vector<std::uint8_t>{};
        if (errno == ELOOP) {
            fail(error, file.string() + " is a symbolic link, which is not read");
            return std::nullopt;
        }
        fail(error, why("cannot open", file));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    auto refuse = [&](std::string reason) -> std::optional<std::vector<std::uint8_t>> {
        ::close(fd);
        fail(error, std::move(reason));
        return std::nullopt;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return refuse(why("cannot examine", file));
    if (!S_ISREG(info.st_mode)) return refuse(file.string() + " is not a regular file");
    if (static_cast<std::uint64_t>(info.st_size) > limit)
        return refuse(file.string() + " is larger than " + std::to_string(limit) + " bytes");
    // One byte more than allowed tells a file that grew while it was read.
    bytes.resize(limit + 1);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) return refuse(why("cannot read", file));
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done > limit)
        return refuse(file.string() + " is larger than " + std::to_string(limit) + " bytes");
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

bool MgAtomicFile::EnsureWritableFolder(const std::filesystem::path& folder, std::string* error) {
    if (folder.empty()) return fail(error, "no folder given");
    std::error_code code;
    // Made absolute and freed of "." and ".." by text alone, so that each step of the loop names a
    // real level to create.
    const std::filesystem::path absolute =
        std::filesystem::absolute(folder, code).lexically_normal();
    if (code) return fail(error, "cannot locate " + folder.string() + ": " + code.message());
    // Made one level at a time so that every folder we create is private to the user.
    std::filesystem::path partial;
    for (const auto& part : absolute) {
        partial /= part;
        // The root cannot be created, and a trailing slash yields an empty last part.
        if (part.empty() || part == partial.root_path()) continue;
        if (::mkdir(partial.c_str(), 0700) == 0) {
            ::chmod(partial.c_str(), 0700);  // whatever the umask
            continue;
        }
        // Saved because is_directory may change errno. A level that is already a folder is
        // accepted whatever mkdir's error was, and keeps its mode.
        const int failure = errno;
        if (!std::filesystem::is_directory(partial, code)) {
            if (failure == EEXIST) return fail(error, partial.string() + " is not a folder");
            errno = failure;
            return fail(error, why("cannot create", partial));
        }
    }
    std::string probe = (absolute / ".matgo-probe.XXXXXX").string();
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) return fail(error, why("cannot write in", absolute));
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}
