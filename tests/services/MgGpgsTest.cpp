/*
 * Plays the cloud account through sign-in, save, load and failure, against the desktop service on
 * a temporary folder. The fixture joins the meter, the recovery that stores it and MgGpgs, and
 * records what comes out: toasts, sign-in events with their frames, and the questions put to the
 * player. Answers take later frames, so tests call settle before checking. Credits tell the copies
 * apart: 5000 lies in the cloud and 7000 on the device, so the figure found afterwards shows which
 * copy won.
 */
#include "services/MgGpgs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/MgMemoryKeyValueStore.h"
#include "events/MgGameEvent.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgTime.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "progress/MgCrypto.h"
#include "progress/MgJsonObject.h"
#include "progress/MgJsonUtil.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecordKey.h"
#include "progress/MgRecovery.h"
#include "services/MgDesktopGamesService.h"

namespace {

namespace fs = std::filesystem;
using Request = MgGamesService::RequestStatusTypes;
using SignInStatus = MgGamesService::SignInStatusTypes;

// A store whose disk can be made full.
class SwitchableStore : public MgMemoryKeyValueStore {
public:
    bool refuse = false;
    // While refuse is set, the base class is not called, so the value stored earlier stays
    // readable, as after a failed write.
    bool SetString(std::string_view key, std::string_view value) override {
        return !refuse && MgMemoryKeyValueStore::SetString(key, value);
    }
};

// The frame is kept beside the value so that a test can prove an answer came later than its
// request, not just after it.
struct Heard {
    int signedIn;
    std::int64_t frame;
};

class CloudAccount : public ::testing::Test {
public:
    CloudAccount() {
        _folder = fs::temp_directory_path() /
                  ("matgo-cloud-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
        runtime.Frame();
        // The event is static and outlives the fixture. The destructor must remove the same
        // binding, or the next test's sign-in would call into a destroyed object.
        MgGameEvent::GpgsSignedIn +=
            MgEvent<const void*, int>::Delegator::Bind<&CloudAccount::_on>(this);
    }
    ~CloudAccount() override {
        MgGameEvent::GpgsSignedIn -=
            MgEvent<const void*, int>::Delegator::Bind<&CloudAccount::_on>(this);
        fs::remove_all(_folder);
    }

    // The start of the game: the records as stored, then the account's view.
    void start() {
        // Loading comes before MgGpgs is added, because the sign-in state on record decides
        // whether the account signs in by itself at the start.
        recovery.LoadAll();
        MgNode& node = runtime.Root().CreateChild("services");
        service = &node.AddPart<MgDesktopGamesService>(_folder);
        gpgs = &node.AddPart<MgGpgs>(*service);
        gpgs->SetToast([this](std::string_view text) { toasts.emplace_back(text); });
        gpgs->SetLoadCompleteOpener([this] {
            ++loadCompleteOpened;
            // Read from the store inside the callback: a save made only after the player was told
            // would show here as the older figure.
            creditsStoredWhenToldLoaded = stored("credits");
        });
        // The player is asked with what the copy holds, and says yes unless told otherwise.
        gpgs->SetLoadConfirmOpener([this](const MgRecovery::CopySummary& copy) {
            asked.push_back(copy);
            // Noted before TakeLoaded, which may replace the meter, so it shows the progress as it
            // stood when the question was asked.
            creditsWhenAsked = meter.Credits();
            if (takeWhenAsked) gpgs->TakeLoaded();
        });
        runtime.Frame();
    }
    // One frame is not enough: a save opens and then writes, a load opens and then reads, and each
    // answer arrives in a later frame than its request.
    void settle() {
        for (int i = 0; i < 4; ++i)
            runtime.Frame();
    }
    std::vector<int> heard() const {
        std::vector<int> out;
        for (const Heard& h : _heard)
            out.push_back(h.signedIn);
        return out;
    }
    // A member of the meter record as the local store holds it; -99 when it cannot be read.
    std::int64_t stored(const char* member) {
        // Text that does not decrypt, text that is not JSON and a missing member all come back as
        // -99, a figure the tests never expect, so a broken record cannot pass for a real one.
        const auto plain = MgCrypto::Decrypt(store.GetString("Meter"), MgRecordKey::Key);
        const auto json = plain ? MgJsonObject::Parse(*plain) : std::nullopt;
        return json ? MgJsonUtil::GetLong(*json, member, -99) : -99;
    }
    std::string cloudFile() const {
        // A missing file leaves the stream unopened and yields an empty string, not an error.
        std::ifstream in(_folder / "matgoRecord", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Signed in with 5000 credits in the cloud copy, then a game later 7000 on the device.
    void signedInWithACloudCopy() {
        // The signed-in state is saved before start, so the account signs in through its own
        // start-up path and no test has to call SignIn.
        meter.SignIn();
        meter.SetCredits(5000);
        recovery.Save(MgRecovery::Types::Meter);
        start();
        settle();
        // The bytes are taken before Save, while the meter still holds 5000, so the cloud file can
        // later be compared with exactly what should have been sent.
        const auto copy = recovery.SaveToCloud();
        cloudCopy.assign(copy.begin(), copy.end());
        gpgs->Save();
        settle();
        ASSERT_EQ(toasts, std::vector<std::string>{"저장 되었습니다."});
        meter.SetCredits(7000);
        recovery.Save(MgRecovery::Types::Meter);
        // Toasts and events of the preparation are dropped, so tests can compare the whole lists
        // with what their own calls cause.
        toasts.clear();
        _heard.clear();
    }

    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
    SwitchableStore store;
    MgMeter meter;
    MgOption option;
    MgRecovery recovery{nullptr, store};
    MgDesktopGamesService* service = nullptr;
    MgGpgs* gpgs = nullptr;
    std::vector<std::string> toasts;
    int loadCompleteOpened = 0;
    std::vector<MgRecovery::CopySummary> asked;
    std::int64_t creditsWhenAsked = 0;
    bool takeWhenAsked = true;
    std::int64_t creditsStoredWhenToldLoaded = 0;
    std::string cloudCopy;
    fs::path _folder;
    std::vector<Heard> _heard;

private:
    void _on(const void*, int signedIn) { _heard.push_back({signedIn, MgTime::FrameCount()}); }
};

TEST_F(CloudAccount, SigningInTellsOfTheRequestFirstAndAnswersInALaterFrame) {
    start();
    EXPECT_TRUE(heard().empty());  // signed out on record: no sign-in by itself
    gpgs->SignIn();
    EXPECT_EQ(heard(), std::vector<int>{-1});
    EXPECT_EQ(meter.SignedIn(), -1);
    gpgs->SignIn();  // ignored while the first is outstanding
    // The second SignIn queued no request of its own and told no one: one answer is pending, and
    // the event list checked below still holds a single -1.
    EXPECT_EQ(service->PendingAnswers(), 1u);
    runtime.Frame();
    ASSERT_EQ(heard(), (std::vector<int>{-1, 1}));
    EXPECT_GT(_heard[1].frame, _heard[0].frame);
    EXPECT_EQ(meter.SignedIn(), 1);
    EXPECT_EQ(stored("signedIn"), 1);
    EXPECT_TRUE(fs::is_directory(_folder));

    // Signing out needs no frame: the event, the stored record and the toast are all there when
    // the call returns.
    gpgs->SignOut();
    EXPECT_EQ(heard(), (std::vector<int>{-1, 1, 0}));
    EXPECT_EQ(stored("signedIn"), 0);
    EXPECT_EQ(toasts, std::vector<std::string>{"계정 연동이 해제 되었습니다."});
}

TEST_F(CloudAccount, TheStartSignsInOnlyWhenTheRecordSaysSignedIn) {
    // All three rounds share one fixture, so each sets the meter afresh. Only 1 leads to a
    // sign-in. A stored -1 is a request whose answer never came, and it must end as 0 in both the
    // meter and the store, without any event.
    for (const int onRecord : {1, 0, -1}) {
        SCOPED_TRACE(onRecord);
        if (onRecord == 1) meter.SignIn();
        if (onRecord == 0) meter.SignOut();
        // A record saved while a request was outstanding.
        if (onRecord == -1) meter.SignInPending();
        recovery.Save(MgRecovery::Types::Meter);
        _heard.clear();
        start();
        settle();
        EXPECT_EQ(heard(), onRecord == 1 ? (std::vector<int>{-1, 1}) : std::vector<int>{});
        EXPECT_EQ(meter.SignedIn(), onRecord == 1 ? 1 : 0);
        EXPECT_EQ(stored("signedIn"), onRecord == 1 ? 1 : 0);
        // The parts of this round must be gone before start adds new ones under the same node
        // name, or two accounts would hear the same events.
        runtime.Root().Find("services")->Destroy();
        runtime.Frame();
    }
}

TEST_F(CloudAccount, ACopySavedToTheCloudComesBackAndIsKeptBeforeThePlayerIsTold) {
    signedInWithACloudCopy();
    EXPECT_EQ(cloudFile(), cloudCopy);
    gpgs->Load();
    EXPECT_EQ(heard(), std::vector<int>{-1});
    settle();
    EXPECT_EQ(heard(), (std::vector<int>{-1, 1}));
    EXPECT_EQ(meter.Credits(), 5000);
    EXPECT_EQ(meter.SignedIn(), 1);
    EXPECT_EQ(loadCompleteOpened, 1);
    // The store already held 5000 when the opener was called, so the save comes before the
    // message.
    EXPECT_EQ(creditsStoredWhenToldLoaded, 5000);
    EXPECT_EQ(stored("signedIn"), 1);
    EXPECT_TRUE(toasts.empty());
    // The player was asked first, with the copy's figures, while the progress was still theirs.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].credits, 5000);
    EXPECT_EQ(asked[0].level, 1);
    EXPECT_EQ(asked[0].gamesPlayed, 0);
    EXPECT_EQ(creditsWhenAsked, 7000);
}

// A copy the player declines changes nothing, here or in the store.
TEST_F(CloudAccount, ACopyThePlayerDeclinesLeavesTheProgressAlone) {
    signedInWithACloudCopy();
    const std::string localBefore = store.GetString("Meter");
    takeWhenAsked = false;
    gpgs->Load();
    settle();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(meter.Credits(), 7000);
    EXPECT_EQ(store.GetString("Meter"), localBefore);
    EXPECT_EQ(loadCompleteOpened, 0);
    EXPECT_EQ(heard(), (std::vector<int>{-1, 1}));
    EXPECT_TRUE(toasts.empty());
}

// One row of the table below: arrange brings about the fault, load picks the operation, and toast
// is the exact text the player must see.
struct Failure {
    const char* name;
    std::function<void(CloudAccount&)> arrange;
    bool load;  // else save
    std::string toast;
};

TEST_F(CloudAccount, EveryFailedStepIsToldAndLeavesBothCopiesAlone) {
    signedInWithACloudCopy();
    const std::string cloudBefore = cloudFile();
    const std::string localBefore = store.GetString("Meter");
    // Takes a pointer to any of the service's setters that accept a status. The returned lambda
    // holds copies of both arguments, so it can be called long after the table was built.
    const auto fail = [](auto Setter, Request status) {
        return [Setter, status](CloudAccount& t) { (t.service->*Setter)(status); };
    };
    // The toast names the step that failed as well as the status. A failed open reads "OnSaveGame:
    // ..." during a save but "OnSavedGameOpened: ..." during a load, so the same setter appears in
    // two rows.
    const std::vector<Failure> failures = {
        {"open to save", fail(&MgDesktopGamesService::FailOpen, Request::TimeoutError), false,
         "OnSaveGame: TimeoutError"},
        {"write", fail(&MgDesktopGamesService::FailCommit, Request::TimeoutError), false,
         "OnSavedGameWritten: TimeoutError"},
        {"open to load", fail(&MgDesktopGamesService::FailOpen, Request::InternalError), true,
         "OnSavedGameOpened: InternalError"},
        {"read", fail(&MgDesktopGamesService::FailRead, Request::AuthenticationError), true,
         "OnSavedGameLoaded: AuthenticationError"},
        {"unreadable copy",
         [](CloudAccount& t) { std::ofstream(t._folder / "matgoRecord") << "not a record"; }, true,
         "클라우드의 기록을 읽을 수 없습니다."},
        {"no copy", [](CloudAccount& t) { fs::remove(t._folder / "matgoRecord"); }, true,
         "클라우드에 저장된 기록이 없습니다."},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        f.arrange(*this);
        if (f.load)
            gpgs->Load();
        else
            gpgs->Save();
        settle();
        EXPECT_EQ(toasts, std::vector<std::string>{f.toast});
        // A failed step does not sign the player out: the account reports -1 while busy and goes
        // back to 1, not 0.
        EXPECT_EQ(heard(), (std::vector<int>{-1, 1}));
        EXPECT_EQ(meter.SignedIn(), 1);
        EXPECT_EQ(meter.Credits(), 7000);
        EXPECT_EQ(store.GetString("Meter"), localBefore);
        EXPECT_EQ(loadCompleteOpened, 0);
        // Checked for saves only, since two of the load rows overwrite or remove the cloud file
        // themselves.
        if (!f.load) {
            EXPECT_EQ(cloudFile(), cloudBefore);
        }
        // back to the state of the start
        service->FailOpen(std::nullopt);
        service->FailCommit(std::nullopt);
        service->FailRead(std::nullopt);
        // Those two rows spoil the file, so it is written back for each next row. Without this,
        // later loads would fail for the wrong reason.
        std::ofstream(_folder / "matgoRecord", std::ios::binary) << cloudBefore;
        toasts.clear();
        _heard.clear();
    }
}

TEST_F(CloudAccount, ALoadTheDeviceCannotKeepIsToldAndDoesNotEndTheGame) {
    signedInWithACloudCopy();
    // Set only after the preparation, which has to save to this same store.
    store.refuse = true;
    gpgs->Load();
    settle();
    EXPECT_EQ(toasts, std::vector<std::string>{"불러온 기록을 기기에 저장하지 못했습니다."});
    EXPECT_EQ(loadCompleteOpened, 0);
    EXPECT_EQ(meter.Credits(), 5000);  // played on from the copy; the next save tries again
    EXPECT_EQ(heard(), (std::vector<int>{-1, 1}));
}

TEST_F(CloudAccount, AFailedSignInIsToldByItsStatusAndSavedAsSignedOut) {
    start();
    service->FailSignIn(SignInStatus::Canceled);
    gpgs->SignIn();
    settle();
    EXPECT_EQ(heard(), (std::vector<int>{-1, 0}));
    EXPECT_EQ(toasts, std::vector<std::string>{"Canceled"});
    // The pending state must not stay on record: the failure is stored as 0, so the next start
    // finds a signed-out account.
    EXPECT_EQ(stored("signedIn"), 0);
    // Signed out, the cloud is not asked.
    gpgs->Save();
    gpgs->Load();
    // Checked without running a frame, so a request queued by either call would still be counted
    // here.
    EXPECT_EQ(service->PendingAnswers(), 0u);
}

TEST_F(CloudAccount, AFolderThatCannotBeWrittenRefusesTheSignIn) {
    fs::create_directories(_folder);
    // A plain file stands where the path needs a directory, so "file/cloud" cannot be created
    // whatever rights the user running the test has.
    std::ofstream(_folder / "file") << "x";
    recovery.LoadAll();
    MgNode& node = runtime.Root().CreateChild("services");
    auto& blocked = node.AddPart<MgDesktopGamesService>(_folder / "file" / "cloud");
    auto& account = node.AddPart<MgGpgs>(blocked);
    account.SetToast([this](std::string_view text) { toasts.emplace_back(text); });
    account.SignIn();
    settle();
    EXPECT_EQ(toasts, std::vector<std::string>{"Failed"});
    EXPECT_EQ(meter.SignedIn(), 0);
}

}  // namespace
