#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Small files kept whole: a write goes to a hidden temporary file beside the target, is flushed
// to the disk, and replaces the target by a rename, so that a crash or a full disk leaves the old
// content or the new one, never a mix. The folder is flushed too, so the rename itself survives a
// power cut. Meant for folders another program may read at any moment (a sync tool): it never
// sees a half-written file under the target's name.
// A write first takes away the temporary files an interrupted write of the same file left
// (hidden, named as ours, older than StaleSeconds, so never one another copy is writing now).
class MgAtomicFile {
public:
    static constexpr int StaleSeconds = 60;

    // Writes the bytes; false, with the reason in *error, when the target was left as it was.
    static bool Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                      std::string* error = nullptr);
    // The same for a writer that takes a file name (a PNG encoder): it writes the temporary file,
    // which then replaces the target. A target that is no regular file is refused untouched.
    static bool WriteThrough(const std::filesystem::path& file,
                             const std::function<bool(const std::string& name)>& write,
                             std::string* error = nullptr);
    // Whether the file may be replaced: missing, or a regular file (not a link, a pipe or a
    // folder); false with the reason in *error.
    static bool IsReplaceable(const std::filesystem::path& file, std::string* error = nullptr);

    // Reads at most `limit` bytes. An absent file reads as no bytes. Nothing, with the reason in
    // *error, when it cannot be read, is a symbolic link, is no regular file or holds more than
    // `limit` bytes.
    static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& file,
                                                         std::size_t limit,
                                                         std::string* error = nullptr);

    // Makes the folder (and missing parents) private to the user when it is missing, then proves
    // that a file can be written in it by writing and removing one.
    static bool EnsureWritableFolder(const std::filesystem::path& folder,
                                     std::string* error = nullptr);
};
