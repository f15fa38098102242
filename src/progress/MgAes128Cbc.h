#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// AES-128 in CBC mode on the processor's AES instructions, for the records saved after every
// game: the key schedule is made once and a record costs its blocks' rounds, with none of a
// general cipher library's per-call set-up. It writes exactly the blocks the library writes for
// the same key and chain. Where the processor has no AES instructions Supported is false and
// the caller uses the library instead.
class MgAes128Cbc {
public:
    static constexpr std::size_t BlockSize = 16;

    static bool Supported();

    // The key schedule of the 16-byte key; only when Supported().
    explicit MgAes128Cbc(const std::array<unsigned char, BlockSize>& key);

    // Encrypts whole blocks (in and out may be the same), going on from the 16 bytes of chain
    // (the IV at the start), which are left at the last cipher block: a text can be encrypted a
    // piece at a time. The padding is the caller's.
    void EncryptBlocks(const unsigned char* in, std::size_t blocks, unsigned char* chain,
                       unsigned char* out) const;

private:
    // The eleven round keys, 16 bytes each.
    alignas(16) std::array<std::uint8_t, 11 * BlockSize> _roundKeys{};
};
