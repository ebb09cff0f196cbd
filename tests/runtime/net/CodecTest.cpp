/*
 * Checks the digest, Base64, hex and RC4 helpers against published test vectors, round trips and
 * malformed input. The decoders answer bad text with an empty optional, while RC4 throws on an
 * empty key. The hex helpers also serve the cipher tests, turning table entries into keys and
 * results into comparable text. The last test looks at OpenSSL's global state, to see that using
 * RC4 does not change it for the rest of the program.
 */
#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <stdexcept>
#include <string>

#include "runtime/net/Codec.h"

namespace codec = runtime::codec;

namespace {

// Throws on a typing mistake in a table, so the test fails there and does not go on with a wrong
// key.
std::string unhex(std::string_view text) {
    auto bytes = codec::hexDecode(text);
    if (!bytes) throw std::invalid_argument("bad hex in a test table");
    return *bytes;
}

}  // namespace

TEST(Md5, Rfc1321Suite) {
    // The longer inputs matter for padding. The 62-character one leaves no room in its 64-byte
    // block for the end mark and length, and the 80-digit one fills more than one block.
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [input, digest] : cases)
        EXPECT_EQ(codec::md5Hex(input), digest) << input;
}

TEST(Base64, Rfc4648Vectors) {
    // Lengths 0 to 6 cover each remainder of three: one byte left over gives "==", two give "=",
    // none gives no padding.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(codec::base64Encode(plain), encoded);
        EXPECT_EQ(codec::base64Decode(encoded), plain) << encoded;
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    // 256 bytes become 344 characters, long enough for an encoder that wraps its lines to insert a
    // break.
    const auto text = codec::base64Encode(all);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << "one line, no breaks";
    EXPECT_EQ(codec::base64Decode(text), all);
}

TEST(Base64, RejectsMalformedText) {
    // Each text has to be refused as a whole, without returning the part that could be decoded.
    // The entries with a blank or a line break are eight characters long, so their length alone
    // does not give them away.
    const char* bad[] = {
        "Zg",         // no padding
        "Zg=",        // short padding
        "Zm9vY",      // length not a multiple of four
        "Zg==Zg==",   // padding inside the text
        "Z===",       // three padding characters
        "====",       //
        "Zm9v!mFy",   // not in the alphabet
        "Zm9-YmFy",   // URL-safe alphabet is not the standard one
        "Zm9 YmFy",   // blank inside
        " Zm9vYmF",   // leading blank
        "Zm9vYmF\n",  // line break
    };
    for (const char* text : bad)
        EXPECT_EQ(codec::base64Decode(text), std::nullopt) << text;
}

TEST(Hex, RoundTripAndCase) {
    // The length is passed because the data begins with a zero byte, where a plain C string would
    // end. Encoding gives lower case; decoding, below, takes both.
    EXPECT_EQ(codec::hexEncode(std::string("\x00\x01\xab\xff", 4)), "0001abff");
    EXPECT_EQ(codec::hexEncode(""), "");
    EXPECT_EQ(codec::hexDecode("0001ABff"), std::string("\x00\x01\xab\xff", 4));
    EXPECT_EQ(codec::hexDecode(""), "");
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    EXPECT_EQ(codec::hexDecode(codec::hexEncode(all)), all);
}

TEST(Hex, RejectsMalformedText) {
    // "abc" and "12 4" differ in kind: one has an odd length, the other an even one with a blank
    // inside. "0x12" and "-1" are forms that number parsers such as strtol accept.
    for (const char* text : {"abc", "0g", "zz", "12 4", "0x12", "ab:c", "-1"})
        EXPECT_EQ(codec::hexDecode(text), std::nullopt) << text;
}

