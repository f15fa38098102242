/*
 * Runs a fixed pool of particles and draws each living one as a tinted square. Each update ages
 * and moves the living particles, then emits new ones into dead slots, so the pool is allocated
 * only when settings are set. Drawing derives size and colour from age and changes no state.
 */
#include "platform/MgParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/MgDrawList.h"
#include "platform/MgRuntime.h"
#include "platform/MgTime.h"

MgParticleEmitter::MgParticleEmitter() : MgParticleEmitter(Settings{}) {}

MgParticleEmitter::MgParticleEmitter(Settings settings) {
    SetSettings(std::move(settings));
}

void MgParticleEmitter::SetSettings(Settings settings) {
    _settings = std::move(settings);
    _settings.capacity = std::max(_settings.capacity, 0);
    // Replacing the pool drops all living particles.
    _particles.assign(static_cast<std::size_t>(_settings.capacity), Particle{});
}

float MgParticleEmitter::_random01() {
    // xorshift64*: the effects' own stream.
    _random ^= _random >> 12;
    _random ^= _random << 25;
    _random ^= _random >> 27;
    // The top 24 bits divided by 2^24 fit a float exactly, so the result is at least 0 and below
    // 1.
    return static_cast<float>((_random * 2685821657736338717ull) >> 40) / 16777216.0f;
}

void MgParticleEmitter::Emit(int count) {
    constexpr float kDegrees = 3.14159265358979f / 180.0f;
    for (auto& p : _particles) {
        if (count <= 0) break;
        // Only dead slots are filled; when the pool is full, the rest of count is dropped.
        if (p.alive) continue;
        // Spread is centred on the direction: 90 with a spread of 60 gives 60 to 120 degrees.
        const float angle =
            (_settings.direction + (_random01() - 0.5f) * _settings.spread) * kDegrees;
        const float speed =
            _settings.speedMin + (_settings.speedMax - _settings.speedMin) * _random01();
        // Life varies by a quarter either way: a lifetime of 2 gives 1.5 to 2.5 seconds.
        p = {0.0f,
             0.0f,
             std::cos(angle) * speed,
             std::sin(angle) * speed,
             0.0f,
             _settings.lifetime * (0.75f + 0.5f * _random01()),
             true};
        --count;
    }
}

void MgParticleEmitter::Clear() {
    for (auto& p : _particles)
        p.alive = false;
    _carry = 0.0f;
}

int MgParticleEmitter::AliveCount() const {
    return static_cast<int>(std::count_if(_particles.begin(), _particles.end(),
                                          [](const Particle& p) { return p.alive; }));
}

void MgParticleEmitter::OnUpdate() {
    const float dt = MgTime::DeltaTime();
    for (auto& p : _particles) {
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= p.life) {
            p.alive = false;
            continue;
        }
        p.vy += _settings.gravity * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
    }
    if (_playing && _settings.rate > 0.0f) {
        // The fraction carries over between frames: a rate of 30 at 60 frames a second adds 0.5
        // each time, so one particle appears every second frame.
        _carry += _settings.rate * dt;
        const int n = static_cast<int>(_carry);
        _carry -= static_cast<float>(n);
        // Emitting after the move loop lets new particles start at the origin with age 0.
        Emit(n);
    }
    // Particles move, and a slow emission adds one now and then, without a tween or a sequence.
    if (_playing || AliveCount() > 0) MgRuntime::RequestFrame();
}

void MgParticleEmitter::AppendDraw(MgDrawList& list, const MgAffine& world, float opacity) const {
    if (!_enabled) return;
    const MgTexture* texture = _settings.texture.get();
    for (const auto& p : _particles) {
        if (!p.alive) continue;
        // Runs from 0 at birth towards 1 at death; the guard avoids dividing by a zero life.
        const float t = p.life > 0.0f ? p.age / p.life : 1.0f;
        const float size = _settings.startSize + (_settings.endSize - _settings.startSize) * t;
        MgDrawItem item;
        item.type = MgDrawItem::Types::Image;
        // Offsets are in the node's units, so living particles follow the node when it moves.
        item.world = world * MgAffine::Translation(p.x, p.y);
        const MgColor& a = _settings.startColor;
        const MgColor& b = _settings.endColor;
        item.color = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                      (a.a + (b.a - a.a) * t) * opacity};
        if (item.color.a <= 0.0f) continue;
        item.texture = texture;
        if (texture != nullptr)
            item.region = {0, 0, static_cast<float>(texture->Width()),
                           static_cast<float>(texture->Height())};
        item.rect = MgRect::Centered(size, size);
        list.Add(item);
    }
}

std::unique_ptr<MgPart> MgParticleEmitter::Clone(const MgCloneMap&) const {
    // Carries over the settings and enabled flag; the copy starts with no living particles.
    auto copy = std::make_unique<MgParticleEmitter>(_settings);
    copy->_enabled = _enabled;
    return copy;
}
