#include "platform/MgAtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

class MgAtomicFileTest : public ::testing::Test {
protected:
    // The process id keeps parallel runs apart and the test name keeps tests apart. The folder is
    // cleared first because an earlier run with the same id may have left one.
    MgAtomicFileTest() {
        _folder = fs::temp_directory_path() /
                  ("matgo-atomic-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    ~MgAtomicFileTest() override { fs::remove_all(_folder); }

    // Every name in the folder, the hidden ones included.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(_folder))
            out.push_back(entry.path().filename().string());
        return out;
    }

    fs::path _folder;
};

TEST_F(MgAtomicFileTest, AWriteReplacesTheFileWholeAndLeavesNothingBeside) {
    const fs::path file = _folder / "record";
    ASSERT_TRUE(MgAtomicFile::Write(file, bytesOf("first version, the longer one")));
    // The new text is shorter on purpose: a write that only went over the start of the old file
    // would leave its tail behind and fail the comparison.
    ASSERT_TRUE(MgAtomicFile::Write(file, bytesOf("second")));
    EXPECT_EQ(MgAtomicFile::Read(file, 100), bytesOf("second"));
    EXPECT_EQ(names(), std::vector<std::string>{"record"});
}

TEST_F(MgAtomicFileTest, AFailedWriteLeavesTheTargetAsItWas) {
    std::string error;
    EXPECT_FALSE(MgAtomicFile::Write(_folder / "missing" / "record", bytesOf("x"), &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    // A folder in the target's place cannot be replaced; the temporary file goes again.
    fs::create_directory(_folder / "taken");
    error.clear();
    EXPECT_FALSE(MgAtomicFile::Write(_folder / "taken", bytesOf("x"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(_folder / "taken"));
    EXPECT_EQ(names(), std::vector<std::string>{"taken"});
}

TEST_F(MgAtomicFileTest, ReadingRefusesWhatIsNoSmallRegularFile) {
    // An absent file reads as an empty vector, whereas the refused ones below give no value at
    // all, so callers can tell the two apart.
    EXPECT_EQ(MgAtomicFile::Read(_folder / "absent", 10), std::vector<std::uint8_t>{});
    // The limit is inclusive: with 10 allowed, the file of 10 bytes is read and the one of 11 is
    // refused.
    std::ofstream(_folder / "big") << std::string(11, 'x');
    std::ofstream(_folder / "fits") << std::string(10, 'x');
    // A plain blocking open of a pipe without a writer would hang the test, so Read has to turn it
    // down without waiting for one.
    ASSERT_EQ(::mkfifo((_folder / "pipe").c_str(), 0600), 0);
    fs::create_directory(_folder / "folder");
    EXPECT_EQ(MgAtomicFile::Read(_folder / "fits", 10), bytesOf(std::string(10, 'x')));
    for (const char* name : {"big", "pipe", "folder"}) {
        std::string error;
        EXPECT_FALSE(MgAtomicFile::Read(_folder / name, 10, &error)) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}

// An interrupted write leaves its hidden temporary file behind; the next write of the same file
// takes away the stale ones, and nothing that is not one of them.
TEST_F(MgAtomicFileTest, AWriteTakesAwayTheStaleTemporariesOfAnInterruptedOne) {
    const fs::path file = _folder / "record";
    const auto make = [this](const std::string& name, bool stale) {
        std::ofstream(_folder / name) << "half";
        if (stale)
            fs::last_write_time(_folder / name,
                                fs::file_time_type::clock::now() - std::chrono::hours(2));
    };
    make(".record.a1B2c3", true);
    make(".record.Zz9900", true);
    make(".record.fresh1", false);   // perhaps another copy's write under way
    make(".record.toolong1", true);  // not a name of ours
    make(".other.a1B2c3", true);
    make("record.a1B2c3", true);
    fs::create_directory(_folder / ".record.dir123");
    fs::last_write_time(_folder / ".record.dir123",
                        fs::file_time_type::clock::now() - std::chrono::hours(2));
    ASSERT_TRUE(MgAtomicFile::Write(file, bytesOf("whole")));
    std::vector<std::string> left = names();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".other.a1B2c3", ".record.dir123", ".record.fresh1",
                                              ".record.toolong1", "record", "record.a1B2c3"}));
}

// What another program may put under the name is not read through: a link is refused as a pipe is.
TEST_F(MgAtomicFileTest, ReadingRefusesASymbolicLink) {
    std::ofstream(_folder / "secret") << "not a record";
    fs::create_symlink(_folder / "secret", _folder / "record");
    std::string error;
    EXPECT_FALSE(MgAtomicFile::Read(_folder / "record", 100, &error));
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
}

// A file made by a writer that takes a file name (a PNG encoder) replaces the target whole; a
// target that is no regular file (a pipe would hang the writer) is refused before it is opened.
TEST_F(MgAtomicFileTest, AFileWrittenThroughANamedWriterReplacesTheTargetWhole) {
    const fs::path file = _folder / "shot.png";
    const auto writer = [](const std::string& text) {
        return [text](const std::string& name) {
            std::ofstream out(name, std::ios::binary | std::ios::trunc);
            out << text;
            return static_cast<bool>(out);
        };
    };
    ASSERT_TRUE(MgAtomicFile::WriteThrough(file, writer("first")));
    ASSERT_TRUE(MgAtomicFile::WriteThrough(file, writer("second")));
    EXPECT_EQ(MgAtomicFile::Read(file, 100), bytesOf("second"));
    EXPECT_FALSE(MgAtomicFile::WriteThrough(file, [](const std::string&) { return false; }));
    EXPECT_EQ(MgAtomicFile::Read(file, 100), bytesOf("second"));
    EXPECT_EQ(names(), std::vector<std::string>{"shot.png"});

    ASSERT_EQ(::mkfifo((_folder / "pipe").c_str(), 0600), 0);
    fs::create_directory(_folder / "folder");
    for (const char* name : {"pipe", "folder"}) {
        std::string error;
        EXPECT_FALSE(MgAtomicFile::IsReplaceable(_folder / name, &error)) << name;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
        bool called = false;
        EXPECT_FALSE(MgAtomicFile::WriteThrough(_folder / name, [&](const std::string&) {
            called = true;
            return true;
        }));
        EXPECT_FALSE(called) << name;
    }
    EXPECT_TRUE(MgAtomicFile::IsReplaceable(file));
    EXPECT_TRUE(MgAtomicFile::IsReplaceable(_folder / "absent.png"));
}

TEST_F(MgAtomicFileTest, AFolderIsMadePrivateAndProvedWritable) {
    const fs::path nested = _folder / "a" / "b";
    ASSERT_TRUE(MgAtomicFile::EnsureWritableFolder(nested));
    struct stat info {};
    ASSERT_EQ(::stat(nested.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(fs::is_empty(nested));  // the proof is gone again

    // A regular file in the place of a parent stops the creation even for root, which missing
    // permissions would not.
    std::ofstream(_folder / "file") << "x";
    std::string error;
    EXPECT_FALSE(MgAtomicFile::EnsureWritableFolder(_folder / "file" / "cloud", &error));
    EXPECT_NE(error.find("file"), std::string::npos) << error;
}

}  // namespace
