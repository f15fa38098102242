/*
 * Puts together a complete node tree, from the background to the dialog, and hangs the behaviour
 * views on it. Small helpers make coloured rectangles, texts and pictures, and two clip factories
 * supply the card flip and the dialog's movement. The build fills a table view with raw pointers
 * to the nodes it creates, and the button callbacks hold pointers to views, so the table and the
 * tree belong together. The finished scene goes to the root last, when those pointers are set.
 */
#include "scene/MgDemoScene.h"

#include <memory>
#include <string>

#include "engine/MgCardAttribs.h"
#include "platform/MgAnimation.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgParticleEmitter.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "platform/MgTween.h"
#include "scene/MgCardTextures.h"
#include "scene/MgDemoButton.h"
#include "scene/MgDemoDialog.h"
#include "scene/MgDemoTable.h"
#include "scene/MgPicture.h"
#include "scene/MgTableArt.h"

namespace {

// The unscaled card size in canvas units; at the 0.85 scale used below a card covers 93.5 by
// 141.1.
constexpr float kCardW = 110.0f;
constexpr float kCardH = 166.0f;

// No texture is given, so the node is a plain block of colour. The position is its centre, which
// is why a full-height block is placed at h / 2.
MgNode& rect(MgNode& parent, const char* name, float x, float y, float w, float h, MgColor c) {
    MgNode& n = parent.CreateChild(name);
    n.SetLocalPosition({x, y});
    n.AddPart<MgImage>(nullptr, w, h).SetColor(c);
    return n;
}

MgNode& text(MgNode& parent, const char* name, float x, float y, std::string s, float size,
             MgColor c, bool bold = false) {
    MgNode& n = parent.CreateChild(name);
    n.SetLocalPosition({x, y});
    auto& t = n.AddPart<MgText>(std::move(s), size, c);
    if (bold) t.SetFont(MgFont::Bold());
    return n;
}

// Turning over: the card narrows to an edge, changes side, and widens again.
MgAnimation::Clip flipClip(const char* name, bool faceUp) {
    return {name, 0.2f, [faceUp](MgNode& card, const void* tag) {
                // The scale is read before the first tween starts, so the second half widens the
                // card back to its own size, 0.85 in this scene, rather than to 1.
                const MgVec3 s = card.LocalScale();
                MgTween::Scale(card, {0.0f, s.y, s.z}, 0.1f)
                    .SetEase(MgEase::InSine)
                    .SetTag(tag)
                    .OnComplete([&card, faceUp, s, tag] {
                        // The sides swap at zero width, the one moment when the change does not
                        // show. The card needs children named "face" and "back", which buildCard
                        // gives it.
                        card.Find("face")->SetActive(faceUp);
                        card.Find("back")->SetActive(!faceUp);
                        MgTween::Scale(card, s, 0.1f).SetEase(MgEase::OutSine).SetTag(tag);
                    });
            }};
}

MgNode& picture(MgNode& parent, const char* name, std::shared_ptr<MgTexture> texture) {
    MgNode& n = parent.CreateChild(name);
    n.AddPart<MgImage>(std::move(texture), kCardW, kCardH);
    return n;
}

// The 64 cards of the demo show the deck's 51 faces and then the first months again.
std::unique_ptr<MgNode> buildCard(int index, MgCardTextures& textures) {
    auto card = std::make_unique<MgNode>("card" + std::to_string(index));
    card->SetHitRect(MgRect::Centered(kCardW, kCardH));
    picture(*card, "back", textures.Back());
    // With 51 deck cards, index 51 wraps to face 0 and index 63 to face 12.
    MgNode& face = picture(*card, "face", textures.Face(index % MgCardAttribs::NumDeckCards));
    // A new card shows its back; the open clip is what turns the face on.
    face.SetActive(false);
    auto& anim = card->AddPart<MgAnimation>();
    anim.AddClip(flipClip("open", true));
    anim.AddClip(flipClip("close", false));
    return card;
}

// Opening starts from a set pose, small and invisible. Closing sets none and runs from whatever
// scale and opacity the panel has.
MgAnimation::Clip dialogClip(const char* name, bool opening) {
    return {name, 0.3f, [opening](MgNode& panel, const void* tag) {
                if (opening) {
                    panel.SetLocalScale({0.6f, 0.6f, 1});
                    panel.SetOpacity(0.0f);
                }
                MgTween::Scale(panel, opening ? MgVec3::One() : MgVec3{0.8f, 0.8f, 1}, 0.3f)
                    .SetEase(opening ? MgEase::OutBack : MgEase::InCubic)
                    .SetTag(tag);
                // The fade in takes 0.2 of the 0.3 seconds, so the panel is solid before the
                // bounce settles; the fade out lasts the whole clip.
                MgTween::Fade(panel, opening ? 1.0f : 0.0f, opening ? 0.2f : 0.3f).SetTag(tag);
            }};
}

}  // namespace

