#pragma once

#include <array>
#include <memory>

#include "platform/MgTexture.h"

// The card pictures as textures at the screen's density, painted the first time each is asked
// for and kept: the 64 card indexes (51..63 share the placeholder look) and the back.
class MgCardTextures {
public:
    static inline MgCardTextures* Instance = nullptr;

    // `scale` is pixels per canvas unit (the screen's density times the canvas fit).
    explicit MgCardTextures(float scale);
    ~MgCardTextures();
    MgCardTextures(const MgCardTextures&) = delete;
    MgCardTextures& operator=(const MgCardTextures&) = delete;

    float Scale() const { return _scale; }
    // Index 0..63; anything else gives the back.
    const std::shared_ptr<MgTexture>& Face(int index);
    const std::shared_ptr<MgTexture>& Back();

private:
    float _scale;
    std::array<std::shared_ptr<MgTexture>, 52> _faces;  // 51 stands for every placeholder
    std::shared_ptr<MgTexture> _back;
};
