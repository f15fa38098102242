/*
 * Builds the effects and announcements that appear over the table, all but the particle trails
 * hidden at first. Each helper makes a host node on the heap, adds a view part to it, fills the
 * view's pointers with the child nodes it creates, and only then hands the host to its parent. The
 * node itself does not move when ownership passes, so the returned reference and the stored
 * pointers stay valid as long as the parent keeps the host. Words are painted into textures by a
 * shared banner part, which paints them again when the catalogue's revision changes.
 */
#include "scene/MgOverlaysBuilder.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/MgUtils.h"
#include "platform/MgAnimation.h"
#include "platform/MgImage.h"
#include "platform/MgLayout.h"
#include "platform/MgNode.h"
#include "platform/MgParticleEmitter.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "platform/MgTexture.h"
#include "platform/MgTween.h"
#include "platform/MgView.h"
#include "scene/MgDialogArt.h"
#include "scene/MgDialogBuilder.h"
#include "scene/MgSceneStyle.h"
#include "scene/MgSceneTexts.h"
#include "scene/MgTableArt.h"
#include "ui/MgUiDisplayInfo.h"
#include "ui/MgUiDust.h"
#include "ui/MgUiGetParticle.h"
#include "ui/MgUiGoStop.h"
#include "ui/MgUiLevelUp.h"
#include "ui/MgUiPaytable.h"
#include "ui/MgUiTrail.h"

namespace {
namespace S = MgSceneStyle;
namespace T = MgSceneTexts;

constexpr int kDustPuffs = 6;
constexpr int kTrails = 4;
constexpr float kDustSize = 150.0f;
constexpr float kGoStopRise = 120.0f;
constexpr float kLevelUpBandHeight = 420.0f;

// Takes the picture's pixels by move, so anything to be measured from the picture must be read
// before this call.
std::shared_ptr<MgTexture> texture(MgPicture&& p) {
    return MgTexture::FromRgba(p.width, p.height, std::move(p.rgba));
}

// A banner springs up from small, overshooting a little.
MgAnimation::Clip popClip() {
    // The scale is set to 0.3 before the tween starts, so a replay springs up again although the
    // last run ended at full size. The clip's length and the tween's are both 0.3 and must change
    // together.
    return {"pop", 0.3f, [](MgNode& n, const void* tag) {
                n.SetLocalScale({0.3f, 0.3f, 1});
                MgTween::Scale(n, MgVec3::One(), 0.3f).SetEase(MgEase::OutBack).SetTag(tag);
            }};
}

// The widest a banner is drawn: nine tenths of the narrowest canvas, the phone's.
constexpr float kBannerRoom = MgScreen::PortraitCanvasWidth * 0.9f;

// A banner's word is painted into its picture: it is painted again in a new language.
class MgBannerWords : public MgView {
public:
    // Called at every paint rather than stored as text, so that a repaint reads the wording of the
    // current language.
    std::function<std::string()> word;
    MgImage* image = nullptr;
    MgColor color;
    float size = 0.0f;
    float scale = 1.0f;

