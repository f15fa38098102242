#include "scene/MgTableBuilder.h"

#include <memory>
#include <string>

#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgParticleEmitter.h"
#include "platform/MgScreen.h"
#include "platform/MgTexture.h"
#include "scene/MgCardArt.h"
#include "scene/MgCardBuilder.h"
#include "scene/MgCardTextures.h"
#include "scene/MgDialogArt.h"
#include "scene/MgPicture.h"
#include "scene/MgTableArt.h"
#include "stage/MgUiCardPosition.h"
#include "stage/MgUiTabletPosition.h"
#include "stage/SafeArea.h"
#include "table/MgUiCardManager.h"
#include "table/MgUiDeck.h"
#include "table/MgUiPicker.h"
#include "table/MgUiPickerManager.h"
#include "table/MgUiSubGamePickerManager.h"

namespace {

// The card pictures are painted for the hand's size, the one the player reads most.
constexpr float kCardPaintScale = 1.4f;
// The scale of the cards on the deck, phone and tablet.
constexpr float kDeckPhoneScale = 1.1f;
constexpr float kDeckTabletScale = 0.8f;

// Takes the picture by value so the pixels can be moved along. A caller that still needs the
// picture's size must read it before handing the picture over.
std::shared_ptr<MgTexture> textureOf(MgPicture picture) {
    return MgTexture::FromRgba(picture.width, picture.height, std::move(picture.rgba));
}

void buildBlanket(MgNode& parent, float pixelsPerUnit) {
    const float w = MgScreen::CanvasWidth(), h = MgScreen::CanvasHeight();
    MgNode& blanket = parent.CreateChild("blanket");
    blanket.SetLocalPosition({w * 0.5f, h * 0.5f});
    blanket.AddPart<MgImage>(textureOf(MgTableArt::Table(w, h, pixelsPerUnit)), w, h);
}

void buildDeck(MgNode& parent, float pixelsPerUnit) {
    MgNode& node = parent.CreateChild("deck");
    auto deck = std::make_unique<MgUiDeck>();
    std::vector<MgPicture> piles = MgTableArt::Decks(pixelsPerUnit * kCardPaintScale);
    MgNode& pile = node.CreateChild("pile");
    MgNode& picture = pile.CreateChild("picture");
    deck->container = &pile;
    if (!piles.empty()) {
        const MgPicture& first = piles.front();
        deck->sprite =
            &picture.AddPart<MgImage>(nullptr, static_cast<float>(first.width) / first.scale,
                                      static_cast<float>(first.height) / first.scale);
        for (MgPicture& p : piles)
            deck->sprites.push_back(textureOf(std::move(p)));
        deck->sprite->SetTexture(deck->sprites.front());
    }
    // The pile takes the size of the cards lying on it.
    auto& size = picture.AddPart<MgUiTabletPosition>();
    size.target = &picture;
    // The landscape table's deck takes its floor's scale, which the slots work out.
    float phone = kDeckPhoneScale;
    if (MgScreen::Landscape()) {
        MgUiCardPosition slots;
        slots.LayoutForScreen(MgScreen::CanvasWidth(), MgScreen::CanvasHeight());
        phone = slots.Deck().Scale.x;
    }
    size.defaultScale = {phone, phone, 1.0f};
    size.tabletScale = {kDeckTabletScale, kDeckTabletScale, 1.0f};
    pile.SetActive(false);
    node.AddPart(std::move(deck));
}

MgUiCardManager& buildCards(MgNode& parent, MgCardTextures& textures, float pixelsPerUnit) {
    MgNode& node = parent.CreateChild("cards");
    auto manager = std::make_unique<MgUiCardManager>();
    MgCardBuilder::Pictures pictures;
    pictures.cards = &textures;
    MgPicture shadow = MgTableArt::Shadow(pixelsPerUnit * kCardPaintScale);
    // The size has to be read here, before the picture is moved into its texture below.
    pictures.shadowWidth = static_cast<float>(shadow.width) / shadow.scale;
    pictures.shadowHeight = static_cast<float>(shadow.height) / shadow.scale;
    pictures.shadow = textureOf(std::move(shadow));
    pictures.overShadow = textureOf(MgTableArt::OverShadow(pixelsPerUnit * kCardPaintScale));
    // The template keeps its own copy of the pictures, since the local one is gone when this
    // function returns. The copy holds only a pointer to the card textures, so those must outlive
    // the manager.
    manager->cardTemplate = [pictures] { return MgCardBuilder::Build(pictures); };
    manager->container = &node;
    return node.AddPart(std::move(manager));
}

void buildPickers(MgNode& parent, float pixelsPerUnit) {
    MgNode& node = parent.CreateChild("pickers");
    auto manager = std::make_unique<MgUiPickerManager>();
    std::vector<std::shared_ptr<MgTexture>> variants;
    float w = 0.0f, h = 0.0f;
    for (int k = 0; k < MgTableArt::PickerVariants; ++k) {
        // ArtScale goes into the painting density and again into the size. The picture's own units
        // are (110 + 16) x (166 + 16 + 28) = 126 x 210, and multiplying by ArtScale gives the size
        // on the canvas.
        MgPicture picture = MgTableArt::Picker(k, pixelsPerUnit * MgUiPicker::ArtScale);
        w = static_cast<float>(picture.width) / picture.scale * MgUiPicker::ArtScale;
        h = static_cast<float>(picture.height) / picture.scale * MgUiPicker::ArtScale;
        variants.push_back(textureOf(std::move(picture)));
    }
    // Ten slots with four variants each make 40 images, but they share the four textures painted
    // above. They also share one size, the last picture's, which relies on the variants being
    // equally large.
    for (int i = 0; i < 10; ++i) {
        MgNode& slot = node.CreateChild("picker" + std::to_string(i));
        auto picker = std::make_unique<MgUiPicker>();
        picker->index = i;
        for (int k = 0; k < MgTableArt::PickerVariants; ++k) {
            MgNode& variant = slot.CreateChild("variant" + std::to_string(k));
            variant.AddPart<MgImage>(variants[static_cast<std::size_t>(k)], w, h);
            variant.SetActive(false);
            // Pushed in order, so position k in the list is the hint for value k. Each variant
            // starts hidden.
            picker->objects.push_back(&variant);
        }
        // The manager keeps a plain pointer to a picker that its slot node now owns.
        manager->pickers[static_cast<std::size_t>(i)] = &slot.AddPart(std::move(picker));
    }
    node.AddPart(std::move(manager));
}

// The duel's markers: a gold arrow on the upper part of each floor card, pointing down at it,
// in the card's own units (each marker takes its card's scale). It lies on the face-down card
// rather than above it, since a tablet's floor lies close under the board of hands.
constexpr int kSubGameMarkers = 4;
constexpr float kSubGameMarkerWidth = 48.0f;
constexpr float kSubGameMarkerHeight = 40.0f;
constexpr float kSubGameMarkerInset = 10.0f;
// The arrow's picture is drawn 36 units wide.
constexpr float kSubGameMarkerArtWidth = 36.0f;

void buildSubGamePickers(MgNode& parent, float pixelsPerUnit) {
    MgNode& node = parent.CreateChild("subGamePickers");
    auto manager = std::make_unique<MgUiSubGamePickerManager>();
    // Painted for the largest floor card, so that no marker is stretched past its pixels.
    const auto marker = textureOf(MgTableArt::SubGameMarker(
        pixelsPerUnit * kCardPaintScale * kSubGameMarkerWidth / kSubGameMarkerArtWidth));
    const float lift = MgCardArt::Height * 0.5f - kSubGameMarkerInset - kSubGameMarkerHeight * 0.5f;
    for (int i = 0; i < kSubGameMarkers; ++i) {
        MgNode& picker = node.CreateChild("marker" + std::to_string(i));
        MgNode& picture = picker.CreateChild("picture");
        picture.SetLocalPosition({0.0f, lift, 0.0f});
        picture.AddPart<MgImage>(marker, kSubGameMarkerWidth, kSubGameMarkerHeight);
        picker.SetActive(false);
        manager->pickers.push_back(&picker);
    }
    // The dialogs' gold ring, round a floor card.
    MgNode& ring = node.CreateChild("keyFocus");
    const float m = MgDialogArt::FocusMargin;
    ring.AddPart<MgImage>(textureOf(MgDialogArt::FocusRing(MgCardArt::Width, MgCardArt::Height,
                                                           pixelsPerUnit * kCardPaintScale)),
                          MgCardArt::Width + 2 * m, MgCardArt::Height + 2 * m);
    ring.SetActive(false);
    manager->keyFocus = &ring;
    node.AddPart(std::move(manager));
}

MgParticleEmitter& buildDust(MgNode& parent, float pixelsPerUnit) {
    MgNode& node = parent.CreateChild("dust");
    MgParticleEmitter::Settings s;
    s.texture = textureOf(MgTableArt::Dust(pixelsPerUnit));
    // A puff grows from 40 to 70 while its opacity goes from 0.9 to nothing, so it has faded out
    // by the end of its life instead of vanishing abruptly.
    s.startColor = MgColor::Rgb(0xfff3c4, 0.9f);
    s.endColor = MgColor::Rgb(0xc9a86a, 0.0f);
    s.lifetime = 0.5f;
    s.gravity = -300.0f;
    s.speedMin = 80.0f;
    s.speedMax = 260.0f;
    s.startSize = 40.0f;
    s.endSize = 70.0f;
    return node.AddPart<MgParticleEmitter>(s);
}

}  // namespace

MgUiCardManager& MgTableBuilder::Build(MgNode& parent, MgCardTextures& cards, float pixelsPerUnit) {
    buildBlanket(parent, pixelsPerUnit);
    // Everything on the cards' coordinates: origin at the centre of the safe area.
    MgNode& safe = parent.CreateChild("safeArea");
    safe.AddPart<SafeArea>();
    safe.AddPart<MgUiCardPosition>();
    buildDeck(safe, pixelsPerUnit);
    MgUiCardManager& manager = buildCards(safe, cards, pixelsPerUnit);
    manager.deck = safe.Find("deck")->GetPart<MgUiDeck>();
    buildPickers(safe, pixelsPerUnit);
    buildSubGamePickers(safe, pixelsPerUnit);
    manager.dust = &buildDust(safe, pixelsPerUnit);
    return manager;
}
