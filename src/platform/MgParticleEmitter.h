#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/MgColor.h"
#include "platform/MgTexture.h"
#include "platform/MgView.h"

// A simple particle emitter: square particles (a texture, or plain squares) thrown from its node
// in a cone, falling under gravity, shrinking and fading over their life. Particles live in the
// node's space. It has a fixed capacity, so that emitting allocates nothing, and its own random
// stream, so that effects never disturb the game's shared one.
class MgParticleEmitter : public MgView {
public:
    struct Settings {
        std::shared_ptr<MgTexture> texture;
        MgColor startColor = MgColor::White();
        MgColor endColor = MgColor::White().WithAlpha(0.0f);
        float lifetime = 0.6f;    // seconds
        float speedMin = 200.0f;  // units per second
        float speedMax = 500.0f;
        float direction = 90.0f;  // degrees, 90 is up
        float spread = 180.0f;    // full cone width, degrees
        float gravity = -900.0f;  // units per second squared, along y
        float startSize = 24.0f;
        float endSize = 6.0f;
        float rate = 0.0f;  // particles per second while playing; 0 for bursts only
        int capacity = 64;
    };

    MgParticleEmitter();
    explicit MgParticleEmitter(Settings settings);

    const Settings& GetSettings() const { return _settings; }
    void SetSettings(Settings settings);
    // Throws `count` particles at once.
    void Emit(int count);
    // Starts and stops the continuous emission at `rate`.
    void Play() { _playing = true; }
    void StopEmitting() { _playing = false; }
    void Clear();
    int AliveCount() const;

    void AppendDraw(MgDrawList& list, const MgAffine& world, float opacity) const override;
    std::unique_ptr<MgPart> Clone(const MgCloneMap& map) const override;

protected:
    void OnUpdate() override;

private:
    struct Particle {
        float x, y, vx, vy, age, life;
        bool alive;
    };
    float _random01();

    Settings _settings;
    std::vector<Particle> _particles;
    std::uint64_t _random = 0x9e3779b97f4a7c15ull;
    float _carry = 0.0f;
    bool _playing = false;
};
