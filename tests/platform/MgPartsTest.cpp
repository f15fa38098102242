/*
 * Tests the parts that hang on nodes, such as images, texts, animations, particles and sounds,
 * along with the draw list and the cloning of subtrees. The fixture runs one frame before each
 * test body. Tests that need a scene build it below the runtime's root and move time on with
 * Frame, given in seconds. They then read the outcome from the parts themselves, from a draw list
 * built out of the root, or from the backend's record of sounds.
 */
#include <gtest/gtest.h>

#include "platform/MgAnimation.h"
#include "platform/MgAudioClip.h"
#include "platform/MgAudioSource.h"
#include "platform/MgCloneMap.h"
#include "platform/MgDrawList.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgParticleEmitter.h"
#include "platform/MgRuntime.h"
#include "platform/MgText.h"
#include "platform/MgTexture.h"
#include "platform/MgTween.h"
#include "platform/MgView.h"
#include "platform/headless/MgHeadlessBackend.h"

namespace {

class Parts : public ::testing::Test {
protected:
    Parts() { runtime.Frame(); }
    // The backend must stay declared before the runtime, which is built on a reference to it and
    // has to be destroyed first.
    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
};

TEST_F(Parts, TheDrawListFollowsSiblingOrderActivationAndOpacity) {
    MgNode& a = runtime.Root().CreateChild("a");
    // The images get widths of 10, 20, 30 and 40, so an entry of the draw list can be recognised
    // by its width.
    a.AddPart<MgImage>(nullptr, 10.0f, 10.0f);
    MgNode& b = runtime.Root().CreateChild("b");
    b.AddPart<MgImage>(nullptr, 20.0f, 20.0f);
    b.SetOpacity(0.5f);
    MgNode& hidden = runtime.Root().CreateChild("hidden");
    hidden.AddPart<MgImage>(nullptr, 30.0f, 30.0f);
    hidden.SetActive(false);
    MgNode& clear = runtime.Root().CreateChild("clear");
    clear.SetOpacity(0.0f);
    // The image sits in a child with its own full opacity; it is left out because the opacity of 0
    // above it applies to the whole subtree.
    clear.CreateChild().AddPart<MgImage>(nullptr, 40.0f, 40.0f);
    // An index past the end means the last place, so a now follows b and the list holds width 20
    // before width 10.
    a.SetSiblingIndex(100);
    MgDrawList list;
    list.Build(runtime.Root());
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_FLOAT_EQ(list.Items()[0].rect.width, 20.0f);
    EXPECT_FLOAT_EQ(list.Items()[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(list.Items()[1].rect.width, 10.0f);
}

TEST_F(Parts, AnImageFollowsItsTextureRepaintedAtAnotherSizeUnlessItsRegionWasSet) {
    auto texture = MgTexture::FromRgba(2, 3, std::vector<uint8_t>(2 * 3 * 4, 255));
    MgImage whole(texture, 110.0f, 166.0f);
    MgImage part(texture, 110.0f, 166.0f);
    part.SetRegion(MgRect{0, 0, 1, 1});
    // The image without a region of its own goes from 2 x 3 to the new 4 x 6, while the one given
    // a region keeps its 1 x 1.
    texture->SetPixels(4, 6, std::vector<uint8_t>(4 * 6 * 4, 255));
    EXPECT_EQ(whole.Region().width, 4.0f);
    EXPECT_EQ(whole.Region().height, 6.0f);
    EXPECT_EQ(part.Region().width, 1.0f);
    EXPECT_EQ(MgImage().Region().width, 0.0f);
}

TEST_F(Parts, AClipPlaysItsTweensAndTheNextClipEndsThem) {
    MgNode& card = runtime.Root().CreateChild("card");
    auto& anim = card.AddPart<MgAnimation>();
    // A clip is a name, a length in seconds and a function that starts its tweens. The function
    // must put the tag it receives on each tween, since that marks them as the ones to end when
    // another clip begins.
    anim.AddClip({"grow", 0.5f, [](MgNode& n, const void* tag) {
                      MgTween::Scale(n, {2, 2, 1}, 0.5f).SetTag(tag);
                  }});
    anim.AddClip({"spin", 0.25f,
                  [](MgNode& n, const void* tag) { MgTween::Rotate(n, 90, 0.25f).SetTag(tag); }});
    // The clip added first is the default, which Play starts when no name is given.
    EXPECT_EQ(anim.DefaultClip(), "grow");
    EXPECT_FLOAT_EQ(anim.Length("spin"), 0.25f);
    EXPECT_FLOAT_EQ(anim.Length("missing"), 0.0f);
    EXPECT_FALSE(anim.Play("missing"));
    EXPECT_TRUE(anim.Play());
    EXPECT_TRUE(anim.IsPlaying());
    // Grow takes the scale from 1 to 2 in 0.5 s, so it stands at 1.5 after 0.25 s. Starting spin
    // ends it there, and the next 0.5 s, longer than spin's 0.25 s, bring the rotation to 90 and
    // leave nothing playing.
    runtime.Frame(0.25);
    anim.Play("spin");
    runtime.Frame(0.5);
    EXPECT_NEAR(card.LocalScale().x, 1.5f, 1e-5);  // grow stopped half way
    EXPECT_FLOAT_EQ(card.LocalRotation(), 90.0f);
    EXPECT_FALSE(anim.IsPlaying());
}

class Face : public MgView {
public:
    MgImage* front = nullptr;
    MgNode* outside = nullptr;
    // Remap turns a pointer into the cloned subtree into its counterpart in the copy and hands
    // back a pointer to something elsewhere unchanged. A pointer copied without it would still
    // lead into the template, so a new pointer member needs a line here too.
    std::unique_ptr<MgPart> Clone(const MgCloneMap& map) const override {
        auto copy = std::make_unique<Face>();
        copy->front = map.Remap(front);
        copy->outside = map.Remap(outside);
        return copy;
    }
};

TEST_F(Parts, CloningCopiesTheSubtreeAndRepointsViewsIntoTheCopy) {
    MgNode& elsewhere = runtime.Root().CreateChild("elsewhere");
    // The template is never put into the runtime's tree, so its view is not created; a copy comes
    // to life when AddChild attaches it.
    auto templ = std::make_unique<MgNode>("card");
    templ->SetLocalPosition({5, 6});
    MgNode& faceNode = templ->CreateChild("face");
    faceNode.SetHitRect(MgRect::Centered(10, 10));
    auto& image = faceNode.AddPart<MgImage>(nullptr, 110.0f, 166.0f);
    faceNode.AddPart<MgText>("1", 30.0f);
    auto& view = templ->AddPart<Face>();
    view.front = &image;
    view.outside = &elsewhere;
    // Two rounds show that cloning neither uses up nor alters the template.
    for (int i = 0; i < 2; ++i) {
        MgNode& copy = runtime.Root().AddChild(templ->Clone());
        auto* cloned = copy.GetPart<Face>();
        ASSERT_NE(cloned, nullptr);
        EXPECT_TRUE(cloned->IsCreated());
        MgNode* copiedFace = copy.Find("face");
        ASSERT_NE(copiedFace, nullptr);
        EXPECT_EQ(cloned->front, copiedFace->GetPart<MgImage>());
        EXPECT_NE(cloned->front, &image);
        EXPECT_EQ(cloned->outside, &elsewhere);
        EXPECT_EQ(copy.LocalPosition(), (MgVec3{5, 6, 0}));
        EXPECT_TRUE(copiedFace->HitRect().has_value());
        EXPECT_EQ(copiedFace->GetPart<MgText>()->Text(), "1");
    }
    EXPECT_FALSE(view.IsCreated());  // the template stays inert
}

TEST_F(Parts, ParticlesLiveTheirLifeWithinTheirCapacity) {
    MgNode& node = runtime.Root().CreateChild("dust");
    MgParticleEmitter::Settings s;
    s.capacity = 8;
    s.lifetime = 0.2f;
    auto& dust = node.AddPart<MgParticleEmitter>(s);
    // Of the 20 asked for, only as many as the capacity of 8 come to life; the other 12 are
    // dropped.
    dust.Emit(20);
    EXPECT_EQ(dust.AliveCount(), 8);
    runtime.Frame(0.1);
    MgDrawList list;
    list.Build(runtime.Root());
    EXPECT_EQ(list.Size(), 8u);
    // This makes 0.1 + 0.3 = 0.4 s in all, past the lifetime of 0.2 s.
    runtime.Frame(0.3);
    EXPECT_EQ(dust.AliveCount(), 0);
}

TEST_F(Parts, AudioClipsKnowTheirLengthAndSourcesTheirPlaying) {
    // The 22050 samples are shared by two channels, which makes 11025 per channel; at 44100 a
    // second that is 0.25 s.
    auto clip = MgAudioClip::FromPcm("CardMove", std::vector<int16_t>(11025 * 2), 44100, 2);
    EXPECT_FLOAT_EQ(clip->Length(), 0.25f);
    // A rate of zero gives a length of 0 rather than the result of a division by zero.
    EXPECT_FLOAT_EQ(MgAudioClip("bad", {1, 2}, 0).Length(), 0.0f);
    auto& source = runtime.Root().CreateChild("fx").AddPart<MgAudioSource>();
    source.PlayOneShot(clip, 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(backend.PlayedSounds().size(), 1u);
    EXPECT_EQ(backend.PlayedSounds()[0].clip, "CardMove");
    EXPECT_FLOAT_EQ(backend.PlayedSounds()[0].volume, 0.5f);
    // 0.3 s is longer than the clip's 0.25 s, so the source has gone quiet.
    runtime.Frame(0.3);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
