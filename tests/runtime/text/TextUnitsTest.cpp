#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/TextUnits.h"

using namespace runtime;

namespace {

// "ế" takes one unit (three bytes), "😀" two units (four bytes).
const std::string VIET = "Ti\xE1\xBA\xBFn";  // "Tiến"
const std::string EMOJI = "\xF0\x9F\x98\x80";

}  // namespace

TEST(TextUnits, CountsSixteenBitUnits) {
    struct Case {
        std::string text;
        size_t units;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {VIET, 4},
        {EMOJI, 2},
        {"a" + EMOJI + "b", 4},
        {"\xFF"
         "a",
         2},                  // a stray byte is one character
        {"\xE1\xBA", 2},      // a cut sequence: each byte one character
        {"\xED\xA0\x80", 3},  // an encoded surrogate is malformed
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf16::length(c.text), c.units) << c.text;
}

TEST(TextUnits, CutsNeverSplitACharacter) {
    const std::string text = "a" + EMOJI + VIET;  // units: a=1, emoji=2, T i ế n
    EXPECT_EQ(utf16::prefix(text, 0), "");
    EXPECT_EQ(utf16::prefix(text, 1), "a");
    EXPECT_EQ(utf16::prefix(text, 2), "a");  // half the emoji is left out
    EXPECT_EQ(utf16::prefix(text, 3), "a" + EMOJI);
    EXPECT_EQ(utf16::prefix(text, 6), "a" + EMOJI + "Ti\xE1\xBA\xBF");
    EXPECT_EQ(utf16::prefix(text, 100), text);

    EXPECT_EQ(utf16::slice(text, 1, 3), EMOJI);
    EXPECT_EQ(utf16::slice(text, 2, 5), "Ti");  // begins inside the emoji: it is left out
    EXPECT_EQ(utf16::slice(text, 3), VIET);
    EXPECT_EQ(utf16::slice(text, 5, 2), "");
}

TEST(TextUnits, DecodesAndEncodesCodePoints) {
    const std::string text = VIET + EMOJI + "\xC0\x80";  // an overlong form is malformed
    std::u32string seen;
    for (size_t pos = 0; pos < text.size();)
        seen += utf16::next(text, pos);
    EXPECT_EQ(seen, U"Ti\u1EBFn\U0001F600\uFFFD\uFFFD");
    std::string back;
    for (char32_t c : std::u32string(U"Ti\u1EBFn\U0001F600"))
        utf16::append(back, c);
    EXPECT_EQ(back, VIET + EMOJI);
}

TEST(TextUnits, CutsIntoCharacters) {
    const std::string text = "a" + EMOJI + VIET + "\xFF";
    const std::vector<std::string_view> expected = {"a", EMOJI, "T", "i", "\xE1\xBA\xBF",
                                                    "n", "\xFF"};
    EXPECT_EQ(utf16::characters(text), expected);
    EXPECT_TRUE(utf16::characters("").empty());
}

TEST(TextUnits, ConvertsToUnitsAndBack) {
    EXPECT_EQ(utf16::toUnits("a" + EMOJI + VIET), u"a\U0001F600Ti\u1EBFn");
    EXPECT_EQ(utf16::toUnits("\xFF\xE1\xBA"), u"\uFFFD\uFFFD\uFFFD") << "one unit a bad byte";
    EXPECT_EQ(utf16::fromUnits(u"a\U0001F600Ti\u1EBFn"), "a" + EMOJI + VIET);
    // A lone surrogate, high or low, has no UTF-8 form.
    const std::u16string lone = {u'x', char16_t(0xD83D), u'y', char16_t(0xDE00)};
    EXPECT_EQ(utf16::fromUnits(lone), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
    EXPECT_EQ(utf16::fromUnits(std::u16string(1, char16_t(0xE9))), "\xC3\xA9");
}
