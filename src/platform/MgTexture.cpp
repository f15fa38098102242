#include <atomic>

#include "platform/MgTexture.h"

namespace {
std::uint64_t nextRevision() {
    // Unique across textures, so that a backend's cache can never mistake a new texture that
    // took the address of a freed one for it.
    // Atomic: card pictures are painted on a worker thread.
    static std::atomic<std::uint64_t> revision{0};
    return revision.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

MgTexture::MgTexture(int width, int height, std::vector<uint8_t> rgba) {
    SetPixels(width, height, std::move(rgba));
}

void MgTexture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    const bool valid =
        width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4;
    if (valid) {
        _width = width;
        _height = height;
        _rgba = std::move(rgba);
    } else {
        _width = 1;
        _height = 1;
        _rgba.assign(4, 255);
    }
    _revision = nextRevision();
}

std::shared_ptr<MgTexture> MgTexture::FromRgba(int width, int height, std::vector<uint8_t> rgba) {
    return std::make_shared<MgTexture>(width, height, std::move(rgba));
}

std::shared_ptr<MgTexture> MgTexture::White() {
    static const std::shared_ptr<MgTexture> white = FromRgba(1, 1, {255, 255, 255, 255});
    return white;
}
