#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/MgTexture.h"
#include "stage/MgCardFaces.h"

// The card pictures as textures at the screen's density, painted the first time each is asked
// for and kept: the 64 card indexes (51..63 share the placeholder look) and the back. WarmUp()
// paints the rest on a worker thread, so the first deal does not wait for the brush.
class MgCardTextures final : public MgCardFaces {
public:
    static inline MgCardTextures* Instance = nullptr;

    // `scale` is pixels per canvas unit (the screen's density times the canvas fit).
    explicit MgCardTextures(float scale);
    ~MgCardTextures();
    MgCardTextures(const MgCardTextures&) = delete;
    MgCardTextures& operator=(const MgCardTextures&) = delete;

    float Scale() const { return _scale; }
    const std::shared_ptr<MgTexture>& Face(int index) override;
    const std::shared_ptr<MgTexture>& Back();

    void WarmUp();
    // Paints every picture made so far again at `scale`, into the textures that hold them, so
    // that whoever shows one sees it at the new density (the window moved to another layout).
    void Repaint(float scale);
    // Waits for a running warm-up to finish.
    void Wait();

private:
    struct Slot {
        std::once_flag once;
        std::shared_ptr<MgTexture> texture;
    };
    static constexpr int BackSlot = 52;
    const std::shared_ptr<MgTexture>& _slot(int slot);

    float _scale;
    // 0..50 the deck, 51 every placeholder, 52 the back
    std::array<Slot, 53> _slots;
    std::thread _warmUp;
    // set when the owner goes, so that a warm-up in progress stops at the next clip
    std::atomic<bool> _stopWarmUp{false};
    std::mutex _warmUpMutex;
};
