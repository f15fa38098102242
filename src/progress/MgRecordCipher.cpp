#include "progress/MgRecordCipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr std::size_t blockSize = 16;
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

void MgRecordCipher::ContextDeleter::operator()(evp_cipher_ctx_st* context) const {
    EVP_CIPHER_CTX_free(context);
}

MgRecordCipher::MgRecordCipher(std::string_view key) : _context(EVP_CIPHER_CTX_new()) {
    // The key string's bytes, cut or zero-filled to 16, are both the key and the IV.
    std::copy_n(key.begin(), std::min(key.size(), _key.size()), _key.begin());
    _ready = _context != nullptr && EVP_EncryptInit_ex(_context.get(), EVP_aes_128_cbc(), nullptr,
                                                       _key.data(), _key.data()) == 1;
}

MgRecordCipher::~MgRecordCipher() = default;

bool MgRecordCipher::Encrypt(std::string_view text, std::string& out) {
    out.clear();
    if (!_ready ||
        text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - blockSize)
        return false;
    // The kept key schedule with the IV set back: every record starts the chain afresh.
    if (EVP_EncryptInit_ex(_context.get(), nullptr, nullptr, nullptr, _key.data()) != 1)
        return false;
    _bytes.resize(text.size() + blockSize);
    auto* bytes = reinterpret_cast<unsigned char*>(_bytes.data());
    int written = 0;
    if (EVP_EncryptUpdate(_context.get(), bytes, &written,
                          reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size())) != 1)
        return false;
    int last = 0;
    if (EVP_EncryptFinal_ex(_context.get(), bytes + written, &last) != 1) return false;
    const auto length = static_cast<std::size_t>(written) + static_cast<std::size_t>(last);
    EncodeBase64(std::string_view(_bytes.data(), length), out);
    return true;
}

void MgRecordCipher::EncodeBase64(std::string_view bytes, std::string& out) {
    const std::size_t n = bytes.size();
    out.resize((n + 2) / 3 * 4);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    char* text = out.data();
    std::size_t i = 0;
    // Whole groups of three bytes, four characters each.
    for (; i + 3 <= n; i += 3, text += 4) {
        const std::uint32_t group =
            std::uint32_t{in[i]} << 16 | std::uint32_t{in[i + 1]} << 8 | std::uint32_t{in[i + 2]};
        text[0] = alphabet[group >> 18];
        text[1] = alphabet[(group >> 12) & 63];
        text[2] = alphabet[(group >> 6) & 63];
        text[3] = alphabet[group & 63];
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
