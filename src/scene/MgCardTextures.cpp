#include "scene/MgCardTextures.h"

#include <algorithm>

#include "scene/MgCardArt.h"

MgCardTextures::MgCardTextures(float scale) : _scale(std::clamp(scale, 0.1f, 8.0f)) {
    Instance = this;
}

MgCardTextures::~MgCardTextures() {
    _stopWarmUp = true;
    Wait();
    if (Instance == this) Instance = nullptr;
}

namespace {

int artOf(int slot, int backSlot) {
    return slot == backSlot ? MgCardArt::Back : slot == 51 ? 52 : slot;
}

}  // namespace

const std::shared_ptr<MgTexture>& MgCardTextures::_slot(int slot) {
    Slot& s = _slots[static_cast<size_t>(slot)];
    std::call_once(s.once, [&] {
        MgCardArt::Picture p = MgCardArt::Render(artOf(slot, BackSlot), _scale);
        s.texture = MgTexture::FromRgba(p.width, p.height, std::move(p.rgba));
    });
    return s.texture;
}

void MgCardTextures::Repaint(float scale) {
    const float next = std::clamp(scale, 0.1f, 8.0f);
    // A warm-up still painting at the old scale finishes first.
    Wait();
    if (next == _scale) return;
    _scale = next;
    for (int slot = 0; slot < static_cast<int>(_slots.size()); ++slot) {
        Slot& s = _slots[static_cast<size_t>(slot)];
        if (!s.texture) continue;
        MgCardArt::Picture p = MgCardArt::Render(artOf(slot, BackSlot), _scale);
        s.texture->SetPixels(p.width, p.height, std::move(p.rgba));
    }
}

const std::shared_ptr<MgTexture>& MgCardTextures::Face(int index) {
    if (index < 0 || index > 63) return Back();
    // every placeholder looks the same, so they share one texture
    return _slot(std::min(index, 51));
}

const std::shared_ptr<MgTexture>& MgCardTextures::Back() {
    return _slot(BackSlot);
}

void MgCardTextures::WarmUp() {
    std::lock_guard lock(_warmUpMutex);
    if (_warmUp.joinable()) return;
    // The first card is painted here, so that the faces it needs are looked up on this thread:
    // the font library's lookups are best not raced.
    _slot(0);
    _warmUp = std::thread([this] {
        for (int slot = 0; slot < static_cast<int>(_slots.size()); ++slot)
            _slot(slot);
    });
}

void MgCardTextures::Wait() {
    std::lock_guard lock(_warmUpMutex);
    if (_warmUp.joinable()) _warmUp.join();
}
