#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The directory the game keeps its records in: $MATGO_DATA_DIR when set, else
// $XDG_DATA_HOME/matgo, else ~/.local/share/matgo. An empty variable counts as unset; a
// relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask; a relative
// MATGO_DATA_DIR is taken from the working directory.
class MgDataDirectory {
public:
    static constexpr const char* DatabaseFileName = "matgo.db";

    // Where the directory is, without touching the file system; empty when there is neither a
    // MATGO_DATA_DIR, an XDG_DATA_HOME nor a home directory.
    static std::filesystem::path Resolve();
    // Resolve(), creating the directory and any missing parents with mode 0700. Nothing, with
    // the reason in *error, when there is no place for it or it cannot be made.
    static std::optional<std::filesystem::path> Ensure(std::string* error = nullptr);
};
