/*
 * Keeps a piece of text, chooses the face it is drawn in, fits it to a maximum width and hands it
 * to the draw list. Setters that affect the glyphs only store their value and take a new revision
 * number; the fitting waits until a getter or AppendDraw needs it. That work runs when the
 * revision differs from the last one measured, and its results sit in mutable members so that
 * const getters can fill them. Before relying on the words, the getters compare the catalogue's
 * revision with the one last seen, so a change of language leads to a new layout in the same way.
 */
#include "platform/MgText.h"

#include "platform/MgCatalogue.h"
#include "platform/MgFontLocator.h"

#include <algorithm>
#include <atomic>

#include "platform/MgBackend.h"
#include "platform/MgDrawList.h"

namespace {

// East Asian writing (Hangul, CJK, kana) needs the game's own face.
bool hasEastAsian(std::string_view text) {
    // Decodes UTF-8 by hand and stops at the first match. For example EA B0 80 gives 0x0A, then
    // 0x2B0, then 0xAC00, which lies in the second range.
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            i += 1;
            continue;
        }
        const int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        // A sequence cut off by the end of the text ends the search, so the loop below never reads
        // past the view.
        if (i + static_cast<std::size_t>(length) > text.size()) return false;
        char32_t code = b & (length == 4 ? 0x07 : length == 3 ? 0x0F : 0x1F);
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if ((code >= 0x1100 && code <= 0x11FF) || (code >= 0x2E80 && code <= 0xD7FF) ||
            (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) ||
            code >= 0x20000)
            return true;
        i += static_cast<std::size_t>(length);
    }
    return false;
}

MgFont shownFont(const MgFont& font, std::string_view text) {
    // A font that names its own family is kept as it is; only an empty family can be swapped for
    // the Latin face.
    if (!font.family.empty() || MgCatalogue::Current() != MgCatalogue::Languages::English ||
        hasEastAsian(text))
        return font;
    const auto face = MgFontLocator::FindLatin(font.weight == MgFont::Weights::Bold
                                                   ? MgFontLocator::Weights::Bold
                                                   : MgFontLocator::Weights::Regular);
    return face ? MgFont{face->family, font.weight} : font;
}

std::uint64_t nextRevision() {
    // Atomic: card pictures are painted on a worker thread.
    static std::atomic<std::uint64_t> revision{0};
    // fetch_add returns the value before the addition, so the first number handed out is 1.
    // Relaxed order is enough because only the number itself matters, not the order of other
    // memory writes.
    return revision.fetch_add(1, std::memory_order_relaxed) + 1;
}

MgTextMetrics measure(std::string_view text, const MgFont& font, float size) {
    MgBackend* backend = MgBackend::Current();
    return backend != nullptr ? backend->MeasureText(text, font, size)
                              : MgBackend::EstimateText(text, size);
}

float widestLine(std::string_view text, const MgFont& font, float size) {
    float widest = 0.0f;
    // The <= lets an empty text, or the empty line after a final "\n", still count as a line;
    // start then becomes size + 1 and the loop ends.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        widest = std::max(widest, measure(text.substr(start, end - start), font, size).width);
        start = end + 1;
    }
    return widest;
}

// Length of the UTF-8 sequence that starts with this byte (1 for a stray continuation byte).
std::size_t sequenceLength(unsigned char lead) {
    return lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
}

// Appends one paragraph (no "\n" in it) to `out`, broken into lines no wider than `width`.
void wrapParagraph(std::string_view paragraph, const MgFont& font, float size, float width,
                   std::string& out) {
    std::string line;
    auto fits = [&](std::string_view candidate) {
        return measure(candidate, font, size).width <= width;
    };
    auto flush = [&] {
        // A break is added only between lines: none at the very start, and none where the caller
        // has just written the paragraph's own "\n".
        if (!out.empty() && out.back() != '\n') out += '\n';
        out += line;
        line.clear();
    };
    std::size_t i = 0;
    while (i < paragraph.size()) {
        std::size_t space = paragraph.find(' ', i);
        if (space == std::string_view::npos) space = paragraph.size();
        const std::string_view word = paragraph.substr(i, space - i);
        i = space + 1;
        // Two spaces in a row give an empty word here, which keeps the extra space within a line.
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (fits(candidate)) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) flush();
        if (fits(word)) {
            line.assign(word);
            continue;
        }
        // A word wider than the line on its own is broken between characters.
        for (std::size_t c = 0; c < word.size();) {
            // The minimum keeps a sequence cut short at the end of the word inside it.
            const std::size_t n =
                std::min(sequenceLength(static_cast<unsigned char>(word[c])), word.size() - c);
            const std::string_view glyph = word.substr(c, n);
            // An empty line takes the character even if it is too wide, so each line gets at least
            // one and the loop moves on. What is left in the line can still be joined by the next
            // word.
            if (!line.empty() && !fits(line + std::string(glyph))) flush();
            line += glyph;
            c += n;
        }
    }
    flush();
}

}  // namespace

MgText::MgText(const MgLocalText& text, float size, MgColor color, AlignTypes alignment)
    : _size(size), _color(color), _alignment(alignment) {
    SetLocalText(text);
    // SetText returns early when the words equal the initial empty text, so the revision is taken
    // here in any case.
    _changed();
}

const std::string& MgText::Text() const {
    _reread();
    return _text;
}

