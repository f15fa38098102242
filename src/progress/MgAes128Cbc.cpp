/*
 * Encrypts runs of 16-byte blocks in CBC mode with the processor's AES instructions. The
 * constructor expands the key once into the round keys, and EncryptBlocks reuses them, so the only
 * state that moves from call to call is the chain the caller holds. Supported must be asked first,
 * because the block routine executes AES instructions without checking. On other processors
 * Supported is false and EncryptBlocks writes nothing.
 */
#include "progress/MgAes128Cbc.h"

#include <cstring>

#if defined(__x86_64__)

#include <immintrin.h>

// Lets these functions use the AES intrinsics even when the build targets a plainer x86-64
// processor; hence the check at run time.
#define MG_AES_TARGET __attribute__((target("aes,sse2")))

namespace {

// One step of the key schedule: the previous round key's words folded into each other, and the
// substituted, rotated last word with its round constant (from aeskeygenassist) added to all.
MG_AES_TARGET __m128i nextRoundKey(__m128i key, __m128i assist) {
    // Only the top word of the assist is wanted, so 0xff copies it into all four lanes.
    assist = _mm_shuffle_epi32(assist, 0xff);
    // Each shift moves the key up by one 32-bit word. After three rounds the words a, b, c, d have
    // become a, a^b, a^b^c, a^b^c^d.
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    return _mm_xor_si128(key, assist);
}

MG_AES_TARGET void expandKey(const unsigned char* key, std::uint8_t* roundKeys) {
    __m128i k[11];
    k[0] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key));
    // The round constant must be an immediate, so the ten steps are written out.
    k[1] = nextRoundKey(k[0], _mm_aeskeygenassist_si128(k[0], 0x01));
    k[2] = nextRoundKey(k[1], _mm_aeskeygenassist_si128(k[1], 0x02));
    k[3] = nextRoundKey(k[2], _mm_aeskeygenassist_si128(k[2], 0x04));
    k[4] = nextRoundKey(k[3], _mm_aeskeygenassist_si128(k[3], 0x08));
    k[5] = nextRoundKey(k[4], _mm_aeskeygenassist_si128(k[4], 0x10));
    k[6] = nextRoundKey(k[5], _mm_aeskeygenassist_si128(k[5], 0x20));
    k[7] = nextRoundKey(k[6], _mm_aeskeygenassist_si128(k[6], 0x40));
    k[8] = nextRoundKey(k[7], _mm_aeskeygenassist_si128(k[7], 0x80));
    k[9] = nextRoundKey(k[8], _mm_aeskeygenassist_si128(k[8], 0x1b));
    k[10] = nextRoundKey(k[9], _mm_aeskeygenassist_si128(k[9], 0x36));
    std::memcpy(roundKeys, k, sizeof k);
}

MG_AES_TARGET void encryptBlocks(const std::uint8_t* roundKeys, const unsigned char* in,
                                 std::size_t blocks, unsigned char* chainBytes,
                                 unsigned char* out) {
    __m128i k[11];
    std::memcpy(k, roundKeys, sizeof k);
    __m128i chain = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chainBytes));
    for (std::size_t i = 0; i < blocks * MgAes128Cbc::BlockSize; i += MgAes128Cbc::BlockSize) {
        // The plain block with the previous cipher block added, through the ten rounds.
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        x = _mm_xor_si128(_mm_xor_si128(x, chain), k[0]);
        for (int round = 1; round < 10; ++round)
            x = _mm_aesenc_si128(x, k[round]);
        // The input block was loaded before this result is stored, which is what lets in and out
        // be the same buffer.
        chain = _mm_aesenclast_si128(x, k[10]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), chain);
    }
    // Handing the last cipher block back lets the next call continue the text; with zero blocks
    // the chain stays as it was.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(chainBytes), chain);
}

}  // namespace

bool MgAes128Cbc::Supported() {
    // The processor is asked once, on the first call.
    static const bool supported = __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse2");
    return supported;
}

MgAes128Cbc::MgAes128Cbc(const std::array<unsigned char, BlockSize>& key) {
    if (Supported()) expandKey(key.data(), _roundKeys.data());
}

void MgAes128Cbc::EncryptBlocks(const unsigned char* in, std::size_t blocks, unsigned char* chain,
                                unsigned char* out) const {
    encryptBlocks(_roundKeys.data(), in, blocks, chain, out);
}

#else

bool MgAes128Cbc::Supported() {
    return false;
}

MgAes128Cbc::MgAes128Cbc(const std::array<unsigned char, BlockSize>&) {}

void MgAes128Cbc::EncryptBlocks(const unsigned char*, std::size_t, unsigned char*,
                                unsigned char*) const {}

#endif
