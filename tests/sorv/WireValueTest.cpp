/*
 * Pins down how loosely typed wire values turn into C++ ones, then how JSON text and enciphered
 * payloads behave. The conversion cases read one shared object by key and expect a default, not an
 * exception, for a missing key or a wrong type. The cipher cases need the fixture for its key and
 * its client, and swap the route through a static pointer on SorvClient.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SorvFixture.h"
#include "sorv/SorvJson.h"
#include "sorv/utils/RC4.h"
#include "sorv/utils/WireValue.h"

namespace {

using nlohmann::json;
using namespace sorv;

TEST(WireValue, ConversionsReadWrongTypesAsTheirDefaults) {
    const json o = {{"n", 12},
                    {"big", 9007199254740993LL},
                    {"f", -3.7},
                    {"t", "abc"},
                    {"e", ""},
                    {"z", 0},
                    {"b", true},
                    {"nul", nullptr},
                    {"a", json::array()},
                    {"o", json::object()},
                    {"w", 4294967298LL}};
    // NaN marks an absent number, which keeps it apart from a real 0; integer() has no such mark
    // and gives 0 for both. NaN equals nothing, itself included, hence the isnan checks.
    EXPECT_EQ(wire::number(o, "n"), 12);
    EXPECT_TRUE(std::isnan(wire::number(o, "missing")));
    EXPECT_TRUE(std::isnan(wire::number(o, "t")));  // a text is not a number
    EXPECT_TRUE(std::isnan(wire::number(json::array(), "n")));
    // The value is 2^53 + 1, which a double cannot hold, so a neighbour such as 2^53 comes back;
    // the tolerance of 2 allows for the rounding.
    EXPECT_NEAR(wire::number(o, "big"), 9007199254740992.0, 2);  // 64-bit, not cut to 32

    // Rounding down would give -4 instead.
    EXPECT_EQ(wire::integer(o, "f"), -3);  // cut toward zero
    EXPECT_EQ(wire::integer(o, "t"), 0);
    EXPECT_EQ(wire::integer(o, "missing"), 0);
    // 4294967298 is 2^32 + 2, so the low 32 bits leave 2.
    EXPECT_EQ(wire::integer(o, "w"), 2);  // wraps like a 32-bit register, never UB
    // Far outside any integer type, where a plain cast from double would be undefined behaviour;
    // the result is 0 instead.
    EXPECT_EQ(wire::integer(json{{"x", 1e300}}, "x"), 0);

    struct Case {
        const char* key;
        bool expected;
    } cases[] = {{"n", true},    {"z", false},       {"t", true}, {"e", false}, {"b", true},
                 {"nul", false}, {"missing", false}, {"a", true}, {"o", true}};
    for (const auto& c : cases)
        EXPECT_EQ(wire::boolean(o, c.key), c.expected) << c.key;

    EXPECT_EQ(wire::text(o, "t"), "abc");
    EXPECT_EQ(wire::text(o, "n"), "");
    EXPECT_EQ(wire::array(o, "t"), json::array());
    // With an array the second argument is an index; 5 is past the end of two elements and reads
    // like a missing key.
    EXPECT_TRUE(std::isnan(wire::number(json::array({1, 2}), 5)));
}

TEST(WireValue, NumbersWrittenToTheWireStayIntegers) {
    // nlohmann writes a double 12 as 12.0, so a whole number has to be turned into an integer
    // before it is dumped.
    EXPECT_EQ(wire::fromNumber(12).dump(), "12");
    EXPECT_EQ(wire::fromNumber(-1).dump(), "-1");
    EXPECT_EQ(wire::fromNumber(1.5).dump(), "1.5");
    EXPECT_TRUE(wire::fromNumber(wire::NaN).is_null());
}

TEST(SorvJson, IsSafeForEmptyAndNull) {
    // Null does not survive a round trip: it is written as the empty text, which parse reads back
    // as an empty object.
    EXPECT_EQ(SorvJson::stringify(nullptr), "");
    EXPECT_EQ(SorvJson::stringify(json::object()), "{}");
    EXPECT_EQ(SorvJson::stringify(json{{"cmd", 2}}), "{\"cmd\":2}");
    EXPECT_EQ(SorvJson::parse(""), json::object());
    EXPECT_EQ(SorvJson::parse("{\"a\":[1,\"x\"]}"), (json{{"a", {1, "x"}}}));
    EXPECT_THROW(SorvJson::parse("{not json"), json::parse_error);
    EXPECT_NO_THROW(SorvJson::stringify(json{{"bad", std::string("\xff\xfe")}}));
}

class RC4Test : public sorvtest::SorvFixture {};

TEST_F(RC4Test, EnciphersUtf8AndRestartsTheKeystreamForEveryMessage) {
    const std::string text = R"({"msg":"Tiến lên miền Nam"})";
    const std::string once = RC4::encrypt(text);
    // A keystream running on from the first message would give different bytes for the same text.
    EXPECT_EQ(once, RC4::encrypt(text));
    EXPECT_EQ(RC4::decrypt(once), text);
    EXPECT_EQ(RC4::encrypt("{}").size(), 4u);  // 2 bytes in Base64
    EXPECT_THROW(RC4::decrypt("not base64!"), std::runtime_error);
}

// The shell's native calls are used only when it says it is a mobile device.
struct CountingPreloader : IPreloader {
    bool mobile = false;
    // The interface's methods are const, so the records they keep have to be mutable.
    mutable int calls = 0;
    mutable std::string lastKey;
    bool isMobileDevice() const override { return mobile; }
    std::string encryptRC4(std::string_view text, std::string_view key) const override {
        ++calls;
        lastKey = key;
        // Uses the shared code and leaves the key aside, so that the payload matches the one from
        // the other route.
        return RC4::encrypt(text);
    }
    std::string decryptRC4(std::string_view text, std::string_view key) const override {
        ++calls;
        lastKey = key;
        return RC4::decrypt(text);
    }
};

TEST_F(RC4Test, PathIsChosenByThePreloaderForEveryFrame) {
    CountingPreloader native;
    SorvClient::preloader = &native;
    const std::string payload = RC4::encipherPayload("{\"a\":1}");
    // The call count shows which route ran, since the payloads are equal on both. It stays at 0
    // here, then rises by one for enciphering and one for deciphering once the flag is set.
    EXPECT_EQ(native.calls, 0);
    native.mobile = true;
    EXPECT_EQ(RC4::encipherPayload("{\"a\":1}"), payload);
    EXPECT_EQ(RC4::decipherPayload(payload), "{\"a\":1}");
    EXPECT_EQ(native.calls, 2);
    EXPECT_EQ(native.lastKey, sorvtest::kKey);
}

}  // namespace
