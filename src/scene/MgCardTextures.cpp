#include "scene/MgCardTextures.h"

#include <algorithm>

#include "scene/MgCardArt.h"

namespace {
std::shared_ptr<MgTexture> paint(int index, float scale) {
    MgCardArt::Picture p = MgCardArt::Render(index, scale);
    return MgTexture::FromRgba(p.width, p.height, std::move(p.rgba));
}
}  // namespace

MgCardTextures::MgCardTextures(float scale) : _scale(std::clamp(scale, 0.1f, 8.0f)) {
    Instance = this;
}

MgCardTextures::~MgCardTextures() {
    if (Instance == this) Instance = nullptr;
}

const std::shared_ptr<MgTexture>& MgCardTextures::Face(int index) {
    if (index < 0 || index > 63) return Back();
    // every placeholder looks the same, so they share one texture
    const int slot = std::min(index, 51);
    auto& texture = _faces[static_cast<size_t>(slot)];
    if (!texture) texture = paint(slot == 51 ? 52 : slot, _scale);
    return texture;
}

const std::shared_ptr<MgTexture>& MgCardTextures::Back() {
    if (!_back) _back = paint(MgCardArt::Back, _scale);
    return _back;
}
