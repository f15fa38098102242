#include <atomic>

#include "platform/MgText.h"

#include "platform/MgBackend.h"
#include "platform/MgDrawList.h"

namespace {
std::uint64_t nextRevision() {
    // Atomic: card pictures are painted on a worker thread.
    static std::atomic<std::uint64_t> revision{0};
    return revision.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

MgText::MgText(std::string text, float size, MgColor color, AlignTypes alignment)
    : _text(std::move(text)), _size(size), _color(color), _alignment(alignment) {
    changed();
}

void MgText::SetText(std::string_view text) {
    if (text == _text) return;
    _text.assign(text);
    changed();
}

void MgText::SetFont(MgFont font) {
    if (font == _font) return;
    _font = std::move(font);
    changed();
}

void MgText::SetSize(float size) {
    if (size == _size) return;
    _size = size;
    changed();
}

void MgText::changed() {
    _revision = nextRevision();
}

float MgText::PreferredWidth() const {
    if (_measuredRevision != _revision) {
        MgBackend* backend = MgBackend::Current();
        const MgTextMetrics m = backend != nullptr ? backend->MeasureText(_text, _font, _size)
                                                   : MgBackend::EstimateText(_text, _size);
        _measuredWidth = m.width;
        _measuredHeight = m.height;
        _measuredRevision = _revision;
    }
    return _measuredWidth;
}

float MgText::PreferredHeight() const {
    PreferredWidth();
    return _measuredHeight;
}

void MgText::AppendDraw(MgDrawList& list, const MgAffine& world, float opacity) const {
    if (!_enabled || _text.empty()) return;
    MgDrawItem item;
    item.type = MgDrawItem::Types::Text;
    item.world = world;
    item.color = _color;
    item.color.a *= opacity;
    if (item.color.a <= 0.0f) return;
    item.text = this;
    const float w = PreferredWidth(), h = PreferredHeight();
    const float x = _alignment == AlignTypes::Left     ? 0.0f
                    : _alignment == AlignTypes::Center ? -w * 0.5f
                                                       : -w;
    item.rect = {x, -h * 0.5f, w, h};
    list.Add(item);
}

std::unique_ptr<MgPart> MgText::Clone(const MgCloneMap&) const {
    auto copy = std::make_unique<MgText>(_text, _size, _color, _alignment);
    copy->_font = _font;
    copy->_enabled = _enabled;
    return copy;
}
