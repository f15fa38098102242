#include "ui/MgUiNumberText.h"

#include <algorithm>

#include "platform/MgNode.h"

namespace {

bool isNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == ',' || c == '+' || c == '-';
}

// The length of the UTF-8 character that starts with this byte (1 for a stray continuation
// byte, so a broken text still advances).
std::size_t charLength(unsigned char lead) {
    if (lead >= 0xf0) return 4;
    if (lead >= 0xe0) return 3;
    if (lead >= 0xc0) return 2;
    return 1;
}

}  // namespace

void MgUiNumberText::SetText(std::string_view text) {
    _text.assign(text);
    _layout();
}

void MgUiNumberText::OnRelay(const MgView* built) {
    if (const auto* twin = dynamic_cast<const MgUiNumberText*>(built)) {
        fontSizeNumber = twin->fontSizeNumber;
        fontSizeText = twin->fontSizeText;
        offsetYNumber = twin->offsetYNumber;
        offsetYText = twin->offsetYText;
        interval = twin->interval;
        maxWidth = twin->maxWidth;
        alignment = twin->alignment;
    }
    _layout();
}

void MgUiNumberText::SetColor(const MgColor& color) {
    _color = color;
    for (MgText* child : children)
        if (child != nullptr) child->SetColor(color);
}

void MgUiNumberText::_layout() {
    if (!IsAttached()) return;
    // Every slot empty and hidden.
    std::erase(children, nullptr);
    for (MgText* child : children) {
        child->SetText(std::string_view());
        child->Node().SetActive(false);
    }

    // Runs: a new slot at each change of class; the last slot takes whatever remains, so a
    // run is always one stretch of the text.
    _runs = 0;
    std::size_t runStart = 0;
    bool runIsNumber = false;
    const std::size_t slots = children.size();
    auto finishRun = [&](std::size_t end) {
        if (_runs > 0)
            children[_runs - 1]->SetText(std::string_view(_text).substr(runStart, end - runStart));
    };
    for (std::size_t i = 0; i < _text.size();) {
        const std::size_t n =
            std::min(charLength(static_cast<unsigned char>(_text[i])), _text.size() - i);
        const bool number = n == 1 && isNumberChar(_text[i]);
        if ((_runs == 0 || number != runIsNumber) && static_cast<std::size_t>(_runs) < slots) {
            finishRun(i);
            MgText* child = children[_runs++];
            runStart = i;
            runIsNumber = number;
            MgNode& node = child->Node();
            node.SetActive(true);
            child->SetFont(number ? fontNumber : fontText);
            child->SetSize(number ? fontSizeNumber : fontSizeText);
            child->SetAlignment(MgText::AlignTypes::Left);
            MgVec3 p = node.LocalPosition();
            p.y = number ? offsetYNumber : offsetYText;
            node.SetLocalPosition(p);
            // Numbers draw first, words over them.
            node.SetSiblingIndex(number ? 0 : 100);
        }
        i += n;
    }
    finishRun(_text.size());

    // Width of the shown runs.
    _width = 0.0f;
    for (int k = 0; k < _runs; ++k)
        _width += children[k]->PreferredWidth() + interval;
    if (_runs > 0) _width -= interval;

    // 4., 5. Placed side by side from the aligned start.
    float x = 0.0f;
    if (alignment == MgText::AlignTypes::Center) x = -_width / 2;
    if (alignment == MgText::AlignTypes::Right) x = -_width;
    for (int k = 0; k < _runs; ++k) {
        MgNode& node = children[k]->Node();
        MgVec3 p = node.LocalPosition();
        p.x = x;
        node.SetLocalPosition(p);
        x += children[k]->PreferredWidth() + interval;
    }

    // Fitted into the maximum width.
    if (maxWidth > 0.0f && _width > maxWidth) {
        const float s = maxWidth / _width;
        Node().SetLocalScale({s, s, 1.0f});
    } else {
        Node().SetLocalScale(MgVec3::One());
    }
}
