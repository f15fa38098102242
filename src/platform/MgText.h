#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/MgColor.h"
#include "platform/MgFont.h"
#include "platform/MgPart.h"

// One line of UTF-8 text drawn at its node: horizontally placed by the alignment relative to the
// node's origin, vertically centred on it. Size is the font's em size in canvas units.
class MgText : public MgPart {
public:
    enum class AlignTypes { Left = 0, Center = 1, Right = 2 };

    MgText() = default;
    MgText(std::string text, float size, MgColor color = MgColor::White(),
           AlignTypes alignment = AlignTypes::Center);

    const std::string& Text() const { return _text; }
    // Reuses the text's storage, so that changing a label allocates nothing once it has held
    // a text as long.
    void SetText(std::string_view text);
    const MgFont& Font() const { return _font; }
    void SetFont(MgFont font);
    float Size() const { return _size; }
    void SetSize(float size);
    const MgColor& Color() const { return _color; }
    void SetColor(const MgColor& color) { _color = color; }
    AlignTypes Alignment() const { return _alignment; }
    void SetAlignment(AlignTypes alignment) { _alignment = alignment; }

    // The width the text needs in canvas units, measured by the backend with the real font (an
    // estimate when no backend runs). Measured once per change of text, font or size.
    float PreferredWidth() const;
    // The line height in canvas units.
    float PreferredHeight() const;

    // Bumped whenever what the glyphs look like changes (text, font, size; not the colour), so
    // that a backend re-renders its cached picture of the text only then.
    std::uint64_t Revision() const { return _revision; }

    void AppendDraw(MgDrawList& list, const MgAffine& world, float opacity) const override;
    std::unique_ptr<MgPart> Clone(const MgCloneMap& map) const override;

private:
    void changed();

    std::string _text;
    MgFont _font;
    float _size = 40.0f;
    MgColor _color = MgColor::White();
    AlignTypes _alignment = AlignTypes::Center;
    std::uint64_t _revision = 1;
    mutable std::uint64_t _measuredRevision = 0;
    mutable float _measuredWidth = 0.0f;
    mutable float _measuredHeight = 0.0f;
};
