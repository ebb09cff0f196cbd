/*
 * Checks the conversion between JSON and text, and the RC4 path a payload takes. The JSON cases
 * call static functions directly, while the cipher cases run on the fixture, whose constructor
 * stores the payload key in the settings before the client is created. The path test flips one
 * flag between frames and compares the results of both routes.
 */
#include <gtest/gtest.h>

#include "SorvFixture.h"
#include "sorv/SorvJson.h"
#include "sorv/utils/RC4.h"

namespace {

using nlohmann::json;
using namespace sorv;

TEST(SorvJson, IsSafeForEmptyAndNull) {
    EXPECT_EQ(SorvJson::stringify(nullptr), "");
    EXPECT_EQ(SorvJson::stringify(json::object()), "{}");
    EXPECT_EQ(SorvJson::stringify(json{{"cmd", 2}}), "{\"cmd\":2}");
    EXPECT_EQ(SorvJson::parse(""), json::object());
    EXPECT_EQ(SorvJson::parse("{\"a\":[1,\"x\"]}"), (json{{"a", {1, "x"}}}));
    EXPECT_THROW(SorvJson::parse("{not json"), json::parse_error);
    // For depth 2 this gives [["[{\""]]: a text with brackets and an escaped quote, inside two
    // arrays. A depth check that ignored quotes or escapes would miscount it, so 512 passing and
    // 513 failing pins the limit on real nesting.
    const auto nested = [](size_t depth) {
        return std::string(depth, '[') + "\"[{\\\"\"" + std::string(depth, ']');
    };
    EXPECT_EQ(SorvJson::parse(nested(512)).size(), 1u);  // brackets inside a text do not count
    EXPECT_THROW(SorvJson::parse(nested(513)), json::parse_error);
    // These bytes are not valid UTF-8, on which nlohmann's dump() throws by default; stringify has
    // to get past them.
    EXPECT_NO_THROW(SorvJson::stringify(json{{"bad", std::string("\xff\xfe")}}));
}

class RC4Test : public sorvtest::SorvFixture {};

TEST_F(RC4Test, EnciphersUtf8AndRestartsTheKeystreamForEveryMessage) {
    const std::string text = R"({"msg":"Tiến lên miền Nam"})";
    const std::string once = RC4::encrypt(text);
    EXPECT_EQ(once, RC4::encrypt(text));
    EXPECT_EQ(RC4::decrypt(once), text);
    EXPECT_EQ(RC4::encrypt("{}").size(), 4u);  // 2 bytes in Base64
    EXPECT_THROW(RC4::decrypt("not base64!"), std::runtime_error);
}

// The platform's cipher is used only while it says it is in use (a phone).
struct CountingCipher {
    bool mobile = false;
    int calls = 0;
    std::string lastKey;
    // The lambdas capture this, so a copy of the struct would go on counting in the object it was
    // copied from.
    NativeCipher cipher{[this] { return mobile; },
                        [this](std::string_view text, std::string_view key) {
                            ++calls;
                            lastKey = key;
                            // The key is recorded, not used: enciphering with the shared code
                            // keeps both routes' payloads comparable.
                            return RC4::encrypt(text);
                        },
                        [this](std::string_view text, std::string_view key) {
                            ++calls;
                            lastKey = key;
                            return RC4::decrypt(text);
                        }};
};

TEST_F(RC4Test, PathIsChosenByThePlatformForEveryFrame) {
    CountingCipher native;
    SorvClient::nativeCipher = &native.cipher;
    const std::string payload = RC4::encipherPayload("{\"a\":1}");
    EXPECT_EQ(native.calls, 0);
    native.mobile = true;
    EXPECT_EQ(RC4::encipherPayload("{\"a\":1}"), payload);
    EXPECT_EQ(RC4::decipherPayload(payload), "{\"a\":1}");
    EXPECT_EQ(native.calls, 2);
    EXPECT_EQ(native.lastKey, sorvtest::kKey);
}

}  // namespace
