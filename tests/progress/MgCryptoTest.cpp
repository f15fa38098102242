/*
 * Pins down the text form of an encrypted record: AES-128 in CBC mode with the key also serving as
 * the starting vector, written as Base64 without line breaks. Encrypt and Decrypt are checked
 * against a fixed text, against each other and against the openssl program. MgRecordCipher, which
 * is kept for many records, must write the same text as a single MgCrypto::Encrypt call. Decrypt
 * has to give no value when any stage fails, from the Base64 through the block size and padding to
 * the UTF-8 check.
 */
#include "progress/MgCrypto.h"

#include "progress/MgRecordCipher.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

constexpr const char* optionText = R"({"sfx":true,"voice":true,"speed":1})";
// The 35 bytes of optionText are padded to 48, three blocks of 16, and 48 bytes make exactly 64
// Base64 characters, so there is no '=' at the end.
constexpr const char* optionCipher =
    "wHfINL4wGzYW86aJCKMfeGnF/+0AEzreNoVQKCVOb8Bf/lDdihsrHM0YfAZTc1sl";

TEST(MgCrypto, TheDefaultOptionsEncryptToTheKnownText) {
    EXPECT_EQ(MgCrypto::Encrypt(optionText, "plumtavek"), optionCipher);
    EXPECT_EQ(MgCrypto::Decrypt(optionCipher, "plumtavek"), optionText);
}

TEST(MgCrypto, DecryptReturnsWhatEncryptWasGiven) {
    // Padding is added even when nothing needs filling: the empty text becomes one whole block,
    // and the sixteen-byte text becomes two.
    const std::string texts[] = {
        "",
        "a",
        "exactly sixteen!",
        R"({"level":1,"note":"고스톱 광박 피박"})",
        std::string(1000, 'x') + "끝",
    };
    for (const std::string& text : texts) {
        const auto cipher = MgCrypto::Encrypt(text, "plumtavek");
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(cipher->size() % 4, 0u);
        EXPECT_EQ(cipher->find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(MgCrypto::Decrypt(*cipher, "plumtavek"), text);
        // Compares with the text instead of expecting no value: a wrong key can by chance leave
        // valid padding, and then Decrypt may return other text.
        EXPECT_NE(MgCrypto::Decrypt(*cipher, "plumtaveK"), text);
    }
}

TEST(MgCrypto, AKeptCipherWritesEveryRecordAsAFreshOneWould) {
    // Each record starts its own chain: nothing of the last record carries into the next,
    // whatever the length (every filling from one byte to a whole block).
    std::vector<std::string> records = {optionText, R"({"level":3,"credits":-5})", "",
                                        optionText, std::string(100, 'z'),         "한글 기록"};
    // substr stops at the end of the 35-byte text, so larger n repeat the whole of it. The lengths
    // below that cover each padding: 15 bytes take one byte more, 16 take sixteen.
    for (std::size_t n = 0; n <= 48; ++n)
        records.push_back(std::string(optionText).substr(0, n));
    MgRecordCipher cipher("plumtavek");
    // One string receives all the results, so Encrypt has to replace what it holds and not append
    // to it.
    std::string text;
    for (const std::string& record : records) {
        ASSERT_TRUE(cipher.Encrypt(record, text));
        EXPECT_EQ(text, MgCrypto::Encrypt(record, "plumtavek")) << record.size();
        EXPECT_EQ(MgCrypto::Decrypt(text, "plumtavek"), record) << record.size();
    }
    ASSERT_TRUE(cipher.Encrypt(optionText, text));
    EXPECT_EQ(text, optionCipher);
}

TEST(MgCrypto, OnlyTheFirstSixteenKeyBytesCount) {
    const auto a = MgCrypto::Encrypt(optionText, "0123456789abcdefXYZ");
    const auto b = MgCrypto::Encrypt(optionText, "0123456789abcdef");
    // Differs from the key above only in its sixteenth byte, the last one that counts.
    const auto c = MgCrypto::Encrypt(optionText, "0123456789abcdeF");
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(MgCrypto::Decrypt(*a, "0123456789abcdef-anything"), optionText);
    // A short key is zero-filled, so a key with explicit trailing zero bytes is the same key.
    EXPECT_EQ(MgCrypto::Encrypt(optionText, std::string("plumtavek\0\0", 11)), optionCipher);
}

TEST(MgCrypto, DecryptFailsOnEverythingThatIsNotARecordCipher) {
    const std::string cipher = optionCipher;
    // 16 bytes of Base64 that decrypt with bad padding under this key.
    const std::string badPadding = *MgCrypto::Encrypt("0123456789abcdef", "other key");
    // A valid cipher of bytes that are not UTF-8.
    const std::string notUtf8 = *MgCrypto::Encrypt("\xff\xfe", "plumtavek");
    // These decrypt with valid padding, so only the UTF-8 check can refuse them: '/' spelled in
    // two bytes, the surrogate U+D800, and a three-byte character without its last byte.
    const std::string overlong = *MgCrypto::Encrypt("\xc0\xaf", "plumtavek");
    const std::string surrogate = *MgCrypto::Encrypt("\xed\xa0\x80", "plumtavek");
    const std::string cut = *MgCrypto::Encrypt("\xea\xb3", "plumtavek");
    const std::string cases[] = {
        "",                                   // no bytes at all
        "!!!!",                               // not the alphabet
        cipher.substr(0, cipher.size() - 1),  // not a multiple of 4
        cipher.substr(0, 20),                 // 15 bytes: not a whole block
        cipher.substr(0, 24) + "====",        // padding in the middle of the text
        cipher + "\n",                        // line breaks are not ours
        cipher.substr(0, 30) + " " + cipher.substr(31),
        "AA==",  // one byte
        "AB==",  // bits under the padding
        badPadding,
        notUtf8,
        overlong,
        surrogate,
        cut,
        std::string("wHfI\0L4w", 8),
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(MgCrypto::Decrypt(text, "plumtavek").has_value()) << '"' << text << '"';
    // The same text opens with its own key, so it was the wrong key that made it fail above and
    // not a damaged text.
    EXPECT_TRUE(MgCrypto::Decrypt(badPadding, "other key").has_value());
}

TEST(MgCrypto, Base64AndUtf8FollowTheirStandards) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe", "//4="},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(MgCrypto::EncodeBase64(bytes), text);
        EXPECT_EQ(MgCrypto::DecodeBase64(text), bytes);
    }
    // Every length up to a hundred bytes, every filling, against a plain six bits at a time.
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    // The cast keeps the low byte, giving 7, 158, then 309 - 256 = 53. As 151 is odd, the hundred
    // bytes are all different.
    for (int i = 0; i < 100; ++i)
        bytes += static_cast<char>(i * 151 + 7);
    for (std::size_t n = 0; n <= bytes.size(); ++n) {
        std::string plain;
        std::uint32_t bits = 0;
        int count = 0;
        for (std::size_t i = 0; i < n; ++i) {
            bits = bits << 8 | static_cast<unsigned char>(bytes[i]);
            // Up to 4 bits are left from earlier bytes, so one more byte gives one or two digits.
            // For "fo", 'f' gives a digit and leaves 2 bits; 'o' makes that 10, giving a digit and
            // leaving 4.
            for (count += 8; count >= 6; count -= 6)
                plain += alphabet[(bits >> (count - 6)) & 63];
        }
        // The leftover bits are moved to the top of a last digit with zeros below: the 4 bits left
        // from "fo" shift by 2 and give the '8' of "Zm8=".
        if (count > 0) plain += alphabet[(bits << (6 - count)) & 63];
        while (plain.size() % 4 != 0)
            plain += '=';
        EXPECT_EQ(MgCrypto::EncodeBase64(bytes.substr(0, n)), plain) << n;
    }
    // The lowest characters of two, three and four bytes (U+0080, U+0800, U+10000) and the highest
    // of all, U+10FFFF.
    EXPECT_TRUE(MgCrypto::IsUtf8("a\xc2\x80\xe0\xa0\x80\xf0\x90\x80\x80\xf4\x8f\xbf\xbf"));
    // In order: a continuation byte alone, two overlong forms, a value past U+10FFFF, a five-byte
    // form, a surrogate and a character cut short.
    for (const char* bad : {"\x80", "\xc1\xbf", "\xe0\x9f\xbf", "\xf4\x90\x80\x80",
                            "\xf8\x88\x80\x80\x80", "\xed\xbf\xbf", "\xe2\x82"})
        EXPECT_FALSE(MgCrypto::IsUtf8(bad)) << bad;
}

