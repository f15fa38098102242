#pragma once

#include <cstdint>

// The shared pseudo-random source of the game: every shuffle, every random choice of the
// computer and every random effect draws from it, so that one seed reproduces a whole session.
// Unseeded it starts from the operating system's entropy. Each thread has its own stream.
//
// The draws are inline: the engine draws some fifty times a game, and a call into another unit
// with a guarded thread-local costs more than the draw itself.
class MgRandom {
public:
    // A uniform integer in [a, b); returns a when the range is empty.
    static int Range(int a, int b);
    // A uniform float in [0, 1], both ends included.
    static float Value();
    // Restarts the stream of the calling thread from a seed.
    static void Seed(std::uint64_t seed);
    // A fresh seed from the operating system, for callers that want to print the one they use.
    static std::uint64_t EntropySeed();

private:
    // xoshiro256** (Blackman and Vigna): fast, small state, good statistical quality. Zero
    // state means not seeded yet; constant initialisation keeps the thread-local unguarded.
    struct Stream {
        std::uint64_t s[4];
    };
    static inline thread_local Stream _stream{};

    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static void seedFromEntropy();
    static std::uint64_t next() {
        Stream& st = _stream;
        if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) [[unlikely]]
            seedFromEntropy();
        const std::uint64_t result = rotl(st.s[1] * 5, 7) * 9;
        const std::uint64_t t = st.s[1] << 17;
        st.s[2] ^= st.s[0];
        st.s[3] ^= st.s[1];
        st.s[1] ^= st.s[2];
        st.s[0] ^= st.s[3];
        st.s[2] ^= t;
        st.s[3] = rotl(st.s[3], 45);
        return result;
    }
};

inline int MgRandom::Range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    // Lemire's multiply-and-reject keeps the draw unbiased without a division per call.
    std::uint64_t m = (next() >> 32) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) [[unlikely]] {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = (next() >> 32) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(a + static_cast<std::int64_t>(m >> 32));
}

inline float MgRandom::Value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    const auto bits = static_cast<std::uint32_t>(next() >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}
