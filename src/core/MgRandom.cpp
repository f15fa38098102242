#include "core/MgRandom.h"

#include <random>

#include "core/MgViewRandom.h"

void MgRandomStream::Seed(std::uint64_t seed) {
    // splitmix64 spreads one word of seed over the whole state; it never yields four zeros.
    for (auto& word : s) {
        seed += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        word = z ^ (z >> 31);
    }
}

void MgRandomStream::_seedFromEntropy() {
    Seed(MgRandom::EntropySeed());
}

void MgRandom::Seed(std::uint64_t seed) {
    _stream.Seed(seed);
    // Another start for the same seed, far from the rules' one in splitmix's sequence.
    MgViewRandom::_stream.Seed(seed ^ 0xd1b54a32d192ed03ULL);
}

std::uint64_t MgRandom::EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
