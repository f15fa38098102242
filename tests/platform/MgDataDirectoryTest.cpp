/*
 * Checks how MgDataDirectory picks the data folder from MATGO_DATA_DIR, XDG_DATA_HOME and HOME, in
 * that order, with the password database as the last resort, and how it creates that folder.
 * Resolve is compared by path alone, while Ensure works on real folders below a fresh temporary
 * root. The environment belongs to the whole process, so the fixture saves it before each test and
 * restores it after.
 */
#include "platform/MgDataDirectory.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Gives an empty string when the user has no entry or the entry has no folder; the table of cases
// then expects an empty path.
std::string accountHome() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

// Sets the three variables for one test and puts the real ones back afterwards.
class MgDataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : _names) {
            const char* value = std::getenv(name);
            _saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        std::string dir = (fs::temp_directory_path() / "mgdatadir-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string, and _root can
        // be taken from it only afterwards.
        ASSERT_NE(::mkdtemp(dir.data()), nullptr);
        _root = dir;
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(_names); ++i)
            set(_names[i], _saved[i]);
        // With an error_code, remove_all reports a failed clean-up there instead of throwing out
        // of TearDown.
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    static unsigned mode(const fs::path& path) {
        // The zeroed struct makes a path that cannot be examined show mode 0, which fails the
        // comparisons with 0700 and 0750.
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_mode & 0777;
    }

    static constexpr const char* _names[] = {"MATGO_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    // Runs parallel to _names by index. A nullopt stands for a variable that was not set, so it is
    // unset again and not left as an empty one.
    std::vector<std::optional<std::string>> _saved;
    fs::path _root;
};

TEST_F(MgDataDirectoryTest, TheFirstVariableThatIsSetDecides) {
    struct Case {
        std::optional<std::string> own, xdg, home;
        fs::path expected;
    };
    // Relative paths are treated by variable: "saves" in MATGO_DATA_DIR is joined to the current
    // folder, while "relative/dir" in XDG_DATA_HOME is passed over and HOME decides.
    // MATGO_DATA_DIR names the folder itself; the other sources get a matgo folder below them.
    const Case cases[] = {
        {"/srv/matgo", "/x", "/h", "/srv/matgo"},
        {"", "/x", "/h", "/x/matgo"},  // an empty variable counts as unset
        {std::nullopt, "/x", "/h", "/x/matgo"},
        {std::nullopt, "relative/dir", "/h", "/h/.local/share/matgo"},  // XDG wants absolute
        {std::nullopt, "", "/h", "/h/.local/share/matgo"},
        {std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/matgo"},
        {"saves", "/x", "/h", fs::current_path() / "saves"},
        // Without HOME the account's home directory from the password database.
        {std::nullopt, std::nullopt, std::nullopt,
         accountHome().empty() ? fs::path() : fs::path(accountHome()) / ".local/share/matgo"},
    };
    for (const Case& c : cases) {
        set("MATGO_DATA_DIR", c.own);
        set("XDG_DATA_HOME", c.xdg);
        set("HOME", c.home);
        EXPECT_EQ(MgDataDirectory::Resolve(), c.expected) << c.expected;
    }
}

TEST_F(MgDataDirectoryTest, EnsureCreatesThePrivateDirectoryAndItsMissingParents) {
    const fs::path target = _root / "a" / "b" / "matgo";
    set("MATGO_DATA_DIR", target.string());
    const ::mode_t old = ::umask(0);  // even a permissive umask must not open it up
    std::string error;
    const auto made = MgDataDirectory::Ensure(&error);
    ::umask(old);
    // A failed ASSERT leaves the test at once, so the umask, which holds for the whole process,
    // has to be put back before it.
    ASSERT_TRUE(made.has_value()) << error;
    EXPECT_EQ(*made, target);
    EXPECT_TRUE(fs::is_directory(target));
    // The parents are checked too, since a mode given to the last folder alone would leave them
    // open under the umask of 0.
    for (const fs::path& p : {_root / "a", _root / "a" / "b", target})
        EXPECT_EQ(mode(p), 0700u) << p;
    // A second call finds it and changes nothing.
    ASSERT_TRUE(MgDataDirectory::Ensure().has_value());
}

TEST_F(MgDataDirectoryTest, AnExistingDirectoryKeepsItsMode) {
    const fs::path target = _root / "shared";
    fs::create_directory(target);
    ::chmod(target.c_str(), 0750);
    set("MATGO_DATA_DIR", target.string());
    ASSERT_TRUE(MgDataDirectory::Ensure().has_value());
    // 0750 differs from the 0700 of a new folder, so an Ensure that reset the mode would be
    // noticed.
    EXPECT_EQ(mode(target), 0750u);
}

TEST_F(MgDataDirectoryTest, AFileInTheWayIsReported) {
    std::ofstream(_root / "plain") << "x";
    set("MATGO_DATA_DIR", (_root / "plain" / "matgo").string());
    std::string error;
    EXPECT_FALSE(MgDataDirectory::Ensure(&error).has_value());
    EXPECT_NE(error.find((_root / "plain").string()), std::string::npos) << error;

    set("MATGO_DATA_DIR", (_root / "plain").string());
    // Here the file stands at the target itself; in the first case it stood in the place of the
    // parent.
    EXPECT_FALSE(MgDataDirectory::Ensure(&error).has_value());
}

}  // namespace
