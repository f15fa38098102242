/*
 * Assembles the node tree of one card and hands it to the caller, who owns it. The root holds two
 * shadows and a holder node; the holder carries both faces, the two badges and the flip clips, so
 * scaling it turns all of these while the shadows keep their width. Build fills an MgUiCard with
 * plain pointers into that tree and attaches it to the root last. The clips find the faces again
 * by the child names "front" and "back", so those strings must match in both places.
 */
#include "scene/MgCardBuilder.h"

#include <string>

#include "platform/MgAnimation.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "platform/MgTween.h"
#include "scene/MgCardArt.h"
#include "scene/MgCardTextures.h"
#include "scene/MgSceneFonts.h"
#include "scene/MgSceneStyle.h"
#include "stage/MgUiRenderOrder.h"
#include "table/MgUiCard.h"

namespace {

constexpr float kCardW = MgCardArt::Width;
constexpr float kCardH = MgCardArt::Height;
// The month number of the duel, in the card's upper-left corner.
constexpr MgVec3 kNumberPosition{-kCardW * 0.5f + 20.0f, kCardH * 0.5f - 22.0f};
// A hand card's key badge at its top-right corner (the bright mark has the left one).
constexpr MgVec3 kKeyPosition{kCardW * 0.5f - 20.0f, kCardH * 0.5f - 20.0f, 0.0f};
constexpr float kKeyBadge = 34.0f;
constexpr float kKeySize = 28.0f;
constexpr float kNumberBadge = 34.0f;
constexpr float kNumberSize = 28.0f;
// The holder's scale at rest: a flip always ends here, never at whatever it found mid-press.
constexpr MgVec3 kRest = MgVec3::One();

// Turning over: the card narrows to an edge, shows its face, and widens again to its resting
// width. A card that shows neither side turns from its back.
MgAnimation::Clip flipClip(const char* name, float length) {
    // The clip runs long after this function returns, so the length is captured by value.
    return {name, length, [length](MgNode& holder, const void* tag) {
                MgNode* front = holder.Find("front");
                MgNode* back = holder.Find("back");
                if (front == nullptr || back == nullptr) return;
                if (!front->ActiveSelf() && !back->ActiveSelf()) back->SetActive(true);
                const float half = length * 0.5f;
                holder.SetLocalScale(kRest);
                // Only x shrinks, and each half takes half the length: a clip of 0.2 narrows for
                // 0.1 and widens for 0.1.
                MgTween::Scale(holder, {0.0f, kRest.y, kRest.z}, half)
                    .SetEase(MgEase::InSine)
                    .SetTag(tag)
                    .OnComplete([&holder, front, back, tag, half] {
                        // The sides swap while the width is zero, so the change is not seen. The
                        // callback holds the nodes by address, so they must still exist when the
                        // first half ends.
                        front->SetActive(true);
                        back->SetActive(false);
                        MgTween::Scale(holder, kRest, half).SetEase(MgEase::OutSine).SetTag(tag);
                    });
            }};
}

MgImage& image(MgNode& parent, const char* name, std::shared_ptr<MgTexture> texture, float w,
               float h) {
    MgNode& n = parent.CreateChild(name);
    return n.AddPart<MgImage>(std::move(texture), w, h);
}

}  // namespace

std::unique_ptr<MgNode> MgCardBuilder::Build(const Pictures& pictures) {
    auto node = std::make_unique<MgNode>("card");
    auto card = std::make_unique<MgUiCard>();

    MgImage& over = image(*node, "overShadow", pictures.overShadow, pictures.shadowWidth,
                          pictures.shadowHeight);
    MgImage& shadow =
        image(*node, "shadow", pictures.shadow, pictures.shadowWidth, pictures.shadowHeight);
    card->overShadow = &over.Node();
    card->shadow = &shadow.Node();

    MgNode& holder = node->CreateChild("anim");
    auto& anim = holder.AddPart<MgAnimation>();
    anim.AddClip(flipClip(OpenFromDeck, OpenFromDeckLength));
    anim.AddClip(flipClip(Open, OpenLength));
    anim.AddClip(flipClip(OpenFast, OpenFastLength));
    card->anim = &anim;
    card->openFromDeckAnimName = OpenFromDeck;
    card->openAnimName = Open;
    card->openFastAnimName = OpenFast;

    MgCardTextures* textures = pictures.cards;
    MgImage& back =
        image(holder, "back", textures != nullptr ? textures->Back() : nullptr, kCardW, kCardH);
    MgImage& front = image(holder, "front", nullptr, kCardW, kCardH);
    // Both sides start hidden, a state the flip clips handle by showing the back first.
    for (MgImage* side : {&back, &front}) {
        side->Node().SetHitRect(MgRect::Centered(kCardW, kCardH));
        side->Node().SetActive(false);
    }
    card->back = &back;
    card->front = &front;
    // Face paints a picture on its first request, so without a warm-up the first card built pays
    // for that painting here; later cards get the same textures.
    if (textures != nullptr)
        for (int i = 0; i < static_cast<int>(card->fronts.size()); ++i)
            card->fronts[static_cast<std::size_t>(i)] = textures->Face(i);

    MgNode& number = holder.CreateChild("number");
    // Measured from the card's centre: -55 + 20 = -35 across and 83 - 22 = 61 up. The 34-unit
    // badge then spans -52 to -18, inside the left edge at -55.
    number.SetLocalPosition(kNumberPosition);
    number.AddPart<MgImage>(nullptr, kNumberBadge, kNumberBadge).SetColor(MgSceneStyle::BadgeBack);
    MgNode& digits = number.CreateChild("digits");
    auto& text = digits.AddPart<MgText>("1", kNumberSize, MgSceneStyle::AmountText);
    text.SetFont(MgSceneFonts::Numbers());
    number.SetActive(false);
    card->numberContainer = &number;
    card->number = &text;

    // The hand card's key, shown while the keyboard is in use.
    MgNode& key = holder.CreateChild("key");
    key.SetLocalPosition(kKeyPosition);
    key.AddPart<MgImage>(nullptr, kKeyBadge, kKeyBadge).SetColor(MgSceneStyle::TurnMarkerBack);
    auto& keyText =
        key.CreateChild("digit").AddPart<MgText>("1", kKeySize, MgSceneStyle::TurnMarkerText);
    keyText.SetFont(MgSceneFonts::Numbers());
    key.SetActive(false);
    card->keyContainer = &key;
    card->key = &keyText;

    card->renderOrder = &node->AddPart<MgUiRenderOrder>();
    // The move leaves `card` empty, so every field must be set before it.
    node->AddPart(std::move(card));
    return node;
}