// Writes the key as openssl wants it, 32 hex digits for 16 bytes, cut or zero-filled like the keys
// of MgCrypto. Each snprintf also writes a closing zero that the next one overwrites; the last
// needs the 33rd place.
std::string hex(std::string_view key) {
    std::array<char, 33> out{};
    for (std::size_t i = 0; i < 16; ++i)
        std::snprintf(&out[2 * i], 3, "%02x",
                      i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return std::string(out.data(), 32);
}

// Passes input through "openssl enc" by way of two files in a new temporary folder. Check ok
// before using the result, because a failed run can also return an empty string.
std::string runOpenssl(const std::string& arguments, const std::string& input, bool* ok) {
    std::string dir = (std::filesystem::temp_directory_path() / "mgcrypto-XXXXXX").string();
    *ok = ::mkdtemp(dir.data()) != nullptr;
    if (!*ok) return {};
    const std::filesystem::path in = std::filesystem::path(dir) / "in";
    const std::filesystem::path out = std::filesystem::path(dir) / "out";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before openssl reads it.
    std::ofstream(in, std::ios::binary) << input;
    const std::string command = "openssl enc " + arguments + " -in '" + in.string() + "' -out '" +
                                out.string() + "' 2>/dev/null";
    *ok = std::system(command.c_str()) == 0;
    std::stringstream result;
    result << std::ifstream(out, std::ios::binary).rdbuf();
    std::filesystem::remove_all(dir);
    return result.str();
}

TEST(MgCrypto, AgreesWithTheOpensslCommandLine) {
    if (std::system("openssl version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "the openssl program is not installed";
    const std::string key = "plumtavek";
    // -K and -iv take raw hex, so openssl derives nothing from a password and adds no salt. -A
    // keeps the Base64 on one line, as MgCrypto writes it.
    const std::string parameters =
        "-aes-128-cbc -K " + hex(key) + " -iv " + hex(key) + " -base64 -A";
    const std::string texts[] = {optionText, R"({"level":7,"credits":123456789})", "패 피 광"};
    for (const std::string& text : texts) {
        bool ok = false;
        const std::string theirs = runOpenssl("-e " + parameters, text, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(MgCrypto::Encrypt(text, key), theirs);
        const std::string back = runOpenssl("-d " + parameters, *MgCrypto::Encrypt(text, key), &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(back, text);
    }
}

}  // namespace
