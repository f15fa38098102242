#include "core/MgRandom.h"

#include <random>

namespace {

// xoshiro256** (Blackman and Vigna): fast, small state, good statistical quality.
struct Xoshiro256 {
    std::uint64_t s[4]{};

    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    void seed(std::uint64_t seed) {
        // splitmix64 spreads one word of seed over the whole state.
        for (auto& word : s) {
            seed += 0x9e3779b97f4a7c15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            word = z ^ (z >> 31);
        }
    }

    std::uint64_t next() {
        const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
};

Xoshiro256& stream() {
    thread_local Xoshiro256 state = [] {
        Xoshiro256 fresh;
        fresh.seed(MgRandom::EntropySeed());
        return fresh;
    }();
    return state;
}

}  // namespace

int MgRandom::Range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    // Lemire's multiply-and-reject keeps the draw unbiased without a division per call.
    auto& rng = stream();
    std::uint64_t m = (rng.next() >> 32) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = (rng.next() >> 32) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(a + static_cast<std::int64_t>(m >> 32));
}

float MgRandom::Value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    const auto bits = static_cast<std::uint32_t>(stream().next() >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

void MgRandom::Seed(std::uint64_t seed) {
    stream().seed(seed);
}

std::uint64_t MgRandom::EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
