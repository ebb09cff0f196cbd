#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text/TextUnits.h"
#include "shell/ciphers/DecryptConfig.h"
#include "shell/ciphers/RC4.h"
#include "shell/services/StringUtils.h"

using shell::DecryptConfig;
using shell::RC4;
using shell::StringUtils;

TEST(StringUtils, FormatStringFillsPlaceholdersPassByPass) {
    struct Case {
        std::string tmpl;
        std::vector<std::string> values;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a{0}b{0}", {"5"}, "a5b5"},
        {"{1}{0}", {"x{1}", "y"}, "yxy"},  // a value holding a later placeholder is filled too
        {"{0} and {2}", {"a"}, "a and {2}"},
        {"no values {0}", {}, "no values {0}"},
        {"{10}{1}", {"a", "b"}, "{10}b"},
        {"Phiên bản {0}", {"2.0"}, "Phiên bản 2.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtils::formatString(c.tmpl, c.values), c.expected) << c.tmpl;
}

TEST(StringUtils, ByteStringsRoundTripAnyText) {
    EXPECT_EQ(StringUtils::encodeToByteString("abc"), "97,98,99");
    EXPECT_EQ(StringUtils::encodeToByteString("ạ"), "225,186,161");
    EXPECT_EQ(StringUtils::encodeToByteString(""), "");
    EXPECT_EQ(StringUtils::decodeByteToString(""), "");
    for (const std::string text : {"Tiến lên miền Nam", "a&b=c", "😀 x", "Đ"}) {
        EXPECT_EQ(StringUtils::decodeByteToString(StringUtils::encodeToByteString(text)), text);
    }
    // Each piece keeps its low eight bits; bytes that are not UTF-8 become U+FFFD.
    EXPECT_EQ(StringUtils::decodeByteToString("353,98"), "ab");
    EXPECT_EQ(StringUtils::decodeByteToString("255"), "\xEF\xBF\xBD");
    EXPECT_EQ(StringUtils::getByteStringFromByteArray(std::string("\x01\xFF", 2)), "1,255,");
}

TEST(StringUtils, CheckUnicodeCountsUnitsAbove191) {
    EXPECT_FALSE(StringUtils::checkUnicode("abc"));
    EXPECT_FALSE(StringUtils::checkUnicode("x\u00BF"));  // 191
    EXPECT_TRUE(StringUtils::checkUnicode("x\u00C0"));   // 192
    EXPECT_TRUE(StringUtils::checkUnicode("mật khẩu"));
}

TEST(StringUtils, EscapeAndUnescapeFollowEcmaScript) {
    EXPECT_EQ(StringUtils::escape("a b@*_+-./&=é"), "a%20b@*_+-./%26%3D%E9");
    EXPECT_EQ(StringUtils::escape("ạ"), "%u1EA1");
    EXPECT_EQ(StringUtils::escape("😀"), "%uD83D%uDE00");
    EXPECT_EQ(StringUtils::unescape("%u1EA1%41"), "ạA");
    EXPECT_EQ(StringUtils::unescape("%uD83D%uDE00"), "😀");
    EXPECT_EQ(StringUtils::unescape("100% %zz %u12"), "100% %zz %u12");  // not a sequence: kept
}

// Vectors computed independently from the algorithm (255-entry state, indices modulo 255).
TEST(RC4Variant, MatchesKnownVectors) {
    struct Case {
        std::string plain, key, cipher;
    };
    const std::vector<Case> cases = {
        {"abc", "k736", "7c145e"},        {"Hello, World!", "k736", "551351d0c60868105b2a16fa51"},
        {"12345", "Key", "1a1dc01273"},   {"{\"a\":1}", "k736", "66545c9e931535"},
        {"\u00FF\u00E9", "k736", "e29f"},  // codes up to 255: two digits each
        {"ạ", "k736", "u1ebc"},            // above 255: "u" and four digits
    };
    RC4 rc4;
    for (const auto& c : cases) {
        EXPECT_EQ(rc4.encrypt(c.plain, c.key), c.cipher) << c.plain;
        EXPECT_EQ(rc4.decrypt(c.cipher, c.key), c.plain) << c.plain;
    }
}

TEST(RC4Variant, DecipheringAcceptsPrefixCaseAndRoundTrips) {
    RC4 rc4;
    EXPECT_EQ(rc4.decrypt("0x7c145e", "k736"), "abc");
    EXPECT_EQ(rc4.decrypt("7C145E", "k736"), "abc");
    EXPECT_EQ(rc4.encrypt("", "k736"), "");
    EXPECT_EQ(rc4.decrypt("", "k736"), "");
    EXPECT_EQ(rc4.encrypt("abc", "k736"), rc4.encrypt("abc", "k736")) << "no state carries over";
    std::string latin1;
    for (int c = 1; c < 256; ++c)
        latin1 += runtime::utf16::fromUnits(std::u16string(1, static_cast<char16_t>(c)));
    const std::string cipher = rc4.encrypt(latin1, "k736");
    EXPECT_EQ(cipher.size(), 2u * 255);
    EXPECT_EQ(cipher.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(rc4.decrypt(cipher, "k736"), latin1);
    for (const std::string text : {"Bang hội Rồng Vàng", "email.đẹp@vn", "😀"}) {
        EXPECT_EQ(rc4.decrypt(rc4.encrypt(text, "k736"), "k736"), text);
    }
    EXPECT_THROW(rc4.encrypt("abc", ""), std::invalid_argument);
}

TEST(RC4Variant, DecryptConfigUnescapesAfterDeciphering) {
    RC4 rc4;
    EXPECT_EQ(DecryptConfig::decryptData(rc4.encrypt("%u1EA1%41", "k736"), "k736"), "ạA");
    const std::string config = R"({"config":{"name":"Tiến lên"}})";
    EXPECT_EQ(DecryptConfig::decryptData(DecryptConfig::encryptData(config, "k736"), "k736"),
              config);
}
