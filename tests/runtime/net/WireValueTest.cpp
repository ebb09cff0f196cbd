/*
 * Table-driven checks of the wire helpers that turn JSON from outside into C++ values and numbers
 * back into JSON or text. The readers fall into three families with different rules: the strict
 * ones give a default for a wrong type, the FromAny ones read texts as numbers, and the loose ones
 * also keep an absent key apart from a null. The tests share no state; each table row is one input
 * with the result expected from several helpers, so a changed rule shows up beside the ones it
 * must agree with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "runtime/net/WireValue.h"

using nlohmann::json;
using namespace runtime;

namespace {

TEST(WireValue, ConversionsReadWrongTypesAsTheirDefaults) {
    // One key for each kind of JSON value. "big" is 2^53 + 1, the first whole number a double
    // cannot hold, and "w" is 2^32 + 2.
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
    EXPECT_EQ(wire::numberOrNaN(o, "n"), 12);
    EXPECT_TRUE(std::isnan(wire::numberOrNaN(o, "missing")));
    EXPECT_TRUE(std::isnan(wire::numberOrNaN(o, "t")));  // a text is not a number
    // Asking an array for a key gives the same NaN as a missing key.
    EXPECT_TRUE(std::isnan(wire::numberOrNaN(json::array(), "n")));
    EXPECT_NEAR(wire::numberOrNaN(o, "big"), 9007199254740992.0, 2);  // 64-bit, not cut to 32

    EXPECT_EQ(wire::int32Wrapped(o, "f"), -3);  // cut toward zero
    EXPECT_EQ(wire::int32Wrapped(o, "t"), 0);
    EXPECT_EQ(wire::int32Wrapped(o, "missing"), 0);
    // 4294967298 - 4294967296 = 2: the low 32 bits are kept.
    EXPECT_EQ(wire::int32Wrapped(o, "w"), 2);  // wraps like a 32-bit register, never UB
    // 1e300 does not fit 64 bits either, so it cannot simply be cast first. As a double it is a
    // multiple of 2^32, so 0 is also what wrapping gives.
    EXPECT_EQ(wire::int32Wrapped(json{{"x", 1e300}}, "x"), 0);

    // Truth as in JavaScript: an empty array or object counts as true, while an empty text, 0,
    // null and a missing key count as false.
    struct Case {
        const char* key;
        bool expected;
    } cases[] = {{"n", true},    {"z", false},       {"t", true}, {"e", false}, {"b", true},
                 {"nul", false}, {"missing", false}, {"a", true}, {"o", true}};
    for (const auto& c : cases)
        EXPECT_EQ(wire::truthy(o, c.key), c.expected) << c.key;

    EXPECT_EQ(wire::textOnly(o, "t"), "abc");
    EXPECT_EQ(wire::textOnly(o, "n"), "");
    EXPECT_EQ(wire::arrayOrEmpty(o, "t"), json::array());
    // The same reader takes an index; 5 is past the end of two elements and reads as NaN.
    EXPECT_TRUE(std::isnan(wire::numberOrNaN(json::array({1, 2}), 5)));
}

TEST(WireValue, NumbersWrittenToTheWireStayIntegers) {
    // The argument is a double, which the JSON library would print as "12.0", so a whole value has
    // to be stored as an integer first.
    EXPECT_EQ(wire::fromNumber(12).dump(), "12");
    EXPECT_EQ(wire::fromNumber(-1).dump(), "-1");
    EXPECT_EQ(wire::fromNumber(1.5).dump(), "1.5");
    // JSON has no NaN, so it goes out as null.
    EXPECT_TRUE(wire::fromNumber(wire::NaN).is_null());
}

// The one conversion of an outside number into an integer: clamped, or refused, never UB.
TEST(WireValue, NumbersBecomeIntegersClampedOrRefused) {
    constexpr int64_t max64 = std::numeric_limits<int64_t>::max();
    constexpr int64_t min64 = std::numeric_limits<int64_t>::min();
    const double inf = std::numeric_limits<double>::infinity();
    // The rows sit on the edges of the types. 9223372036854775808.0 is 2^63, one more than an
    // int64_t holds, so casting it would be undefined and it is clamped to the maximum. -2^63 is
    // exactly the minimum and fits. wholeWithin does not round: 2.9 is refused although 2 lies
    // within 0 to 53, and both bounds are included.
    struct Case {
        double v;
        int64_t clamped;  // clampedInt64 over the whole range
        int32_t clamped32;
        std::optional<int64_t> whole;  // wholeWithin(0, 53)
    } cases[] = {
        {0, 0, 0, 0},
        {53, 53, 53, 53},
        {2.9, 2, 2, std::nullopt},
        {-2.9, -2, -2, std::nullopt},
        {54, 54, 54, std::nullopt},
        {-1, -1, -1, std::nullopt},
        {1e13, 10000000000000, std::numeric_limits<int32_t>::max(), std::nullopt},
        {1e308, max64, std::numeric_limits<int32_t>::max(), std::nullopt},
        {-1e308, min64, std::numeric_limits<int32_t>::min(), std::nullopt},
        {9223372036854775808.0, max64, std::numeric_limits<int32_t>::max(), std::nullopt},
        {-9223372036854775808.0, min64, std::numeric_limits<int32_t>::min(), std::nullopt},
        {2147483648.0, 2147483648, std::numeric_limits<int32_t>::max(), std::nullopt},
        {inf, max64, std::numeric_limits<int32_t>::max(), std::nullopt},
        {-inf, min64, std::numeric_limits<int32_t>::min(), std::nullopt},
        {wire::NaN, 0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wire::clampedInt64(c.v), c.clamped) << c.v;
        EXPECT_EQ(wire::clampedInt32(c.v), c.clamped32) << c.v;
        EXPECT_EQ(wire::wholeWithin(c.v, 0, 53), c.whole) << c.v;
    }
    // Narrower bounds, and what NaN stands for.
    EXPECT_EQ(wire::clampedInt32(1e13 / 1000, 0, 3600), 3600);
    // The bounds are arguments here: -5 rises to 0, and above, 1e13 / 1000 = 1e10 drops to 3600.
    EXPECT_EQ(wire::clampedInt32(-5, 0, 3600), 0);
    // The fourth argument is the result for NaN; it is 0 when left out, as the table's NaN row
    // shows.
    EXPECT_EQ(wire::clampedInt64(wire::NaN, 0, 10, 7), 7);
    EXPECT_EQ(wire::wholeWithin(-9223372036854775808.0, min64, max64), min64);
    // max64 turned into a double rounds up to 2^63, so a plain comparison of doubles would let
    // this value through. It has to be refused.
    EXPECT_EQ(wire::wholeWithin(9223372036854775808.0, min64, max64), std::nullopt);
}

// The web service's and the configuration's rules: texts read as numbers, numbers as texts.
TEST(WireValue, FromAnyConversionsReadTextsAndNumbersAlike) {
    // A text counts as a number only as a whole: " 7 " gives 7, but "12ab" gives 0 and not 12.
    // switchOn and isOne are separate questions: "0" is on because it is not empty, and true is on
    // but is not one. UINT64_MAX is too large for the whole column, yet its text keeps each digit.
    struct Case {
        json value;
        int64_t whole;
        double number;
        std::string text;
        bool on;
        bool one;
    } cases[] = {
        {json(), 0, 0, "", false, false},
        {12, 12, 12, "12", true, false},
        {1, 1, 1, "1", true, true},
        {-3.7, -3, -3.7, "-3.7", true, false},
        {2.0, 2, 2, "2", true, false},  // a whole real prints without a point
        {"1002", 1002, 1002, "1002", true, false},
        {" 7 ", 7, 7, " 7 ", true, false},  // blanks around a number are read past
        {"1", 1, 1, "1", true, true},
        {"12ab", 0, 0, "12ab", true, false},
        {"", 0, 0, "", false, false},
        {"false", 0, 0, "false", true, false},  // a non-empty text is on, whatever it says
        {"0", 0, 0, "0", true, false},
        {true, 1, 1, "true", true, false},
        {false, 0, 0, "false", false, false},
        {0, 0, 0, "0", false, false},
        {1e300, 0, 1e300, "1e+300", true, false},  // beyond 64 bits: no whole number
        {json(UINT64_MAX), 0, 18446744073709551615.0, "18446744073709551615", true, false},
        {json::array({1}), 0, 0, "", false, false},
        {json::object(), 0, 0, "", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wire::int64FromAny(c.value), c.whole) << c.value;
        EXPECT_EQ(wire::numberFromAny(c.value), c.number) << c.value;
        EXPECT_EQ(wire::textFromAny(c.value), c.text) << c.value;
        EXPECT_EQ(wire::switchOn(c.value), c.on) << c.value;
        EXPECT_EQ(wire::isOne(c.value), c.one) << c.value;
    }
    // The id is 2^53 + 1; a detour through a double would return 9007199254740992.
    EXPECT_EQ(wire::int64FromAny(json{{"uid", 9007199254740993LL}}, "uid"), 9007199254740993LL)
        << "ids stay 64-bit";
    EXPECT_EQ(wire::textFromAny(json{{"m", "x"}}, "missing"), "");
}

TEST(WireValue, RepliesAreFoundSafely) {
    // An empty or blank reply counts as an empty object. value_or(nullptr) turns a failed parse
    // into a JSON null, which fails the comparison instead of reading an empty optional.
    EXPECT_EQ(wire::parse("").value_or(nullptr), json::object());
    EXPECT_EQ(wire::parse(" \n").value_or(nullptr), json::object());
    EXPECT_FALSE(wire::parse("{not json"));
    EXPECT_FALSE(wire::parse(std::string(100000, '[') + std::string(100000, ']')))
        << "nested too deep to copy safely";
    const auto reply = wire::parse(R"({"status":1,"data":[{"token":"t"}]})");
    ASSERT_TRUE(reply);
    // firstData hands on element 0 of "data", or a null when there is none. textFromAny reads a
    // null as "", so the two can be chained without a check between them.
    EXPECT_EQ(wire::textFromAny(wire::firstData(*reply), "token"), "t");
    EXPECT_TRUE(wire::firstData(json{{"data", json::array()}}).is_null());
    EXPECT_TRUE(wire::firstData(json{{"data", "x"}}).is_null());
    EXPECT_TRUE(wire::member(json::array(), "k").is_null());
    EXPECT_TRUE(wire::element(json::array({1}), 1).is_null());
    const json withNull = {{"k", nullptr}};
    // at() returns a pointer, so a null pointer means the key is absent, and a pointer to a JSON
    // null means it is there. member() gives a null value for a missing key and cannot tell the
    // two apart.
    EXPECT_NE(wire::at(withNull, "k"), nullptr) << "a null that is there is found";
    EXPECT_EQ(wire::at(withNull, "other"), nullptr);
}

TEST(WireValue, NumberTextsAreTheShortestThatReadBack) {
    // Exponents begin where JavaScript begins them: 1e20 is written in full and 1e21 is not;
    // 0.000001 is written out and 1.5e-7 is not. Minus zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.1"},
        {5000, "5000"},
        {-2.5, "-2.5"},
        {1000000, "1000000"},  // whole amounts in full, never "1e+06"
        {1250000000, "1250000000"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e22, "1.5e+22"},
        {0.000001, "0.000001"},
        {1.5e-7, "1.5e-7"},
        {123.456, "123.456"},
        {-0.0, "0"},
        {wire::NaN, "NaN"},
        {-INFINITY, "-Infinity"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(wire::numberText(value), text) << value;
}

}  // namespace

// Room and user variables and feature contents: absent and null differ, texts read as numbers,
// and a truth value is anything but false, 0, NaN, "" and null.
TEST(WireValue, LooseConversionsOfVariables) {
    const json v = {{"n", 12.75},
                    {"neg", -3.5},
                    {"t", "42"},
                    {"tf", " 1.5 "},
                    {"bad", "abc"},
                    {"e", ""},
                    {"yes", true},
                    {"no", false},
                    {"nul", nullptr},
                    {"list", {1, 2}},
                    {"zero", 0},
                    {"t0", "0"},
                    {"tfalse", "false"},
                    {"huge", 4294967298.0},
                    {"id", 9007199254740993LL}};
    // Null and missing part ways in the number column: null reads as 0, missing as NaN. The whole
    // column is the number cut toward zero and wrapped to 32 bits, so "huge", 2^32 + 2, gives 2
    // while its number and text stay complete.
    struct Case {
        const char* key;
        double number;  // NaN written as NAN
        int32_t whole;
        const char* text;  // nullptr: no text
        bool truth;
    } cases[] = {
        {"n", 12.75, 12, "12.75", true},     {"neg", -3.5, -3, "-3.5", true},
        {"t", 42, 42, "42", true},           {"tf", 1.5, 1, " 1.5 ", true},
        {"bad", NAN, 0, "abc", true},        {"e", 0, 0, "", false},
        {"yes", 1, 1, "true", true},         {"no", 0, 0, "false", false},
        {"nul", 0, 0, nullptr, false},       {"list", NAN, 0, "[1,2]", true},
        {"zero", 0, 0, "0", false},          {"t0", 0, 0, "0", true},
        {"tfalse", NAN, 0, "false", true},   {"huge", 4294967298.0, 2, "4294967298", true},
        {"missing", NAN, 0, nullptr, false},
    };
    for (const auto& c : cases) {
        const double n = wire::looseNumber(v, c.key);
        // NaN is not equal to itself, so EXPECT_EQ would fail even on the right result.
        if (std::isnan(c.number))
            EXPECT_TRUE(std::isnan(n)) << c.key;
        else
            EXPECT_EQ(n, c.number) << c.key;
        EXPECT_EQ(wire::looseInt32(v, c.key), c.whole) << c.key;
        const auto text = wire::looseText(v, c.key);
        // Tests the pointer, not the content: "e" expects a text that is present and empty, "nul"
        // and "missing" expect none.
        if (c.text)
            EXPECT_EQ(text, std::optional<std::string>(c.text)) << c.key;
        else
            EXPECT_FALSE(text.has_value()) << c.key;
        EXPECT_EQ(wire::looseTruth(v, c.key), c.truth) << c.key;
    }
    // Ids keep all 64 bits (as far as a 64-bit real holds them) and print whole.
    EXPECT_EQ(wire::looseText(v, "id"), std::optional<std::string>("9007199254740993"));
    // Cut to 32 bits, 2^53 + 1 would read as 1; a result above 2^32 rules that out.
    EXPECT_GT(wire::looseNumber(v, "id"), 4294967296.0);
}
