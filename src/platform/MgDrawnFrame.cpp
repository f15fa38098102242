/*
 * Compares a new draw list with a copy of a recorded one, item by item and by exact value. Both
 * sides pass through _entryOf, which reads the revision and alignment at that moment, because a
 * texture or text can change behind an unchanged pointer.
 */
#include "platform/MgDrawnFrame.h"

#include "platform/MgText.h"
#include "platform/MgTexture.h"

namespace {

// Exact comparison, so the smallest movement counts as a change, and a NaN never equals itself and
// forces a mismatch.
bool same(const MgAffine& x, const MgAffine& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

bool same(const MgRect& x, const MgRect& y) {
    return x.x == y.x && x.y == y.y && x.width == y.width && x.height == y.height;
}

}  // namespace

MgDrawnFrame::Entry MgDrawnFrame::_entryOf(const MgDrawItem& item) {
    Entry entry;
    entry.item = item;
    if (item.type == MgDrawItem::Types::Text && item.text) {
        entry.revision = item.text->Revision();
        entry.alignment = static_cast<int>(item.text->Alignment());
    } else if (item.texture) {
        entry.revision = item.texture->Revision();
    }
    return entry;
}

bool MgDrawnFrame::Matches(const MgDrawList& list) const {
    const auto& items = list.Items();
    if (!_recorded || items.size() != _entries.size()) return false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Entry now = _entryOf(items[i]);
        // The pointers in a recorded entry are compared but not followed, so their objects may
        // already have been freed.
        const Entry& then = _entries[i];
        if (now.item.type != then.item.type || now.item.texture != then.item.texture ||
            now.item.text != then.item.text || now.revision != then.revision ||
            now.alignment != then.alignment || !(now.item.color == then.item.color) ||
            !same(now.item.world, then.item.world) || !same(now.item.rect, then.item.rect) ||
            !same(now.item.region, then.item.region))
            return false;
    }
    return true;
}

void MgDrawnFrame::Record(const MgDrawList& list) {
    _entries.clear();
    for (const MgDrawItem& item : list.Items())
        _entries.push_back(_entryOf(item));
    _recorded = true;
}