MgDemoTable& MgDemoScene::Build(MgNode& root) {
    const float h = MgScreen::CanvasHeight();
    // Texture pixels for one canvas unit, so that pictures are painted at the resolution at which
    // the screen shows them.
    const float pixelsPerUnit = MgScreen::Width() / MgScreen::CanvasWidth;
    auto scene = std::make_unique<MgNode>("demo");
    MgPicture blanket = MgTableArt::Table(MgScreen::CanvasWidth, h, pixelsPerUnit);
    MgNode& felt = scene->CreateChild("felt");
    felt.SetLocalPosition({540, h * 0.5f});
    felt.AddPart<MgImage>(
        MgTexture::FromRgba(blanket.width, blanket.height, std::move(blanket.rgba)), 1080, h);
    rect(*scene, "band", 540, h - 130, 1080, 180, MgColor::Rgb(0x123d27));
    text(*scene, "title", 540, h - 110, "맞고 · 화투 플랫폼 데모", 64, MgColor::Rgb(0xffe9a8),
         true);
    MgNode& status = text(*scene, "status", 540, 205, "", 44, MgColor::White());

    MgNode& deck = rect(*scene, "deck", 540, 360, kCardW + 14, kCardH + 14,
                        MgColor::Rgb(0x0d2e1d).WithAlpha(0.6f));
    MgNode& cardsNode = scene->CreateChild("cards");

    auto table = std::make_unique<MgDemoTable>();
    // The cards are shown at 0.85 of their size, so they are painted for that.
    table->textures = std::make_unique<MgCardTextures>(pixelsPerUnit * 0.85f);
    table->deck = &deck;
    table->status = status.GetPart<MgText>();
    for (int i = 0; i < MgDemoTable::NumCards; ++i) {
        MgNode& card = cardsNode.AddChild(buildCard(i, *table->textures));
        // The cards begin stacked on the deck's own spot, which is also where the table gathers
        // them at the start of a round.
        card.SetLocalPosition({540, 360});
        card.SetLocalScale({0.85f, 0.85f, 1});
        table->cards[i] = &card;
    }
    // The emitters are centred on 540 in steps of 230: p = 0 gives x = 195 and p = 3 gives 885.
    // These are the columns of the table's four stacks, whose lowest cards lie 85 units higher.
    for (int p = 0; p < 4; ++p) {
        MgNode& d = scene->CreateChild("dust" + std::to_string(p));
        d.SetLocalPosition({540.0f + (static_cast<float>(p) - 1.5f) * 230.0f, 845});
        MgParticleEmitter::Settings s;
        s.startColor = MgColor::Rgb(0xfff3c4);
        s.endColor = MgColor::Rgb(0xc9a86a, 0.0f);
        s.gravity = -600.0f;
        s.speedMin = 150.0f;
        s.speedMax = 420.0f;
        s.startSize = 18.0f;
        s.endSize = 4.0f;
        table->dust[p] = &d.AddPart<MgParticleEmitter>(s);
    }

    // The button under the table.
    MgNode& again = rect(*scene, "again", 540, 95, 360, 110, MgColor::Rgb(0xe2b23a));
    text(again, "label", 0, 0, "다시 섞기", 48, MgColor::Rgb(0x3a2a1a), true);
    again.SetHitRect(MgRect::Centered(360, 110));
    auto againButton = std::make_unique<MgDemoButton>();
    againButton->target = &again;
    // Taken while the unique_ptr still holds the table. Handing the ownership on later leaves the
    // object where it is, so the callback's pointer stays good.
    MgDemoTable* tablePtr = table.get();
    againButton->onClick = [tablePtr] { tablePtr->Restart(); };
    again.AddPart(std::move(againButton));

    // The dialog, last so that it covers everything: a dimmed screen that swallows taps, and a
    // panel that opens with a bounce.
    MgNode& dialogRoot = scene->CreateChild("dialog");
    MgNode& container = dialogRoot.CreateChild("container");
    MgNode& dim = rect(container, "dim", 540, h * 0.5f, 1080, h, MgColor::Black().WithAlpha(0.45f));
    dim.SetHitRect(MgRect::Centered(1080, h));
    MgNode& panel = rect(container, "panel", 540, h * 0.5f, 800, 460, MgColor::Rgb(0xfaf3e3));
    text(panel, "question", 0, 90, "한 판 더 하시겠습니까?", 56, MgColor::Rgb(0x3a2a1a), true);
    text(panel, "detail", 0, 10, "지금 멈추면 1억2000만냥", 40, MgColor::Rgb(0x6b4e2e));
    MgNode& ok = rect(panel, "ok", 0, -120, 300, 100, MgColor::Rgb(0xc0392b));
    text(ok, "label", 0, 0, "확인", 44, MgColor::White(), true);
    ok.SetHitRect(MgRect::Centered(300, 100));
    auto& panelAnim = panel.AddPart<MgAnimation>();
    panelAnim.AddClip(dialogClip("open", true));
    panelAnim.AddClip(dialogClip("close", false));
    // The container plays the panel's clips: the dialog protocol plays them on the container.
    auto& containerAnim = container.AddPart<MgAnimation>();
    // These clips only forward: playing "open" on the container starts the panel's clip of that
    // name. The names are string literals, so the captured pointer is still good after the loop
    // ends.
    for (const char* name : {"open", "close"})
        containerAnim.AddClip(
            {name, 0.3f, [&panelAnim, name](MgNode&, const void*) { panelAnim.Play(name); }});
    container.SetActive(false);
    auto dialog = std::make_unique<MgDemoDialog>();
    dialog->container = &container;
    MgDemoDialog& dialogView = dialogRoot.AddPart(std::move(dialog));
    table->dialog = &dialogView;
    auto okButton = std::make_unique<MgDemoButton>();
    okButton->target = &ok;
    okButton->onClick = [&dialogView] { dialogView.Close(); };
    ok.AddPart(std::move(okButton));

    // The table goes in with its pointers filled, since its start begins a round that moves the
    // cards at once.
    MgDemoTable& tableView = scene->AddPart(std::move(table));
    root.AddChild(std::move(scene));
    return tableView;
}
