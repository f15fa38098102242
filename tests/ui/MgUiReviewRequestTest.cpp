/*
 * Drives the chain of review dialogs with taps and the Back key, and checks what each answer
 * leaves behind. The fixture builds all dialogs under one harness, swaps the store-page opener for
 * a recorder and counts requests for a new game. The tests then read the input states, the meter,
 * the saved text, the recorded addresses and that count. The opener and the address list outlive a
 * test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/MgGameEvent.h"
#include "platform/MgApplication.h"
#include "platform/MgInputEvent.h"
#include "platform/MgNode.h"
#include "scene/MgCardTextures.h"
#include "scene/MgDialogsBuilder.h"
#include "services/MgStorePage.h"
#include "stage/MgInput.h"
#include "support/MgViewHarness.h"
#include "ui/MgUiDialogRequestReview0.h"
#include "ui/MgUiDialogRequestReview1.h"
#include "ui/MgUiDialogRequestReview2.h"

namespace {

// Shared by the whole process because the opener is a plain function pointer without state; the
// fixture empties it before each test.
std::vector<std::string> opened;

bool record(const std::string& url) {
    opened.push_back(url);
    return true;
}

// Counts the table's requests for the next game.
class NewGameRequests {
public:
    NewGameRequests() { MgGameEvent::RequestNewGame += handler(); }
    ~NewGameRequests() { MgGameEvent::RequestNewGame -= handler(); }
    int count = 0;

private:
    // Builds the same binding for adding and for removing, so the destructor takes off what the
    // constructor put on the static event.
    decltype(MgGameEvent::RequestNewGame)::Delegator handler() {
        return decltype(MgGameEvent::RequestNewGame)::Delegator::Bind<&NewGameRequests::_on>(this);
    }
    void _on(const void*) { ++count; }
};

class ReviewRequest : public ::testing::Test {
protected:
    ReviewRequest() {
        opened.clear();
        MgStorePage::SetOpener(&record);
        input = &h.Root().CreateChild("input").AddPart<MgInput>();
        views = MgDialogsBuilder::Build(h.Root(), cards, 1.0f);
        h.Frame();
    }
    ~ReviewRequest() override { MgStorePage::SetOpener(nullptr); }

    void back() {
        MgInputEvent e;
        e.type = MgInputEvent::Types::Back;
        h.runtime.Inject(e);
        h.Frame(1.0 / 60);
    }
    void tap(MgUiDialogBase& dialog, const char* button) {
        ASSERT_TRUE(h.Tap(*dialog.container->Find(std::string("panel/") + button))) << button;
    }

    // Declared first, so it is built before the members below and destroyed after them.
    MgViewHarness h;
    MgCardTextures cards{0.5f};
    MgInput* input = nullptr;
    MgDialogsBuilder::Views views;
    NewGameRequests requests;
};

TEST_F(ReviewRequest, AYesThenARatingMarksTheRecordOpensTheStoreAndAsksForTheNextGame) {
    auto& step0 = *MgUiDialogRequestReview0::Instance;
    auto& step1 = *MgUiDialogRequestReview1::Instance;
    const std::string stored = h.store.GetString("Meter");
    step0.Open();
    EXPECT_EQ(input->CurrentState(), "InputStateRequestReview0");
    tap(step0, "yes");
    h.Frame(1.0 / 60);
    ASSERT_TRUE(step1.IsOpened());
    EXPECT_EQ(input->States(), (std::vector<std::string>{"InputStateRequestReview1"}));
    tap(step1, "yes");
    // The second tap arrives before another frame runs; the rating, the store page and the game
    // request must still each happen once.
    tap(step1, "yes");
    EXPECT_EQ(h.meter.RateFinished(), 1);
    EXPECT_NE(h.store.GetString("Meter"), stored);  // saved as rated
    ASSERT_EQ(opened.size(), 1u);
    // The desktop's software centre, on the game's own page.
    EXPECT_EQ(opened[0], "appstream://" + MgApplication::Identifier());
    EXPECT_EQ(requests.count, 1);
    h.RunFor(0.1);
    EXPECT_TRUE(input->States().empty());
}

TEST_F(ReviewRequest, TheBackKeyCountsAsNoAtEveryStep) {
    auto& step0 = *MgUiDialogRequestReview0::Instance;
    auto& step2 = *MgUiDialogRequestReview2::Instance;
    step0.Open();
    back();
    h.Frame(1.0 / 60);
    ASSERT_TRUE(step2.IsOpened());
    EXPECT_EQ(input->CurrentState(), "InputStateRequestReview2");
    back();
    // One Back more than there are steps: the request count below must stay at 1.
    back();
    EXPECT_FALSE(step2.IsOpened());
    EXPECT_EQ(requests.count, 1);
    EXPECT_EQ(h.meter.RateFinished(), 0);
    EXPECT_TRUE(opened.empty());
}

}  // namespace
