#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/MgColor.h"
#include "platform/MgFont.h"
#include "platform/MgLocalText.h"
#include "platform/MgPart.h"

// UTF-8 text drawn at its node, in one or several lines ("\n" breaks a line): the block is
// placed horizontally by the alignment relative to the node's origin (each line aligned within
// the widest) and centred vertically on it. Size is the font's em size in canvas units.
//
// With a maximum width the text is fitted to it: Shrink lowers the size until the widest line
// fits; Wrap breaks lines between words (inside a word only when the word alone is too wide).
// What is drawn is ShownText() at ShownSize(); Text() and Size() stay as they were set.
//
// A text set from a catalogue entry keeps the entry and reads it again when the language
// changes, so every label reads in the new language at the next frame without its view's help.
class MgText : public MgPart {
public:
    enum class AlignTypes { Left = 0, Center = 1, Right = 2 };
    enum class FitTypes { Shrink, Wrap };

    MgText() = default;
    MgText(const MgLocalText& text, float size, MgColor color = MgColor::White(),
           AlignTypes alignment = AlignTypes::Center);

    // The words in the chosen language.
    const std::string& Text() const;
    // Reuses the text's storage, so that changing a label allocates nothing once it has held
    // a text as long.
    void SetText(std::string_view text);
    void SetText(const char* text) { SetText(std::string_view(text != nullptr ? text : "")); }
    void SetText(const std::string& text) { SetText(std::string_view(text)); }
    // Read through the catalogue now and after every change of language.
    void SetText(const MgCatalogue::Entry& entry);
    void SetLocalText(const MgLocalText& text);
    // The text as it was set: its entry, or the plain words.
    MgLocalText Source() const;
    const MgFont& Font() const { return _font; }
    void SetFont(MgFont font);
    float Size() const { return _size; }
    void SetSize(float size);
    const MgColor& Color() const { return _color; }
    void SetColor(const MgColor& color) { _color = color; }
    AlignTypes Alignment() const { return _alignment; }
    void SetAlignment(AlignTypes alignment) { _alignment = alignment; }
    // 0 for no limit.
    float MaxWidth() const { return _maxWidth; }
    FitTypes Fit() const { return _fit; }
    void SetMaxWidth(float width, FitTypes fit = FitTypes::Shrink);

    // The font as drawn: the one set, except that a text in the game's face with no Hangul or
    // other CJK writing is drawn in the Latin face of its weight while the game speaks English.
    const MgFont& ShownFont() const;
    // The text and size as drawn, after fitting.
    const std::string& ShownText() const;
    float ShownSize() const;

    // The width the shown text needs in canvas units (its widest line), measured by the backend
    // with the real font (an estimate when no backend runs). Measured once per change.
    float PreferredWidth() const;
    // The height of all its lines in canvas units.
    float PreferredHeight() const;

    // Bumped whenever what the glyphs look like changes (text, font, size; not the colour), so
    // that a backend re-renders its cached picture of the text only then.
    std::uint64_t Revision() const {
        _reread();
        return _revision;
    }

    void AppendDraw(MgDrawList& list, const MgAffine& world, float opacity) const override;
    std::unique_ptr<MgPart> Clone(const MgCloneMap& map) const override;

private:
    void _changed();
    void _layOut() const;
    // Reads the entry again, and lays the words out again, when the language changed.
    void _reread() const;

    mutable std::string _text;
    MgCatalogue::Entry _entry = "";
    bool _catalogued = false;
    mutable std::uint64_t _language = 0;
    MgFont _font;
    float _size = 40.0f;
    MgColor _color = MgColor::White();
    AlignTypes _alignment = AlignTypes::Center;
    float _maxWidth = 0.0f;
    FitTypes _fit = FitTypes::Shrink;
    mutable std::uint64_t _revision = 1;
    // The fitted text, worked out once per revision.
    mutable std::string _shownText;
    mutable MgFont _shownFont;
    mutable float _shownSize = 0.0f;
    mutable std::uint64_t _measuredRevision = 0;
    mutable float _measuredWidth = 0.0f;
    mutable float _measuredHeight = 0.0f;
};
