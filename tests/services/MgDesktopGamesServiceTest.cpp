/*
 * Runs the desktop saved-games service on a real temporary folder and checks which names it opens,
 * when it demands a signed-in account, and how it picks its default folder. The fixture adds the
 * service to a node of a headless runtime. Requests go through a callback that is filled only once
 * a frame has run, so a test asks, runs one frame, then reads the answer. The folder test works on
 * the process environment and a static data path, and puts both back afterwards.
 */
#include "services/MgDesktopGamesService.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/MgApplication.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/headless/MgHeadlessBackend.h"

namespace {

namespace fs = std::filesystem;
using Request = MgGamesService::RequestStatusTypes;

class DesktopGamesService : public ::testing::Test {
protected:
    DesktopGamesService() {
        // The process id and the test name make the folder this test's own, so test processes
        // running side by side do not delete each other's files.
        _folder = fs::temp_directory_path() /
                  ("matgo-desktop-cloud-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        service = &runtime.Root().CreateChild("cloud").AddPart<MgDesktopGamesService>(_folder);
        runtime.Frame();
    }
    ~DesktopGamesService() override { fs::remove_all(_folder); }

    // The status the service answers an open of `name` with, signed in or not.
    Request open(std::string_view name) {
        std::optional<Request> answer;
        service->Open(name,
                      [&](Request status, const MgGamesService::SavedGame&) { answer = status; });
        EXPECT_FALSE(answer);  // never inside the call
        runtime.Frame();
        // A table at rest would wait for input: the answer asks for its frame.
        EXPECT_FALSE(runtime.WasStill());
        return answer.value_or(Request::Success);
    }

    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
    fs::path _folder;
    MgDesktopGamesService* service = nullptr;
};

TEST_F(DesktopGamesService, SavedGamesAreOnlyPlainFilesOfTheFolderOfASignedInAccount) {
    EXPECT_EQ(open("matgoRecord"), Request::AuthenticationError);
    service->Authenticate([](MgGamesService::SignInStatusTypes) {});
    runtime.Frame();
    ASSERT_TRUE(service->IsAuthenticated());
    EXPECT_EQ(open("matgoRecord"), Request::Success);
    // One name for each refused shape: empty, climbing out of the folder, holding a separator,
    // starting with a dot. All four must give BadInputError even though the account is signed in.
    for (const char* name : {"", "../matgoRecord", "a/b", ".hidden"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(open(name), Request::BadInputError);
    }
    // The name itself is acceptable here, but a directory stands in its place, so the error is
    // InternalError and not BadInputError.
    fs::create_directory(_folder / "taken");
    EXPECT_EQ(open("taken"), Request::InternalError);
    // A link in the saved game's place is not followed to whatever file it names.
    std::ofstream(_folder / "elsewhere") << "not a record";
    fs::create_symlink(_folder / "elsewhere", _folder / "linked");
    EXPECT_EQ(open("linked"), Request::InternalError);
    service->SignOut();
    std::optional<Request> committed;
    const std::vector<std::uint8_t> bytes = {'a', 'b'};
    service->Commit({"matgoRecord"}, bytes, [&](Request status) { committed = status; });
    runtime.Frame();
    EXPECT_EQ(committed, Request::AuthenticationError);
    // The successful open of this name further up must not have left a file either, or this would
    // fail.
    EXPECT_FALSE(fs::exists(_folder / "matgoRecord"));
}

TEST_F(DesktopGamesService, TheFolderFollowsMatgoCloudDirElseTheDataDirectory) {
    const char* before = std::getenv("MATGO_CLOUD_DIR");
    // Copied before the first setenv, which may invalidate the pointer getenv returned. An empty
    // optional records that the variable was unset, which differs from set but empty.
    const std::optional<std::string> saved =
        before ? std::optional<std::string>(before) : std::nullopt;
    MgApplication::SetPersistentDataPath("/data/matgo");
    ::unsetenv("MATGO_CLOUD_DIR");
    EXPECT_EQ(MgDesktopGamesService::DefaultFolder(), fs::path("/data/matgo/cloud"));
    ::setenv("MATGO_CLOUD_DIR", "", 1);
    // An empty variable counts as unset.
    EXPECT_EQ(MgDesktopGamesService::DefaultFolder(), fs::path("/data/matgo/cloud"));
    ::setenv("MATGO_CLOUD_DIR", "/sync/matgo", 1);
    EXPECT_EQ(MgDesktopGamesService::DefaultFolder(), fs::path("/sync/matgo"));
    ::setenv("MATGO_CLOUD_DIR", "synced", 1);
    // A relative value is resolved against the working directory, so the result is absolute.
    EXPECT_EQ(MgDesktopGamesService::DefaultFolder(), fs::current_path() / "synced");
    MgApplication::SetPersistentDataPath({});
    if (saved)
        ::setenv("MATGO_CLOUD_DIR", saved->c_str(), 1);
    else
        ::unsetenv("MATGO_CLOUD_DIR");
}

}  // namespace
