#pragma once

#include <cstdint>

// One pseudo-random stream: xoshiro256** (Blackman and Vigna), fast, small state, good
// statistical quality. Zero state means not seeded yet: the first draw seeds it from the
// operating system's entropy. It has no constructor, so a thread-local one is constant-initialised
// and reading it needs no guard.
//
// The draws are inline: the engine draws some fifty times a game, and a call into another unit
// with a guarded thread-local costs more than the draw itself.
struct MgRandomStream {
    std::uint64_t s[4];

    // A uniform integer in [a, b); returns a when the range is empty.
    int Range(int a, int b);
    // Range for a stream already seeded (EnsureSeeded).
    int RangeSeeded(int a, int b);
    // A uniform float in [0, 1], both ends included.
    float Value();
    void Seed(std::uint64_t seed);

    std::uint64_t Next() {
        EnsureSeeded();
        return NextSeeded();
    }

    // For a caller that draws many numbers in a row from a copy of its own: seed once, then
    // draw without the check. The numbers are those Next and Range give.
    void EnsureSeeded() {
        if ((s[0] | s[1] | s[2] | s[3]) == 0) [[unlikely]]
            _seedFromEntropy();
    }
    std::uint64_t NextSeeded() {
        const std::uint64_t result = _rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = _rotl(s[3], 45);
        return result;
    }

private:
    static std::uint64_t _rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    void _seedFromEntropy();
};

inline int MgRandomStream::Range(int a, int b) {
    if (b <= a) return a;
    EnsureSeeded();
    return RangeSeeded(a, b);
}

inline int MgRandomStream::RangeSeeded(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    // Lemire's multiply-and-reject keeps the draw unbiased without a division per call.
    std::uint64_t m = (NextSeeded() >> 32) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) [[unlikely]] {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = (NextSeeded() >> 32) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(a + static_cast<std::int64_t>(m >> 32));
}

inline float MgRandomStream::Value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    const auto bits = static_cast<std::uint32_t>(Next() >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}
