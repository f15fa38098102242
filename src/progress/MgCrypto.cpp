/*
 * Turns record text into encrypted Base64 and back, with failure handed to the caller as an empty
 * optional. Encrypting, and writing Base64, is passed on to MgRecordCipher; reading back is done
 * here through OpenSSL. Decrypt runs its text through DecodeBase64, a length check, runCipher and
 * IsUtf8 in that order, and the first step to refuse ends it. No state is kept between calls.
 */
#include "progress/MgCrypto.h"

#include "progress/MgRecordCipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

constexpr std::size_t blockSize = 16;
using KeyBytes = std::array<unsigned char, blockSize>;

// The array starts as zeros, so a 5-byte key is followed by 11 zero bytes, and a 20-byte key loses
// its last 4.
KeyBytes keyBytes(std::string_view key) {
    KeyBytes bytes{};
    std::copy_n(key.begin(), std::min(key.size(), bytes.size()), bytes.begin());
    return bytes;
}

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// One pass of the cipher over the input; nothing when OpenSSL refuses it (for decryption that
// is how bad padding shows).
std::optional<std::string> runCipher(std::string_view input, std::string_view key, bool encrypt) {
    // OpenSSL counts lengths in int. Keeping one block below the maximum lets the output size,
    // which can exceed the input's, fit as well.
    if (input.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - blockSize)
        return std::nullopt;
    const CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) return std::nullopt;
    const KeyBytes bytes = keyBytes(key);
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, bytes.data(), bytes.data(),
                          encrypt ? 1 : 0) != 1)
        return std::nullopt;

    // One spare block, because the cipher may write up to a block more than it was given; the true
    // length is set at the end.
    std::string output(input.size() + blockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // The final call writes behind what the update wrote, and when decrypting it also checks and
    // strips the padding.
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) return std::nullopt;
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return output;
}

// A character of the Base64 alphabet; the library itself skips spaces and reads '-' its own
// way, which a stored record must not get through.
bool isBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

}  // namespace

std::string MgCrypto::EncodeBase64(std::string_view bytes) {
    std::string text;
    MgRecordCipher::EncodeBase64(bytes, text);
    return text;
}

std::optional<std::string> MgCrypto::DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::string();
    std::size_t padding = 0;
    // The text holds at least four characters here, so looking at the last but one is in range.
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), isBase64Char))
        return std::nullopt;
    // Every 4 characters give 3 bytes, with '=' decoded as zero bits, so the padding's bytes have
    // to be cut off afterwards: "TQ==" gives 3 bytes, of which only "M" stays.
    std::string bytes(text.size() / 4 * 3, '\0');
    // In pieces of a whole number of groups that an int can count.
    constexpr std::size_t piece = std::size_t{4} << 28;
    for (std::size_t i = 0; i < text.size(); i += piece) {
        const std::size_t n = std::min(piece, text.size() - i);
        if (EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()) + i / 4 * 3,
                            reinterpret_cast<const unsigned char*>(text.data()) + i,
                            static_cast<int>(n)) < 0)
            return std::nullopt;
    }
    // The comparison below refuses "TR==", for example: it also decodes to "M", but "M" encodes as
    // "TQ==".
    bytes.resize(bytes.size() - padding);
    // One text per byte string: the bits under the padding must be zero, so a changed last
    // character never reads as the same record.
    if (EncodeBase64(bytes) != text) return std::nullopt;
    return bytes;
}

bool MgCrypto::IsUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        // lowest is the smallest code point that needs this length; C0 80 decodes to 0, below
        // 0x80, and is refused as overlong.
        std::uint32_t code = 0, lowest = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xe0) == 0xc0) {
            length = 2, code = lead & 0x1f, lowest = 0x80;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3, code = lead & 0x0f, lowest = 0x800;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4, code = lead & 0x07, lowest = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the input is refused before its missing bytes are read.
        if (bytes.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            // Each following byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
            code = (code << 6) | (next & 0x3f);
        }
        // No overlong forms, no surrogates, nothing beyond U+10FFFF.
        if (code < lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += length;
    }
    return true;
}

std::optional<std::string> MgCrypto::Encrypt(std::string_view textToEncrypt, std::string_view key) {
    std::string text;
    if (!MgRecordCipher(key).Encrypt(textToEncrypt, text)) return std::nullopt;
    return text;
}

std::optional<std::string> MgCrypto::Decrypt(std::string_view textToDecrypt, std::string_view key) {
    const auto cipher = DecodeBase64(textToDecrypt);
    // Padding always adds at least one byte, so even an empty text has a whole block of
    // ciphertext.
    if (!cipher || cipher->empty() || cipher->size() % blockSize != 0) return std::nullopt;
    auto plain = runCipher(*cipher, key, /*encrypt=*/false);
    if (!plain || !IsUtf8(*plain)) return std::nullopt;
    return plain;
}
