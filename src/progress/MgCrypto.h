#pragma once

#include <optional>
#include <string>
#include <string_view>

// The cipher of the saved records: AES-128-CBC with PKCS#7 padding, written as standard Base64
// (with padding, no line breaks). The key string's UTF-8 bytes, cut or zero-filled to 16, are
// both the key and the IV.
class MgCrypto {
public:
    // Nothing only if the cipher itself fails, which leaves the caller's record as it was.
    static std::optional<std::string> Encrypt(std::string_view textToEncrypt, std::string_view key);
    // Nothing for text that is not canonical Base64, a ciphertext whose length is not a
    // positive multiple of 16, bad padding or a plaintext that is not UTF-8.
    static std::optional<std::string> Decrypt(std::string_view textToDecrypt, std::string_view key);

    static std::string EncodeBase64(std::string_view bytes);
    static std::optional<std::string> DecodeBase64(std::string_view text);
    static bool IsUtf8(std::string_view bytes);
};
