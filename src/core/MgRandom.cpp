#include "core/MgRandom.h"

#include <random>

void MgRandom::Seed(std::uint64_t seed) {
    // splitmix64 spreads one word of seed over the whole state; it never yields four zeros.
    for (auto& word : _stream.s) {
        seed += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        word = z ^ (z >> 31);
    }
}

void MgRandom::seedFromEntropy() {
    Seed(EntropySeed());
}

std::uint64_t MgRandom::EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
