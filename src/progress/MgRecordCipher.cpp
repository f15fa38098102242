#include "progress/MgRecordCipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr std::size_t blockSize = 16;
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two characters of every 12 bits as they lie in memory, so that three bytes are two
// look-ups and six bytes one 64-bit store.
constexpr std::array<std::uint16_t, 4096> pairs = [] {
    std::array<std::uint16_t, 4096> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto first = static_cast<std::uint16_t>(static_cast<unsigned char>(alphabet[i >> 6]));
        const auto second =
            static_cast<std::uint16_t>(static_cast<unsigned char>(alphabet[i & 63]));
        table[i] = std::endian::native == std::endian::little
                       ? static_cast<std::uint16_t>(first | second << 8)
                       : static_cast<std::uint16_t>(first << 8 | second);
    }
    return table;
}();

// Eight bytes from p, the first one the most significant.
std::uint64_t loadBigEndian(const unsigned char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
}

// A text with its padding: one to sixteen bytes more, to a whole number of blocks.
std::size_t paddedSize(std::size_t n) {
    return (n / blockSize + 1) * blockSize;
}

std::size_t base64Length(std::size_t n) {
    return (n + 2) / 3 * 4;
}

#if defined(__x86_64__)
// 24 bytes at a time into 32 characters on the processor's 256-bit vectors, while 24 bytes are
// left and 28 can be read (`readable`, at least n); returns the bytes done. Each 32-bit lane takes
// three bytes s0 s1 s2 as s1 s0 s2 s1, the two multiplications move its four 6-bit values into
// bytes of their own, and a table of 16 offsets by range (A-Z, a-z, 0-9, +, /) turns each value
// into its character.
__attribute__((target("avx2"))) std::size_t encodeWide(const unsigned char* in, std::size_t n,
                                                       std::size_t readable, char* text) {
    const __m256i spread = _mm256_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10, 1, 0,
                                            2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10);
    constexpr char digits = '0' - 52;
    const __m256i offsets = _mm256_setr_epi8(
        'a' - 26, digits, digits, digits, digits, digits, digits, digits, digits, digits, digits,
        '+' - 62, '/' - 63, 'A', 0, 0, 'a' - 26, digits, digits, digits, digits, digits, digits,
        digits, digits, digits, digits, '+' - 62, '/' - 63, 'A', 0, 0);
    std::size_t i = 0;
    for (; i + 24 <= n && i + 28 <= readable; i += 24, text += 32) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 12));
        const __m256i bytes = _mm256_shuffle_epi8(_mm256_set_m128i(high, low), spread);
        const __m256i first = _mm256_mulhi_epu16(
            _mm256_and_si256(bytes, _mm256_set1_epi32(0x0fc0fc00)), _mm256_set1_epi32(0x04000040));
        const __m256i second = _mm256_mullo_epi16(
            _mm256_and_si256(bytes, _mm256_set1_epi32(0x003f03f0)), _mm256_set1_epi32(0x01000010));
        const __m256i values = _mm256_or_si256(first, second);
        // 0 for a-z, 1 to 12 for the digits, + and /, and 13 for A-Z.
        __m256i range = _mm256_subs_epu8(values, _mm256_set1_epi8(51));
        const __m256i capital = _mm256_cmpgt_epi8(_mm256_set1_epi8(26), values);
        range = _mm256_or_si256(range, _mm256_and_si256(capital, _mm256_set1_epi8(13)));
        const __m256i chars = _mm256_add_epi8(_mm256_shuffle_epi8(offsets, range), values);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(text), chars);
    }
    return i;
}

bool hasWideVectors() {
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
}
#endif

// Standard Base64 with padding of n bytes into base64Length(n) characters at text; `readable`
// bytes (at least n) may be read from in, of which those beyond n change nothing.
void encodeInto(const unsigned char* in, std::size_t n, std::size_t readable, char* text) {
    std::size_t i = 0;
#if defined(__x86_64__)
    if (n >= 24 && readable >= 28 && hasWideVectors()) {
        i = encodeWide(in, n, readable, text);
        text += i / 3 * 4;
    }
#endif
    // Six bytes at a time, eight characters each, while eight bytes can be read.
    for (; i + 8 <= n; i += 6, text += 8) {
        const std::uint64_t word = loadBigEndian(in + i);
        const std::uint16_t chars[4] = {pairs[word >> 52], pairs[(word >> 40) & 0xfff],
                                        pairs[(word >> 28) & 0xfff], pairs[(word >> 16) & 0xfff]};
        std::memcpy(text, chars, sizeof chars);
    }
    // Whole groups of three bytes, four characters each.
    for (; i + 3 <= n; i += 3, text += 4) {
        const std::uint32_t group =
            std::uint32_t{in[i]} << 16 | std::uint32_t{in[i + 1]} << 8 | std::uint32_t{in[i + 2]};
        const std::uint16_t chars[2] = {pairs[group >> 12], pairs[group & 0xfff]};
        std::memcpy(text, chars, sizeof chars);
    }
    if (i == n) return;
    // One or two bytes left: padded with '='.
    const bool two = n - i == 2;
    const std::uint32_t group =
        std::uint32_t{in[i]} << 16 | (two ? std::uint32_t{in[i + 1]} << 8 : 0u);
    text[0] = alphabet[group >> 18];
    text[1] = alphabet[(group >> 12) & 63];
    text[2] = two ? alphabet[(group >> 6) & 63] : '=';
    text[3] = '=';
}

}  // namespace