    // Needs `word` and `image` set beforehand, as it calls the one and writes through the other.
    void Paint() {
        _painted = MgCatalogue::Revision();
        MgPicture p = MgDialogArt::Banner(word(), color, size, scale);
        // A longer word (an English one) is drawn smaller rather than past the screen's edges.
        const float w = MgDialogArt::BannerWidth(p), h = MgDialogArt::BannerHeight(p);
        // Both sides take the same factor, so the proportions hold: a picture twice as wide as the
        // room gets 0.5 and is drawn at half its width and height. The cap of 1 keeps short words
        // from being enlarged.
        const float fit = std::min(1.0f, kBannerRoom / w);
        image->SetSize(w * fit, h * fit);
        // Last, because the move empties the picture that the width and height above were measured
        // from.
        image->SetTexture(texture(std::move(p)));
    }

protected:
    // A banner never shown yet has no view created to hear the change: it looks when it shows.
    void OnEnable() override {
        // Equal revisions skip the work, so showing a banner again in the same language makes no
        // new texture.
        if (_painted != MgCatalogue::Revision()) Paint();
    }
    void OnLanguageChanged() override { Paint(); }

private:
    std::uint64_t _painted = 0;
};

MgNode* banner(MgNode& parent, std::string name, std::function<std::string()> word,
               const MgColor& color, float size, float scale) {
    MgNode& node = parent.CreateChild(std::move(name));
    auto& words = node.AddPart<MgBannerWords>();
    words.word = std::move(word);
    words.image = &node.AddPart<MgImage>();
    words.color = color;
    words.size = size;
    words.scale = scale;
    // Only after the fields above are filled, since painting uses all of them.
    words.Paint();
    node.AddPart<MgAnimation>().AddClip(popClip());
    node.SetActive(false);
    return &node;
}

// The entry is copied into the lambda and turned into text at each paint. A string made here would
// keep the language in use at building time.
MgNode* banner(MgNode& parent, std::string name, const MgCatalogue::Entry& word,
               const MgColor& color, float size, float scale) {
    return banner(
        parent, std::move(name), [word] { return std::string(std::string_view(word)); }, color,
        size, scale);
}

// The banners are given no position of their own, so they all appear at the same spot, the host's
// origin.
MgUiDisplayInfo& displayInfo(MgNode& cardSpace, float scale) {
    auto host = std::make_unique<MgNode>("displayInfo");
    auto& view = host->AddPart<MgUiDisplayInfo>();
    const float size = S::BannerSize;
    view.ddadak = banner(*host, "ddadak", T::BannerDdadak, S::BannerDdadak, size, scale);
    view.bbuck = banner(*host, "bbuck", T::BannerBbuck, S::BannerBbuck, size, scale);
    view.jjock = banner(*host, "jjock", T::BannerJjock, S::BannerJjock, size, scale);
    view.jbbuck = banner(*host, "jbbuck", T::BannerGetMyBbuck, S::BannerGetBbuck, size, scale);
    view.sseul = banner(*host, "sseul", T::BannerSseul, S::BannerSseul, size, scale);
    view.bomb = banner(*host, "bomb", T::BannerBomb, S::BannerBomb, size, scale);
    cardSpace.AddChild(std::move(host));
    return view;
}

MgUiPaytable& paytable(MgNode& cardSpace, float scale) {
    auto host = std::make_unique<MgNode>("paytable");
    auto& view = host->AddPart<MgUiPaytable>();
    const float size = S::BannerSmallSize;
    view.chungdan =
        banner(*host, "chungdan", T::PaytableChungdan, S::BannerRibbonBlue, size, scale);
    view.hongdan = banner(*host, "hongdan", T::PaytableHongdan, S::BannerRibbonRed, size, scale);
    view.chodan = banner(*host, "chodan", T::PaytableChodan, S::BannerRibbonGrass, size, scale);
    view.godori = banner(*host, "godori", T::PaytableGodori, S::BannerBirds, size, scale);
    // The four banners from here on share one colour; only their words tell them apart.
    view.p3gwang = banner(*host, "p3gwang", T::Paytable3Gwang, S::BannerBrights, size, scale);
    view.p4gwang = banner(*host, "p4gwang", T::Paytable4Gwang, S::BannerBrights, size, scale);
    view.p5gwang = banner(*host, "p5gwang", T::Paytable5Gwang, S::BannerBrights, size, scale);
    view.bi3gwang = banner(*host, "bi3gwang", T::PaytableBi3Gwang, S::BannerBrights, size, scale);
    cardSpace.AddChild(std::move(host));
    return view;
}

MgUiGoStop& goStop(MgNode& canvas, float scale) {
    auto host = std::make_unique<MgNode>("goStopAnnouncement");
    host->SetLayout(MgLayout::At({0.5f, 0.5f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, kGoStopRise}));
    auto& view = host->AddPart<MgUiGoStop>();
    // Goes in first, so that index 0 is the stop and index n the n-th go: "go3" is at `anims[3]`.
    view.anims.push_back(
        banner(*host, "stop", T::AnnounceStop, S::BannerStop, S::BannerSize * 1.2f, scale));
    // The lambda holds `n` by value, as it is called again for repaints long after the loop has
    // ended.
    for (int n = 1; n <= MgUiGoStop::MaxGoes; ++n)
        view.anims.push_back(banner(
            *host, "go" + std::to_string(n), [n] { return MgUtils::Format(T::AnnounceGo, n); },
            S::BannerGo, S::BannerSize * 1.2f, scale));
    canvas.AddChild(std::move(host));
    return view;
}

// The container is switched as a whole. The band and its rims sit beside `anim`, not in it, so
// they keep their size while the words grow.
MgUiLevelUp& levelUp(MgNode& canvas, float scale) {
    auto host = std::make_unique<MgNode>("levelUp");
    host->SetLayout(MgLayout::At({0.5f, 0.5f}, {0.0f, 0.0f}, {0.5f, 0.5f}));
    auto& view = host->AddPart<MgUiLevelUp>();
    MgNode& container = host->CreateChild("container");
    container.SetActive(false);
    MgNode& band = container.CreateChild("band");
    band.AddPart<MgImage>(nullptr, MgScreen::CanvasWidth(), kLevelUpBandHeight)
        .SetColor(S::PanelBottom.WithAlpha(0.85f));
    // With a height of 420 the rims lie at 210 and -210, the band's upper and lower edges.
    for (const float edge : {kLevelUpBandHeight / 2, -kLevelUpBandHeight / 2}) {
        MgNode& rim = container.CreateChild("rim");
        rim.SetLocalPosition({0, edge, 0});
        rim.AddPart<MgImage>(nullptr, MgScreen::CanvasWidth(), S::PanelRimWidth)
            .SetColor(S::PanelRim);
    }
    MgNode& anim = container.CreateChild("anim");
    MgNode* title = banner(anim, "title", T::LevelUpTitle, S::BannerLevelUp, S::BannerSize, scale);
    // A banner is built inactive; this one has to be active already to appear together with its
    // container.
    title->SetActive(true);
    title->SetLocalPosition({0, 70, 0});
    // Right-aligned to end at -20, while the number starts at 0 and runs rightwards, so a level of
    // more digits never reaches the word.
    MgText& word = MgDialogBuilder::Text(anim, "word", T::LevelUpLevel, -20, -110, S::TitleSize,
                                         S::TitleText, true, MgText::AlignTypes::Right);
    (void)word;
    view.number = &MgDialogBuilder::Text(anim, "number", "1", 0, -110, S::AmountNumberSize * 1.6f,
                                         S::AmountText, true, MgText::AlignTypes::Left);
    // Set on the shared parent, so the title, the word and the number grow as one from half size.
    anim.AddPart<MgAnimation>().AddClip(
        {"rise", 0.5f, [](MgNode& n, const void* tag) {
             n.SetLocalScale({0.5f, 0.5f, 1});
             MgTween::Scale(n, MgVec3::One(), 0.5f).SetEase(MgEase::OutBack).SetTag(tag);
         }});
    view.container = &container;
    view.anim = &anim;
    canvas.AddChild(std::move(host));
    return view;
}

MgUiDust& dust(MgNode& cardSpace, float scale) {
    auto host = std::make_unique<MgNode>("dust");
    auto& view = host->AddPart<MgUiDust>();
    // One texture serves all the puffs.
    auto puffTexture = texture(MgTableArt::Dust(scale));
    for (int k = 0; k < kDustPuffs; ++k) {
        MgNode& puff = host->CreateChild("puff" + std::to_string(k));
        puff.AddPart<MgImage>(puffTexture, kDustSize, kDustSize).SetColor(MgColor::Rgb(0xf4ead8));
        puff.AddPart<MgAnimation>().AddClip(
            {"puff", 0.55f, [](MgNode& n, const void* tag) {
                 // Scale and opacity are both reset, because the previous run left the puff
                 // stretched and fully transparent. A puff of 150 units starts 75 wide and ends
                 // 225 by 180.
                 n.SetLocalScale({0.5f, 0.5f, 1});
                 n.SetOpacity(1.0f);
                 MgTween::Scale(n, {1.5f, 1.2f, 1}, 0.55f).SetEase(MgEase::OutCubic).SetTag(tag);
                 MgTween::Fade(n, 0.0f, 0.55f).SetTag(tag);
             }});
        puff.SetActive(false);
        view.objects.push_back(&puff);
    }
    cardSpace.AddChild(std::move(host));
    return view;
}

// Every trail's emitter is made from the same settings and so shares one texture.
MgUiGetParticle& particles(MgNode& cardSpace, float scale) {
    auto host = std::make_unique<MgNode>("trails");
    auto& view = host->AddPart<MgUiGetParticle>();
    MgParticleEmitter::Settings sparks;
    sparks.texture = texture(MgTableArt::Trail(scale));
    sparks.startColor = MgColor::Rgb(0xffe680);
    sparks.endColor = MgColor::Rgb(0xff8a20, 0.0f);
    sparks.lifetime = 0.45f;
    sparks.speedMin = 20.0f;
    sparks.speedMax = 90.0f;
    sparks.spread = 360.0f;
    sparks.gravity = 0.0f;
    sparks.startSize = 34.0f;
    sparks.endSize = 6.0f;
    // At 90 sparks a second, each living 0.45 seconds, about 40 are alive at once, which fits the
    // capacity of 64. Raising the rate or the lifetime calls for checking that again.
    sparks.rate = 90.0f;
    sparks.capacity = 64;
    for (int k = 0; k < kTrails; ++k) {
        MgNode& node = host->CreateChild("trail" + std::to_string(k));
        auto& trail = node.AddPart<MgUiTrail>();
        trail.container = &node;
        trail.particle = &node.AddPart<MgParticleEmitter>(sparks);
        view.trails.push_back(&trail);
    }
    cardSpace.AddChild(std::move(host));
    return view;
}

}  // namespace

// The order of calls is the order of the children, and later ones draw over earlier ones: the dust
// lies under the trails, and both under the banners. On the canvas the level-up comes after the go
// and stop announcement and covers it.
MgOverlaysBuilder::Views MgOverlaysBuilder::Build(MgNode& cardSpace, MgNode& canvas, float scale) {
    Views v;
    v.dust = &dust(cardSpace, scale);
    v.particles = &particles(cardSpace, scale);
    v.paytable = &paytable(cardSpace, scale);
    v.displayInfo = &displayInfo(cardSpace, scale);
    v.goStop = &goStop(canvas, scale);
    v.levelUp = &levelUp(canvas, scale);
    return v;
}