// RFC 6229: keystream bytes (the cipher of zero bytes) at given offsets, for keys of several
// lengths.
TEST(Rc4, Rfc6229Keystreams) {
    struct Case {
        const char* key;
        size_t offset;
        const char* stream;
    };
    const Case cases[] = {
        {"0102030405", 0, "b2396305f03dc027ccc3524a0a1118a8"},
        {"0102030405", 16, "6982944f18fc82d589c403a47a0d0919"},
        {"0102030405", 240, "28cb1132c96ce286421dcaadb8b69eae"},
        {"0102030405", 4096, "ff25b58995996707e51fbdf08b34d875"},
        {"01020304050607", 0, "293f02d47f37c9b633f2af5285feb46b"},
        {"0102030405060708", 0, "97ab8a1bf0afb96132f2f67258da15a8"},
        {"0102030405060708090a", 0, "ede3b04643e586cc907dc21851709902"},
        {"0102030405060708090a0b0c0d0e0f10", 0, "9ac7cc9a609d1ef7b2932899cde41b97"},
        {"0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20", 0,
         "eaa6bd25880bf93d3f5d1e4ca2611d91"},
        {"833222772a", 0, "80ad97bdc973df8a2e879e92a497efda"},
    };
    for (const auto& c : cases) {
        // RC4 XORs the data with its keystream, so zero bytes come out as the keystream itself. To
        // see 16 bytes at offset 4096, 4112 zeros are encrypted and the first 4096 results cut
        // off.
        const std::string zeros(c.offset + 16, '\0');
        EXPECT_EQ(codec::hexEncode(codec::rc4(unhex(c.key), zeros).substr(c.offset)), c.stream)
            << "key " << c.key << " offset " << c.offset;
    }
}

TEST(Rc4, EveryCallStartsAFreshKeystream) {
    const std::string key = "0123456789abc";  // 13 bytes, the payload key's length
    const std::string zeros(32, '\0');
    const auto whole = codec::rc4(key, zeros);
    EXPECT_EQ(codec::rc4(key, zeros.substr(0, 16)), whole.substr(0, 16));
    EXPECT_EQ(codec::rc4(key, zeros.substr(0, 16)), whole.substr(0, 16))
        << "a second call must not go on from the first one's keystream";
    // Encrypted alone, the second half meets the beginning of the keystream, so it cannot match
    // the second half of the whole.
    EXPECT_NE(codec::rc4(key, zeros.substr(16)), whole.substr(16));
}

TEST(Rc4, RoundTripsVietnameseText) {
    const std::string key = "0123456789abc";
    const std::string text =
        R"({"c":"chat","p":{"msg":"Tiến lên miền Nam – Sâm lốc, Mậu binh, Xì tố, Chắn, Ù 9 lá"}})";
    const auto sealed = codec::rc4(key, text);
    // Bytes are counted, not letters: the accented characters take several bytes each in UTF-8.
    EXPECT_EQ(sealed.size(), text.size()) << "a stream cipher keeps the byte count";
    EXPECT_NE(sealed, text);
    // Encrypting and decrypting are the same XOR, so a second call with the same key restores the
    // text.
    EXPECT_EQ(codec::rc4(key, sealed), text);
    // A key that differs in its last character gives other text but no error: the cipher cannot
    // tell that a key is wrong.
    EXPECT_NE(codec::rc4("0123456789abd", sealed), text);
    // The payload form: Base64 of the cipher bytes, and back.
    EXPECT_EQ(codec::rc4(key, *codec::base64Decode(codec::base64Encode(sealed))), text);
    // Empty data is fine and gives an empty result; only an empty key is an error.
    EXPECT_EQ(codec::rc4(key, ""), "");
}

TEST(Rc4, EmptyKeyIsAnError) {
    EXPECT_THROW(codec::rc4("", "data"), std::runtime_error);
}

TEST(Rc4, LegacyProviderStaysOutOfTheDefaultContext) {
    // Run first, so that whatever rc4() has to load is loaded before the default context is
    // examined.
    codec::rc4("key", "data");
    // OpenSSL 3 keeps RC4 in its legacy provider. A null context means the default one, where the
    // fetch fails unless that provider has been loaded there.
    EVP_CIPHER* fromDefault = EVP_CIPHER_fetch(nullptr, "RC4", nullptr);
    EXPECT_EQ(fromDefault, nullptr);
    // Does nothing for the expected null and releases the cipher if the check above has failed.
    EVP_CIPHER_free(fromDefault);
    // The failed fetch leaves an entry in this thread's OpenSSL error queue, which later code
    // could take for its own.
    ERR_clear_error();
}
