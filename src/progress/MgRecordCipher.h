#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

// The records' cipher for one key, kept for many records: the library's cipher context is set
// up once and the buffers are reused, so encrypting a record after the first allocates nothing.
// The text it writes is exactly MgCrypto::Encrypt's.
class MgRecordCipher {
public:
    explicit MgRecordCipher(std::string_view key);
    ~MgRecordCipher();
    MgRecordCipher(const MgRecordCipher&) = delete;
    MgRecordCipher& operator=(const MgRecordCipher&) = delete;

    // Writes the Base64 text of the encrypted text into `out` (replacing what it held); false,
    // with `out` empty, only if the cipher itself fails.
    bool Encrypt(std::string_view text, std::string& out);

    // Grows the kept buffers for texts of up to `length` bytes at once, so that no later record
    // up to that length allocates.
    void Reserve(std::size_t length);
    // The length of the Base64 text of a text of `length` bytes.
    static std::size_t EncryptedLength(std::size_t length);

    // Standard Base64 with padding, written into `out` (replacing what it held).
    static void EncodeBase64(std::string_view bytes, std::string& out);

private:
    struct ContextDeleter {
        void operator()(evp_cipher_ctx_st* context) const;
    };

    std::array<unsigned char, 16> _key{};
    std::unique_ptr<evp_cipher_ctx_st, ContextDeleter> _context;
    bool _ready = false;
    std::string _bytes;
};
