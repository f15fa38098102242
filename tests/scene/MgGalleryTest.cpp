/*
 * Builds the card and sound gallery on the headless backend, then checks that the cards have
 * textures and that clicking a label plays the matching clip. Labels are found by name in the node
 * tree, and the sounds are read from the backend's record of what was played.
 */
#include "scene/MgGallery.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "scene/MgVoiceBank.h"

namespace {

class MgGalleryTest : public ::testing::Test {
protected:
    MgGalleryTest() {
        gallery = &MgGallery::Build(runtime.Root());
        runtime.Frame();
    }
    // The label text doubles as the node's name. If it is not found, the ASSERT returns before the
    // null node is used.
    void click(const std::string& label) {
        MgNode* node = runtime.Root().Find("gallery/labels/" + label);
        ASSERT_NE(node, nullptr) << label;
        const MgVec3 at = node->WorldPosition();
        runtime.Inject({MgInputEvent::Types::PointerDown, 0, false, at.x + 20, at.y});
        runtime.Frame();
        runtime.Inject({MgInputEvent::Types::PointerUp, 0, false, at.x + 20, at.y});
        runtime.Frame();
    }
    // Searches all the sounds in the backend's record, so a clip proves a click only if nothing
    // played it earlier.
    bool played(const std::string& clip) const {
        for (const auto& sound : backend.PlayedSounds())
            if (sound.clip == clip) return true;
        return false;
    }

    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
    MgGallery* gallery = nullptr;
};

TEST_F(MgGalleryTest, ShowsEveryFaceAndTheBack) {
    MgNode* cards = runtime.Root().Find("gallery/cards");
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->ChildCount(), 53u);
    for (const std::string name : {"card0", "card47", "card50", "card52", "card-1"}) {
        MgNode* card = cards->Find(name);
        ASSERT_NE(card, nullptr) << name;
        ASSERT_NE(card->GetPart<MgImage>(), nullptr);
        EXPECT_TRUE(card->GetPart<MgImage>()->Texture()) << name;
    }
}

TEST_F(MgGalleryTest, ClickingALabelPlaysItsSound) {
    click("CardHit0");
    EXPECT_TRUE(played("fx.CardHit0"));
    click("Jackpot");
    EXPECT_TRUE(played("fx.Jackpot"));
    // The spoken clips depend on the machine's voices; the effects above are checked either way.
    if (!MgVoiceBank::Available()) GTEST_SKIP() << "no Korean speech on this machine";
    click("스톱");
    EXPECT_TRUE(played("voice.Go0.0"));
    // A second click on the same label must move on to the next variant, from Go0.0 to Go0.1.
    click("스톱");
    EXPECT_TRUE(played("voice.Go0.1"));
    click("삼팔광땡");
    EXPECT_TRUE(played("hand.1"));
}

}  // namespace
