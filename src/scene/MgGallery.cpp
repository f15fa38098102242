/*
 * Lays the deck's card pictures over a table background with a clickable label per sound below
 * them, and plays a sound when its label is clicked. OnCreate makes the textures, the sound bank
 * and the audio source before the two layouts, because the card grid reads the textures. A click
 * goes from the pointer handler on the label's node through its stored action into Play, which
 * picks a clip from the bank and hands it to the one audio source.
 */
#include "scene/MgGallery.h"

#include <functional>
#include <string>

#include "platform/MgAudioSource.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgPointerHandler.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "scene/MgCardArt.h"
#include "scene/MgCardTextures.h"
#include "scene/MgSoundBank.h"
#include "scene/MgSoundSynth.h"
#include "scene/MgTableArt.h"
#include "scene/MgVoiceBank.h"

namespace {
constexpr int CardColumns = 9;
constexpr float Top = 1890.0f;
constexpr float LabelSize = 20.0f;
constexpr float LabelStep = 26.0f;
constexpr float ColumnWidth = 344.0f;

const MgColor LabelColor = MgColor::Rgb(0xf4ecd4);
const MgColor HoverColor = MgColor::Rgb(0xffd24a);

// A clickable label: lights up under the pointer and runs its action when clicked.
class GalleryLabel : public MgView, public MgPointerHandler {
public:
    explicit GalleryLabel(std::function<void()> action) : _action(std::move(action)) {}
    void OnPointerEnter(const MgPointerEvent&) override { tint(HoverColor); }
    void OnPointerExit(const MgPointerEvent&) override { tint(LabelColor); }
    void OnPointerClick(const MgPointerEvent&) override {
        if (_action) _action();
    }

private:
    void tint(const MgColor& color) {
        // The text is looked up on the label's own node, so it must sit there beside this handler;
        // without one the tint does nothing.
        if (auto* text = Node().GetPart<MgText>()) text->SetColor(color);
    }
    std::function<void()> _action;
};

// Puts the first row's upper edge 30 units below the top of a canvas of 1920 or more: 1920 gives
// 1890, 2400 gives 2370. A lower canvas counts as 1920.
float canvasTop() {
    return std::max(MgScreen::CanvasHeight(), 1920.0f) - 1920.0f + Top;
}
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the types
// its unique_ptr members delete, and deleting needs them complete.
MgGallery::MgGallery() = default;
MgGallery::~MgGallery() = default;

MgGallery& MgGallery::Build(MgNode& parent) {
    MgNode& node = parent.CreateChild("gallery");
    return node.AddPart<MgGallery>();
}

void MgGallery::OnCreate() {
    const float pixelsPerUnit = MgScreen::Width() / MgScreen::CanvasWidth();
    _textures = std::make_unique<MgCardTextures>(pixelsPerUnit * CardScale);
    _sounds = std::make_unique<MgSoundBank>();
    _source = &Node().AddPart<MgAudioSource>();

    MgNode& back = Node().CreateChild("table");
    const float height = std::max(MgScreen::CanvasHeight(), 1920.0f);
    MgPicture table = MgTableArt::Table(MgScreen::CanvasWidth(), height, pixelsPerUnit);
    back.AddPart<MgImage>(MgTexture::FromRgba(table.width, table.height, std::move(table.rgba)),
                          MgScreen::CanvasWidth(), height);
    back.SetLocalPosition({MgScreen::CanvasWidth() / 2, height / 2, 0});
    _layoutCards();
    _layoutLabels();
    // where speech is missing MgSpeech has said so once; the voice labels then stay silent
}

void MgGallery::OnDestroy() {
    _sounds.reset();
    _textures.reset();
}

void MgGallery::_layoutCards() {
    const float w = MgCardArt::Width * CardScale, h = MgCardArt::Height * CardScale;
    const float gapX = (MgScreen::CanvasWidth() - CardColumns * w) / (CardColumns + 1);
    MgNode& cards = Node().CreateChild("cards");
    // 0..50, one placeholder and the back
    for (int k = 0; k < 53; ++k) {
        // Cells 0 to 50 show the face of the same number, cell 51 shows face 52, and cell 52 the
        // back.
        const int index = k < 51 ? k : k == 51 ? 52 : MgCardArt::Back;
        MgNode& card = cards.CreateChild("card" + std::to_string(index));
        const auto& texture = index == MgCardArt::Back ? _textures->Back() : _textures->Face(index);
        card.AddPart<MgImage>(texture, w, h);
        // The last cell, 52, lands in column 7 of row 5, so the grid fills six rows; _layoutLabels
        // counts on that number.
        const int col = k % CardColumns, row = k / CardColumns;
        card.SetLocalPosition(
            {gapX + w / 2 + col * (w + gapX), canvasTop() - h / 2 - row * (h + 8), 0});
    }
}

void MgGallery::_layoutLabels() {
    MgNode& labels = Node().CreateChild("labels");
    // Height of the card grid, with the same 8 units between rows as _layoutCards; change both
    // together or the labels run into the cards.
    const float rows = 6 * (MgCardArt::Height * CardScale + 8);
    float x = 24, y = canvasTop() - rows - 30;
    const float startY = y;
    // Both helpers share x and y by reference: each call moves y down, and a new column raises x
    // and puts y back to startY.
    auto header = [&](const std::string& text) {
        MgNode& n = labels.CreateChild("header");
        n.AddPart<MgText>(text, LabelSize + 3, HoverColor, MgText::AlignTypes::Left)
            .SetFont(MgFont::Bold());
        n.SetLocalPosition({x, y, 0});
        y -= LabelStep + 4;
    };
    auto label = [&](const std::string& text, SoundKinds kind, int value) {
        if (y < 24) return;  // never off the canvas, even on a short screen
        MgNode& n = labels.CreateChild(text);
        auto& t = n.AddPart<MgText>("▶ " + text, LabelSize, LabelColor, MgText::AlignTypes::Left);
        n.SetLocalPosition({x, y, 0});
        // The area is one step high and centred on the text's line, so neighbouring labels meet
        // without overlapping.
        n.SetHitRect({0, -LabelStep / 2, ColumnWidth - 16, LabelStep});
        (void)t;
        n.AddPart<GalleryLabel>([this, kind, value] { Play(kind, value); });
        y -= LabelStep;
    };
    header("효과음");
    for (int t = 1; t < MgSoundSynth::NumTypes; ++t)
        label(MgSoundSynth::Name(t), SoundKinds::Effect, t);
    x += ColumnWidth;
    y = startY;
    header("음성");
    for (int v = 1; v < MgVoiceBank::NumVoiceTypes; ++v)
        label(MgVoiceBank::Line(v), SoundKinds::Voice, v);
    x += ColumnWidth;
    y = startY;
    header("섯다 족보");
    for (int h = 1; h < MgVoiceBank::NumHandNames; ++h)
        label(MgVoiceBank::HandName(h), SoundKinds::Hand, h);
}

void MgGallery::Play(SoundKinds kind, int value) {
    if (!_source || !_sounds) return;
    std::shared_ptr<MgAudioClip> clip;
    switch (kind) {
        case SoundKinds::Effect:
            clip = _sounds->Effect(value);
            break;
        case SoundKinds::Voice: {
            const auto variants = _sounds->Voices(value, false);
            // The check also keeps the modulo from dividing by zero. One counter serves all the
            // voice lines: with three variants a count of 4 picks variant 1, and clicking another
            // line moves the count on too.
            if (!variants.empty())
                clip = variants[static_cast<size_t>(_voiceTurn++) % variants.size()];
            break;
        }
        case SoundKinds::Hand:
            clip = _sounds->Hand(value, false);
            break;
    }
    if (clip && clip->Length() > 0.0f) _source->PlayOneShot(clip);
}