void MgText::SetText(std::string_view text) {
    // Cleared before the comparison: the same words set as plain text must stop following the
    // catalogue.
    _catalogued = false;
    if (text == _text) return;
    _text.assign(text);
    _changed();
}

void MgText::SetText(const MgCatalogue::Entry& entry) {
    // Stored even when the words are unchanged, because the entry may read differently in another
    // language.
    _entry = entry;
    _catalogued = true;
    _language = MgCatalogue::Revision();
    const std::string_view text = entry;
    if (text == _text) return;
    _text.assign(text);
    _changed();
}

void MgText::SetLocalText(const MgLocalText& text) {
    if (const MgCatalogue::Entry* entry = text.Entry())
        SetText(*entry);
    else
        SetText(text.View());
}

MgLocalText MgText::Source() const {
    if (_catalogued) return _entry;
    return MgLocalText(_text);
}

// Although const, this can rewrite the text, so a reference from Text() may show other words after
// a later call.
void MgText::_reread() const {
    // Plain words are laid out again too: their face follows the language (digits are drawn
    // in the Latin face in English).
    if (_language == MgCatalogue::Revision()) return;
    _language = MgCatalogue::Revision();
    if (_catalogued) _text.assign(std::string_view(_entry));
    _revision = nextRevision();
}

void MgText::SetFont(MgFont font) {
    if (font == _font) return;
    _font = std::move(font);
    _changed();
}

void MgText::SetSize(float size) {
    if (size == _size) return;
    _size = size;
    _changed();
}

void MgText::SetMaxWidth(float width, FitTypes fit) {
    if (width == _maxWidth && fit == _fit) return;
    _maxWidth = width;
    _fit = fit;
    _changed();
}

void MgText::_changed() {
    _revision = nextRevision();
}

const std::string& MgText::ShownText() const {
    _layOut();
    return _shownText;
}

float MgText::ShownSize() const {
    _layOut();
    return _shownSize;
}

const MgFont& MgText::ShownFont() const {
    _layOut();
    return _shownFont;
}

void MgText::_layOut() const {
    // Must come before the comparison, since it may raise the revision being compared.
    _reread();
    if (_measuredRevision == _revision) return;
    _measuredRevision = _revision;
    _shownFont = shownFont(_font, _text);
    _shownSize = _size;
    // Written as a negation so that NaN counts as no limit, like zero and negative widths.
    if (!(_maxWidth > 0.0f) || _text.empty()) {
        _shownText = _text;
    } else if (_fit == FitTypes::Wrap) {
        _shownText.clear();
        const std::string_view rest = _text;
        for (std::size_t start = 0; start <= rest.size();) {
            std::size_t end = rest.find('\n', start);
            if (end == std::string_view::npos) end = rest.size();
            if (start > 0) _shownText += '\n';
            wrapParagraph(rest.substr(start, end - start), _shownFont, _size, _maxWidth,
                          _shownText);
            start = end + 1;
        }
    } else {
        _shownText = _text;
        // Widths follow the size nearly in proportion; hinting may leave a little over, so the
        // size is lowered a few more steps when it does.
        const float widest = widestLine(_text, _shownFont, _size);
        if (widest > _maxWidth) {
            // With size 40, a limit of 200 and a widest line of 250, this gives 32. The loop below
            // lowers that by at most eight steps of 2%, to about 85% of it.
            _shownSize = _size * _maxWidth / widest;
            for (int i = 0; i < 8 && widestLine(_text, _shownFont, _shownSize) > _maxWidth; ++i)
                _shownSize *= 0.98f;
        }
    }
    const MgTextMetrics m = measure(_shownText, _shownFont, _shownSize);
    _measuredWidth = widestLine(_shownText, _shownFont, _shownSize);
    _measuredHeight = m.height;
}

float MgText::PreferredWidth() const {
    _layOut();
    return _measuredWidth;
}

float MgText::PreferredHeight() const {
    _layOut();
    return _measuredHeight;
}

void MgText::AppendDraw(MgDrawList& list, const MgAffine& world, float opacity) const {
    // The words are refreshed first, so the emptiness test sees the current language.
    _reread();
    if (!_enabled || _text.empty()) return;
    MgDrawItem item;
    item.type = MgDrawItem::Types::Text;
    item.world = world;
    item.color = _color;
    item.color.a *= opacity;
    // Leaving here spares a fully transparent text the layout below.
    if (item.color.a <= 0.0f) return;
    // The item points to this text rather than copying it, so the text must outlive the item's
    // use.
    item.text = this;
    const float w = PreferredWidth(), h = PreferredHeight();
    // For a width of 100, x is 0, -50 or -100 for left, centre and right.
    const float x = _alignment == AlignTypes::Left     ? 0.0f
                    : _alignment == AlignTypes::Center ? -w * 0.5f
                                                       : -w;
    item.rect = {x, -h * 0.5f, w, h};
    list.Add(item);
}

std::unique_ptr<MgPart> MgText::Clone(const MgCloneMap&) const {
    // Passing Source() lets the copy keep following the catalogue when this text does. The
    // constructor lays nothing out, so the fields assigned below are in place before the copy's
    // first measurement.
    auto copy = std::make_unique<MgText>(Source(), _size, _color, _alignment);
    copy->_font = _font;
    copy->_maxWidth = _maxWidth;
    copy->_fit = _fit;
    copy->_enabled = _enabled;
    return copy;
}
