/*
 * Turns a textured or plain rectangle into at most one draw item, from the world transform and
 * opacity its caller passes in. An empty size or a fully transparent colour adds nothing.
 */
#include "platform/MgImage.h"

#include "platform/MgDrawList.h"

MgImage::MgImage(std::shared_ptr<MgTexture> texture, float width, float height)
    : _width(width), _height(height) {
    SetTexture(std::move(texture));
}

void MgImage::SetTexture(std::shared_ptr<MgTexture> texture) {
    _texture = std::move(texture);
    _region = MgRect{};
    _wholeTexture = true;
}

MgRect MgImage::Region() const {
    if (!_wholeTexture) return _region;
    if (!_texture) return MgRect{};
    return MgRect{0, 0, static_cast<float>(_texture->Width()),
                  static_cast<float>(_texture->Height())};
}

void MgImage::AppendDraw(MgDrawList& list, const MgAffine& world, float opacity) const {
    if (!_enabled || _width <= 0.0f || _height <= 0.0f) return;
    MgDrawItem item;
    item.type = MgDrawItem::Types::Image;
    item.world = world;
    item.color = _color;
    item.color.a *= opacity;
    if (item.color.a <= 0.0f) return;
    // The item holds a bare pointer; it is this image's shared pointer that keeps the texture
    // alive.
    item.texture = _texture.get();
    item.region = Region();
    item.rect = LocalRect();
    list.Add(item);
}

std::unique_ptr<MgPart> MgImage::Clone(const MgCloneMap&) const {
    // The constructor resets the region through SetTexture, so the region and its flag are copied
    // afterwards. The texture itself is shared.
    auto copy = std::make_unique<MgImage>(_texture, _width, _height);
    copy->_region = _region;
    copy->_wholeTexture = _wholeTexture;
    copy->_color = _color;
    copy->_enabled = _enabled;
    return copy;
}
