#pragma once

#include <memory>

#include "platform/MgColor.h"
#include "platform/MgPart.h"
#include "platform/MgRect.h"
#include "platform/MgTexture.h"

// Draws a region of a texture as a rectangle of `Size` canvas units centred on its node, tinted.
// Without a texture it draws a plain rectangle in the tint colour.
class MgImage : public MgPart {
public:
    MgImage() = default;
    MgImage(std::shared_ptr<MgTexture> texture, float width, float height);

    const std::shared_ptr<MgTexture>& Texture() const { return _texture; }
    // Sets the texture; the region becomes the whole texture.
    void SetTexture(std::shared_ptr<MgTexture> texture);
    // The region in texture pixels, (x, y) its top-left corner. By default it is the whole
    // texture, and stays so when the texture's pixels are replaced by a picture of another size
    // (a card repainted for a denser screen); a region that was set is kept as it is.
    MgRect Region() const;
    void SetRegion(const MgRect& pixels) {
        _region = pixels;
        _wholeTexture = false;
    }

    float Width() const { return _width; }
    float Height() const { return _height; }
    void SetSize(float width, float height) {
        _width = width;
        _height = height;
    }
    // The image's own rectangle in its node's units (unscaled), centred on the node.
    MgRect LocalRect() const { return MgRect::Centered(_width, _height); }

    const MgColor& Color() const { return _color; }
    void SetColor(const MgColor& color) { _color = color; }

    void AppendDraw(MgDrawList& list, const MgAffine& world, float opacity) const override;
    std::unique_ptr<MgPart> Clone(const MgCloneMap& map) const override;

private:
    std::shared_ptr<MgTexture> _texture;
    MgRect _region;
    bool _wholeTexture = true;
    float _width = 0.0f;
    float _height = 0.0f;
    MgColor _color = MgColor::White();
};
