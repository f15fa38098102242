#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/MgColor.h"
#include "platform/MgFont.h"
#include "platform/MgText.h"
#include "platform/MgView.h"

// An amount as the table writes it: the text is cut into runs of number characters (digits,
// comma, plus, minus) and of word characters (everything else, the space included), each run
// set in its own font, size and height by one of `children`, the runs side by side with
// `interval` between them. The whole is aligned on the view's origin and scaled down
// uniformly when wider than `maxWidth` (0 or less: no limit). "+3만2000냥" is four runs.
//
// `children` are text parts on child nodes of this view's node. A text with more runs than
// children puts the rest into the last child, in that child's font: nothing is dropped, and no
// slot past the array is ever touched.
class MgUiNumberText : public MgView {
public:
    MgFont fontNumber = MgFont::Bold();
    MgFont fontText = MgFont::Regular();
    float fontSizeNumber = 60.0f;
    float fontSizeText = 44.0f;
    float offsetYNumber = 0.0f;
    float offsetYText = 0.0f;
    float interval = 4.0f;
    std::vector<MgText*> children;
    float maxWidth = 0.0f;
    MgText::AlignTypes alignment = MgText::AlignTypes::Center;

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);
    const MgColor& color() const { return _color; }
    void SetColor(const MgColor& color);

    // Runs shown now, and the laid-out width before any scaling.
    int RunCount() const { return _runs; }
    float Width() const { return _width; }

protected:
    // The runs set again in the sizes and places the new layout's builder gives them.
    void OnRelay(const MgView* built) override;

private:
    void _layout();

    std::string _text;
    MgColor _color = MgColor::White();
    int _runs = 0;
    float _width = 0.0f;
};
