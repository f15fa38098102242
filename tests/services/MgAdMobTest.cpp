#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/MgApplication.h"
#include "platform/MgInputEvent.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "scene/MgTableScene.h"
#include "services/MgAdMob.h"
#include "services/MgUiAdPanel.h"
#include "support/MgTableRig.h"
#include "support/MgViewHarness.h"
#include "ui/MgUiDialogBankruptcy.h"
#include "ui/MgUiDialogBase.h"
#include "ui/MgUiDialogJackpot.h"
#include "ui/MgUiTitle.h"

namespace {

using Mode = MgDesktopAdsSdk::ModeTypes;

// Whole games through the table with the desktop's advertisements in one mode: Enter answers
// every dialog affirmatively (watch the advertisement, unless `declineAds` answers the big game's
// and the refill's offers "no"), the first hand card is played in the user's turn, and a shown
// advertisement is closed by a tap on its close button.
class Ads : public ::testing::Test {
protected:
    void build(Mode mode) {
        MgTableScene::Options o = MgTableRig::Options(h);
        o.ads = mode;
        views = MgTableScene::Build(h.Root(), o);
        h.Frame();
        MgApplication::SetUrlOpener([](const std::string&) { return true; });
    }
    ~Ads() override { MgApplication::SetUrlOpener(nullptr); }

