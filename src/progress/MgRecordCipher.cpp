#include "progress/MgRecordCipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>

namespace {

constexpr std::size_t blockSize = 16;

// A text with its padding: one to sixteen bytes more, to a whole number of blocks.
std::size_t paddedSize(std::size_t n) {
    return (n / blockSize + 1) * blockSize;
}

std::size_t base64Length(std::size_t n) {
    return (n + 2) / 3 * 4;
}

}  // namespace

void MgRecordCipher::ContextDeleter::operator()(evp_cipher_ctx_st* context) const {
    EVP_CIPHER_CTX_free(context);
}

MgRecordCipher::MgRecordCipher(std::string_view key) {
    // The key string's bytes, cut or zero-filled to 16, are both the key and the IV.
    std::copy_n(key.begin(), std::min(key.size(), _key.size()), _key.begin());
    _context.reset(EVP_CIPHER_CTX_new());
    _ready = _context != nullptr && EVP_EncryptInit_ex(_context.get(), EVP_aes_128_cbc(), nullptr,
                                                       _key.data(), _key.data()) == 1;
}

MgRecordCipher::~MgRecordCipher() = default;

bool MgRecordCipher::Encrypt(std::string_view text, std::string& out) {
    out.clear();
    if (!_ready ||
        text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - blockSize)
        return false;
    Reserve(text.size());
    // Every record starts the chain afresh: the kept key schedule with the IV set back.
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
    EncodeBase64(std::string_view(_bytes.data(), static_cast<std::size_t>(written + last)), out);
    return true;
}

void MgRecordCipher::Reserve(std::size_t length) {
    const std::size_t bytes = paddedSize(length);
    if (_bytes.size() < bytes) _bytes.resize(bytes);
}

std::size_t MgRecordCipher::EncryptedLength(std::size_t length) {
    return base64Length(paddedSize(length));
}

void MgRecordCipher::EncodeBase64(std::string_view bytes, std::string& out) {
    out.resize(base64Length(bytes.size()));
    // The library counts in int, so a long text goes in pieces of a multiple of three bytes;
    // the zero it writes after each piece is the next piece's first character, or the string's
    // own terminator after the last.
    constexpr std::size_t piece = std::size_t{3} << 28;
    auto* text = reinterpret_cast<unsigned char*>(out.data());
    for (std::size_t i = 0; i < bytes.size(); i += piece) {
        const std::size_t n = std::min(piece, bytes.size() - i);
        EVP_EncodeBlock(text, reinterpret_cast<const unsigned char*>(bytes.data()) + i,
                        static_cast<int>(n));
        text += base64Length(n);
    }
}
