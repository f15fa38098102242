/*
 * Checks how a number view splits a text into runs of digits and words and lays them out over its
 * child texts. A run takes one slot, in the font, size and height of its kind; unused slots are
 * hidden. SetText does the splitting, placing and scaling, so the tests change the alignment or
 * the maximum width first and then set the text again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgText.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "ui/MgUiNumberText.h"

namespace {

class NumberText : public ::testing::Test {
protected:
    NumberText() { runtime.Frame(); }

    // The number of slots caps the runs the view can show. The two offsets differ, 4 and -2, so a
    // slot's height tells how its run was classed.
    MgUiNumberText& make(int slots) {
        MgNode& node = runtime.Root().CreateChild("amount");
        auto& view = node.AddPart<MgUiNumberText>();
        for (int k = 0; k < slots; ++k)
            view.children.push_back(&node.CreateChild("run").AddPart<MgText>());
        view.offsetYNumber = 4;
        view.offsetYText = -2;
        return view;
    }

    static std::vector<std::string> runs(const MgUiNumberText& view) {
        std::vector<std::string> out;
        for (int k = 0; k < view.RunCount(); ++k)
            out.push_back(view.children[k]->Text());
        return out;
    }

    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
};

TEST_F(NumberText, NumbersAndWordsTakeOneSlotPerRunInTheirOwnFont) {
    struct Case {
        const char* text;
        std::vector<std::string> runs;
    };
    // A leading plus belongs to the number, and a space does not end a word run.
    const Case cases[] = {
        {"1억2000만냥", {"1", "억", "2000", "만냥"}},
        {"+3만2000냥", {"+3", "만", "2000", "냥"}},
        {"+0", {"+0"}},
        {"큰 판", {"큰 판"}},
        {"3판 후 큰 판", {"3", "판 후 큰 판"}},
        {"", {}},
    };
    // One view serves all the cases, so a short text after a long one must hide slots again: "+0"
    // after "+3만2000냥" goes from four to one.
    auto& view = make(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        view.SetText(c.text);
        EXPECT_EQ(runs(view), c.runs);
        for (std::size_t k = 0; k < view.children.size(); ++k)
            EXPECT_EQ(view.children[k]->Node().ActiveSelf(), static_cast<int>(k) < view.RunCount());
    }
    view.SetText("1억2000만냥");
    EXPECT_EQ(view.children[0]->Font(), view.fontNumber);
    EXPECT_EQ(view.children[0]->Size(), view.fontSizeNumber);
    EXPECT_EQ(view.children[0]->Node().LocalPosition().y, 4);
    EXPECT_EQ(view.children[1]->Font(), view.fontText);
    EXPECT_EQ(view.children[1]->Size(), view.fontSizeText);
    EXPECT_EQ(view.children[1]->Node().LocalPosition().y, -2);
}

TEST_F(NumberText, MoreRunsThanSlotsEndInTheLastSlot) {
    auto& view = make(3);
    view.SetText("1조2억3000만냥");
    // The full split would be six runs; the third slot takes everything from the third run on.
    EXPECT_EQ(runs(view), (std::vector<std::string>{"1", "조", "2억3000만냥"}));
    auto& none = make(0);
    none.SetText("1억");
    EXPECT_EQ(none.RunCount(), 0);
}

TEST_F(NumberText, RunsAreAlignedOnTheOriginAndFittedIntoTheMaximumWidth) {
    auto& view = make(8);
    view.interval = 6;
    view.alignment = MgText::AlignTypes::Right;
    view.SetText("+3만2000냥");
    const MgText& last = *view.children[3];
    EXPECT_NEAR(last.Node().LocalPosition().x + last.PreferredWidth(), 0.0f, 1e-3);
    // Starts one interval below zero because the loop adds one per run, while four runs have only
    // three gaps, 18 in all.
    float sum = -view.interval;
    for (int k = 0; k < 4; ++k)
        sum += view.children[k]->PreferredWidth() + view.interval;
    EXPECT_NEAR(view.Width(), sum, 1e-3);

    view.alignment = MgText::AlignTypes::Center;
    view.SetText("+3만2000냥");
    EXPECT_NEAR(view.children[0]->Node().LocalPosition().x, -view.Width() / 2, 1e-3);

    // Half the text's width as the limit asks for a scale of 0.5. The short "+3" afterwards fits,
    // so the scale must return to 1.
    view.maxWidth = view.Width() / 2;
    view.SetText("+3만2000냥");
    EXPECT_NEAR(view.Node().LocalScale().x, 0.5f, 1e-4);
    EXPECT_NEAR(view.Node().LocalScale().y, 0.5f, 1e-4);
    EXPECT_EQ(view.Node().LocalScale().z, 1.0f);
    view.SetText("+3");
    EXPECT_EQ(view.Node().LocalScale().x, 1.0f);
}

TEST_F(NumberText, AColourReachesEverySlot) {
    auto& view = make(4);
    // The colour is set before the text and must reach the two slots that "+1만냥" leaves unused as
    // well.
    view.SetColor(MgColor::Rgb(0xffcc33));
    view.SetText("+1만냥");
    for (MgText* child : view.children)
        EXPECT_EQ(child->Color(), MgColor::Rgb(0xffcc33));
}

}  // namespace