    void press(MgKeyTypes key) {
        MgInputEvent e;
        e.type = MgInputEvent::Types::Key;
        e.key = key;
        h.runtime.Inject(e);
    }
    // One step of a player; `beforeTurn` runs at the start of each of the user's turns.
    template <typename BeforeTurn>
    void act(BeforeTurn beforeTurn) {
        MgUiAdPanel& panel = *views.ads.panel;
        if (panel.CanClose()) {
            ++closes;
            h.Tap(*panel.close);
        } else if (panel.IsShowing()) {
            seenShowing = true;
        } else if (MgUiDialogBase* dialog = MgUiDialogBase::FrontMost()) {
            const bool offer = dynamic_cast<MgUiDialogJackpot*>(dialog) != nullptr ||
                               dynamic_cast<MgUiDialogBankruptcy*>(dialog) != nullptr;
            press(offer && declineAds ? MgKeyTypes::No : MgKeyTypes::Enter);
        } else if (h.game.State() == MgGameContext::StateTypes::MyTurn) {
            beforeTurn();
            press(MgKeyTypes::Digit1);
        }
    }
    bool playUntil(const std::string& event, int n, double maxSeconds) {
        return playUntil(event, n, maxSeconds, [] {});
    }
    template <typename BeforeTurn>
    bool playUntil(const std::string& event, int n, double maxSeconds, BeforeTurn beforeTurn) {
        return h.RunUntil(
            [&] {
                act(beforeTurn);
                return count(event) >= n;
            },
            maxSeconds);
    }
    int count(const std::string& event) const {
        const auto events = h.Events();
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // The journal from the first `from` event on.
    std::vector<MgViewHarness::Entry> since(const std::string& from) const {
        const auto& j = h.Journal();
        auto it = std::find_if(j.begin(), j.end(),
                               [&](const auto& e) { return !e.call && e.name == from; });
        return {it, j.end()};
    }
    static std::vector<std::string> adEvents(const std::vector<MgViewHarness::Entry>& entries) {
        std::vector<std::string> names;
        for (const auto& e : entries)
            if (!e.call && e.name.rfind("Ad", 0) == 0 && e.name != "AdLoaded")
                names.push_back(e.name + e.args);
        return names;
    }

    MgViewHarness h;
    MgTableScene::Views views;
    int closes = 0;
    bool seenShowing = false;
    bool declineAds = false;
};

class AdsBetweenGames : public Ads, public ::testing::WithParamInterface<Mode> {};

TEST_P(AdsBetweenGames, LeadToTheNextGameExactlyOnce) {
    const Mode mode = GetParam();
    build(mode);
    views.title->OnClick();
    ASSERT_TRUE(playUntil("Ad", 1, 3000.0)) << "no advertisement after many games";
    ASSERT_TRUE(playUntil("NewGame", count("NewGame") + 1, 60.0));
    const auto after = since("Ad");
    // The first advertisement may be any placement: the one between games, or the refill's.
    const std::string ad = after.front().args.substr(1, after.front().args.rfind(' ') - 1);
    const bool rewarded = ad != "gameover";
    std::vector<std::string> expected = {"Ad" + after.front().args, "AdRequested " + ad};
    if (mode == Mode::Show) {
        expected.push_back("AdFullScreenContentOpened " + ad);
        if (rewarded) expected.push_back("AdImpressionRecorded " + ad);
        expected.push_back("AdFullScreenContentClosed " + ad);
    } else if (mode == Mode::None) {
        expected.push_back("AdNotShowNotLoadedYet " + ad);
    } else {
        expected.push_back("AdFullScreenContentFailed " + ad + " The ad could not be shown.");
    }
    EXPECT_EQ(adEvents(after), expected);
    int newGames = 0;
    for (const auto& e : after)
        newGames += e.call && e.name == "NewGame";
    EXPECT_EQ(newGames, 1);
    EXPECT_EQ(closes, mode == Mode::Show ? 1 : 0);
    EXPECT_EQ(seenShowing, mode == Mode::Show);
    // A second request would be a call the engine ignores, which the harness refuses.
    h.RunFor(2.0);
}

INSTANTIATE_TEST_SUITE_P(Modes, AdsBetweenGames,
                         ::testing::Values(Mode::Show, Mode::None, Mode::Fail));

struct Reward {
    Mode mode;
    bool accepted;
    bool rewarded;
};

class Rewards : public Ads, public ::testing::WithParamInterface<Reward> {};

TEST_P(Rewards, TheBigGameIsTwentyTimesOnlyAfterItsAdvertisementWasShown) {
    build(GetParam().mode);
    declineAds = !GetParam().accepted;
    views.title->OnClick();
    ASSERT_TRUE(playUntil("DialogJackpot", 1, 3000.0));
    ASSERT_TRUE(playUntil("NewGame", count("NewGame") + 1, 60.0));
    EXPECT_TRUE(h.game.JackpotStage());
    EXPECT_EQ(h.game.NTimes(), GetParam().rewarded ? 20 : 5);
    const auto calls = h.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "JackpotRewarded"),
              GetParam().rewarded ? 1 : 0);
    // Declined, the offer is followed by the advertisement between games instead.
    const auto after = since("DialogJackpot");
    const auto ad = std::find_if(after.begin(), after.end(),
                                 [](const auto& e) { return !e.call && e.name == "Ad"; });
    ASSERT_NE(ad, after.end());
    EXPECT_EQ(ad->args.rfind(GetParam().accepted ? " jackpot " : " gameover ", 0), 0u) << ad->args;
}

TEST_P(Rewards, TheRefillRestoresTheLostGamesCreditsOnlyAfterItsAdvertisementWasShown) {
    build(GetParam().mode);
    declineAds = !GetParam().accepted;
    h.meter.SetCredits(1'000'000);
    views.title->OnClick();
    // Every game is dealt with credits well above the plain refill and played with one credit
    // left, so that a lost game ends in bankruptcy with much to restore.
    int results = 0;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            if (count("Result") > results && count("Bankruptcy") == 0) {
                results = count("Result");
                if (h.meter.Credits() > 0) h.meter.SetCredits(1'000'000);
            }
            act([&] {
                if (count("Bankruptcy") == 0 && h.meter.Credits() > 1) h.meter.SetCredits(1);
            });
            return count("Bankruptcy") > 0;
        },
        3000.0));
    const auto offer = since("Bankruptcy").front();
    const std::int64_t plain = std::stoll(offer.args.substr(1));
    const std::int64_t init = std::stoll(offer.args.substr(offer.args.rfind(' ') + 1));
    ASSERT_GT(init, plain);
    ASSERT_TRUE(playUntil("NewGame", count("NewGame") + 1, 60.0));
    EXPECT_EQ(h.meter.Credits(), GetParam().rewarded ? init : plain);
    const auto calls = h.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "BankruptcyRewarded"),
              GetParam().rewarded ? 1 : 0);
    // The plain refill asks for no advertisement of its own.
    const auto after = since("Bankruptcy");
    EXPECT_EQ(std::any_of(after.begin(), after.end(),
                          [](const auto& e) {
                              return !e.call && e.name == "Ad" &&
                                     e.args.rfind(" bankruptcy ", 0) == 0;
                          }),
              GetParam().accepted);
}