void MgRecordCipher::ContextDeleter::operator()(evp_cipher_ctx_st* context) const {
    EVP_CIPHER_CTX_free(context);
}

MgRecordCipher::MgRecordCipher(std::string_view key, Engines engine) {
    // The key string's bytes, cut or zero-filled to 16, are both the key and the IV.
    std::copy_n(key.begin(), std::min(key.size(), _key.size()), _key.begin());
    if (engine == Engines::Processor && MgAes128Cbc::Supported()) {
        _aes.emplace(_key);
        _ready = true;
        return;
    }
    _context.reset(EVP_CIPHER_CTX_new());
    _ready = _context != nullptr && EVP_EncryptInit_ex(_context.get(), EVP_aes_128_cbc(), nullptr,
                                                       _key.data(), _key.data()) == 1;
}

MgRecordCipher::~MgRecordCipher() = default;

bool MgRecordCipher::Encrypt(std::string_view text, std::string& out) {
    if (!_ready ||
        text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - blockSize) {
        out.clear();
        return false;
    }
    if (!_aes) {
        std::size_t length = 0;
        if (_bytes.size() < text.size() + blockSize) _bytes.resize(text.size() + blockSize);
        if (!_encryptWithLibrary(text, length)) {
            out.clear();
            return false;
        }
        EncodeBase64(std::string_view(_bytes.data(), length), out);
        return true;
    }
    // The text with its padding (each filling byte the count of them, a whole block of 16s when
    // the text ends on a block's edge), in a buffer grown once to the longest record, with a
    // block to spare for the encoder's reads beyond the last piece.
    const std::size_t blocks = text.size() / blockSize + 1;
    const std::size_t length = blocks * blockSize;
    if (_bytes.size() < length + blockSize) _bytes.resize(length + blockSize);
    auto* bytes = reinterpret_cast<unsigned char*>(_bytes.data());
    if (!text.empty()) std::memcpy(bytes, text.data(), text.size());
    std::memset(bytes + text.size(), static_cast<int>(length - text.size()), length - text.size());
    out.resize(base64Length(length));
    // Every record starts the chain afresh from the IV. Three blocks at a time are encrypted in
    // place and their 48 bytes written as 64 characters, so that the encoding of one piece runs
    // while the rounds of the next, which wait on each other, are under way.
    std::array<unsigned char, blockSize> chain = _key;
    constexpr std::size_t pieceBlocks = 3;
    for (std::size_t b = 0; b < blocks; b += pieceBlocks) {
        const std::size_t n = std::min(pieceBlocks, blocks - b);
        unsigned char* piece = bytes + b * blockSize;
        _aes->EncryptBlocks(piece, n, chain.data(), piece);
        encodeInto(piece, n * blockSize, length + blockSize - b * blockSize,
                   out.data() + b / pieceBlocks * 64);
    }
    return true;
}

void MgRecordCipher::Reserve(std::size_t length) {
    // The padded text, with the block to spare that Encrypt keeps.
    const std::size_t bytes = paddedSize(length) + blockSize;
    if (_bytes.size() < bytes) _bytes.resize(bytes);
}

std::size_t MgRecordCipher::EncryptedLength(std::size_t length) {
    return base64Length(paddedSize(length));
}

bool MgRecordCipher::_encryptWithLibrary(std::string_view text, std::size_t& length) {
    // The kept key schedule with the IV set back.
    if (EVP_EncryptInit_ex(_context.get(), nullptr, nullptr, nullptr, _key.data()) != 1)
        return false;
    auto* bytes = reinterpret_cast<unsigned char*>(_bytes.data());
    int written = 0;
    if (EVP_EncryptUpdate(_context.get(), bytes, &written,
                          reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size())) != 1)
        return false;
    int last = 0;
    if (EVP_EncryptFinal_ex(_context.get(), bytes + written, &last) != 1) return false;
    length = static_cast<std::size_t>(written) + static_cast<std::size_t>(last);
    return true;
}

void MgRecordCipher::EncodeBase64(std::string_view bytes, std::string& out) {
    out.resize(base64Length(bytes.size()));
    encodeInto(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), bytes.size(),
               out.data());
}