// Declining an offer while advertisements show: the big game's declined offer shows the
// advertisement between games, whose impression must not pay the big game's reward.
INSTANTIATE_TEST_SUITE_P(Modes, Rewards,
                         ::testing::Values(Reward{Mode::Show, true, true},
                                           Reward{Mode::None, true, false},
                                           Reward{Mode::Fail, true, false},
                                           Reward{Mode::Show, false, false}));

}  // namespace

namespace {

// An advertising service whose every answer the test gives by hand.
class FakeSdk : public MgAdsSdk {
public:
    class FakeAd : public Ad {
    public:
        explicit FakeAd(FakeSdk& sdk) : _sdk(sdk) {}
        bool CanShow() const override { return true; }
        void Show(ShowCallbacks callbacks) override { _sdk.shown = std::move(callbacks); }

    private:
        FakeSdk& _sdk;
    };

    void RequestConsentInfoUpdate(bool, ErrorAnswer answer) override {
        consent = std::move(answer);
    }
    bool CanRequestAds() const override { return allowed; }
    void LoadAndShowConsentFormIfRequired(ErrorAnswer dismissed) override { dismissed({}); }
    void Initialize(std::function<void()> done) override {
        ++initializations;
        done();
    }
    void Load(FormatTypes, std::string_view, std::string_view, LoadAnswer answer) override {
        loads.push_back(std::move(answer));
    }
    void LoadAll() {
        auto pending = std::move(loads);
        for (auto& answer : pending)
            answer(std::make_unique<FakeAd>(*this), {});
    }

    bool allowed = true;
    int initializations = 0;
    ErrorAnswer consent;
    std::vector<LoadAnswer> loads;
    ShowCallbacks shown;
};

TEST(AdMob, ConsentGivenBeforeInitialisesOnceAndAnUnknownPlacementDoesNothing) {
    MgViewHarness h;
    FakeSdk sdk;
    MgAdMob& ads = h.Root().CreateChild("ads").AddPart<MgAdMob>(sdk);
    h.Frame();
    sdk.consent({});
    EXPECT_EQ(sdk.initializations, 1);
    EXPECT_EQ(sdk.loads.size(), 3u);
    h.ClearJournal();
    ads.Show("banner");
    EXPECT_TRUE(h.Events().empty());
}

TEST(AdMob, AnAdvertisementNotLoadedYetIsReportedAndLoadedAgain) {
    MgViewHarness h;
    FakeSdk sdk;
    MgAdMob& ads = h.Root().CreateChild("ads").AddPart<MgAdMob>(sdk);
    h.Frame();
    sdk.loads.clear();
    ads.Show("gameover");
    EXPECT_EQ(h.Events(), (std::vector<std::string>{"AdRequested", "AdNotShowNotLoadedYet"}));
    EXPECT_EQ(sdk.loads.size(), 1u);
}

TEST(AdMob, AnImpressionCountsOnlyWhileItsAdvertisementIsShowing) {
    MgViewHarness h;
    FakeSdk sdk;
    MgAdMob& ads = h.Root().CreateChild("ads").AddPart<MgAdMob>(sdk);
    h.Frame();
    sdk.LoadAll();
    ads.Show("jackpot");
    auto shown = sdk.shown;
    shown.opened();
    shown.impression();
    shown.closed();
    // The same advertisement reporting again after it closed, as a late callback would.
    shown.impression();
    const auto events = h.Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "AdImpressionRecorded"), 1);
}

}  // namespace
