/*
 * Checks the kit's text helpers with tables of inputs and exact outputs: grouping and shortening
 * of amounts, trimming, chat escaping, blanking of links, and splitting by UTF-8 character. Most
 * calls take a value and return a new text, so the tests share no state and can run in any order.
 * The clock and the random numbers cannot be compared exactly, so they are checked by shape and by
 * the set of values seen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <regex>
#include <set>
#include <string>

#include "kit/format/Format.h"
#include "kit/format/StringFormat.h"
#include "kit/format/Utilities.h"

using kit::Format;
using kit::StringFormat;

namespace {

// One row of a table: the text given and the exact text expected back.
struct TextCase {
    std::string in;
    std::string out;
};

// The edges of the 64-bit range. The lowest value has no positive partner, so code that formats an
// amount by negating it first would overflow on it.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

}  // namespace

TEST(Format, CoinGroupsEveryThreeCharactersFromTheRight) {
    // A leading minus is set aside before counting, so "-987" gets no dot. "12345.67" has eight
    // characters and splits as 12, 345 and .67, which gives the double dot. The byte ff stands in
    // a literal of its own because a hex escape would take in the digits after it.
    const TextCase cases[] = {
        {"", ""},
        {"-", "-"},
        {"0", "0"},
        {"999", "999"},
        {"1000", "1.000"},
        {"4567", "4.567"},
        {"987654", "987.654"},
        {"999999", "999.999"},
        {"1000000", "1.000.000"},
        {"4567890", "4.567.890"},
        {"1000000000", "1.000.000.000"},
        {"-987", "-987"},
        {"-4567", "-4.567"},
        {"-987654", "-987.654"},
        {"9223372036854775807", "9.223.372.036.854.775.807"},
        // Not an amount, counted all the same.
        {"12345.67", "12.345..67"},
        // A letter with diacritics is one character and is never cut.
        {"Đạt1234", "Đ.ạt1.234"},
        // A byte that is no UTF-8 counts as one character and is kept.
        {"\xff"
         "1234",
         "\xff"
         "1.234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format::Coin(c.in), c.out) << c.in;
    EXPECT_EQ(Format::Coin(int64_t{-2000000}), "-2.000.000");
    EXPECT_EQ(Format::Coin(kMax), "9.223.372.036.854.775.807");
    EXPECT_EQ(Format::Coin(kMin), "-9.223.372.036.854.775.808");
    // An int converts equally well to int64_t and to double, so overloads for just those two would
    // make this call ambiguous.
    EXPECT_EQ(Format::MobileCoinFormat(1234567), "1.23T") << "an int literal";
}

TEST(Format, MobileCoinFormatCutsToTAndTy) {
    // Below a million the amount is grouped in full; from there it is divided by a million, and
    // from 1000000000 by that, keeping two digits. Cutting keeps 999999999 at 999.99T, where
    // rounding would give 1000.00T. The sign does not affect the choice.
    const struct {
        int64_t amount;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.000"},
        {999999, "999.999"},
        {1000000, "1.00T"},
        {1234567, "1.23T"},
        {1239999, "1.23T"},  // cut, not rounded
        {4567890, "4.56T"},
        {12345678, "12.34T"},
        {999999999, "999.99T"},
        {1000000000, "1.00Ty"},
        {1234567890, "1.23Ty"},
        {987654321098, "987.65Ty"},
        {-500, "-500"},
        {-2500000, "-2.50T"},
        {-1000000000, "-1.00Ty"},
        {kMax, "9223372036.85Ty"},
        {kMin, "-9223372036.85Ty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format::MobileCoinFormat(c.amount), c.text) << c.amount;
}

TEST(Format, MobileCoinFormatOfNumbersDropsTheFraction) {
    // NaN and infinity give 0, and -0.5 loses its sign along with its fraction. 1e20 lies beyond
    // int64_t, so it cannot simply be cast to one.
    const struct {
        double amount;
        const char* text;
    } cases[] = {
        {std::nan(""), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {1234.9, "1.234"},
        {-1234.9, "-1.234"},
        {-0.5, "0"},
        {4567890.0, "4.56T"},
        {1e20, "100000000000.00Ty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format::MobileCoinFormat(c.amount), c.text) << c.amount;
}

TEST(Format, TextCleanUp) {
    EXPECT_EQ(Format::removeDot("1.234.567"), "1234567");
    EXPECT_EQ(Format::removeDot(Format::Coin("-4567890")), "-4567890");

    // Strips codes up to 32 at both ends, control characters included, and leaves inner spaces
    // alone.
    const TextCase trims[] = {
        {" \t\r\n ", ""},
        {"  chào bạn \n", "chào bạn"},
        {"\x01x\x1f", "x"},
        // No-break spaces (code 160) and other characters above 32 stay.
        {"\u00a0x\u00a0", "\u00a0x\u00a0"},
    };
    for (const auto& c : trims)
        EXPECT_EQ(Format::trim(c.in), c.out) << c.in;
    EXPECT_EQ(Format::ltrim("  a  "), "a  ");
    EXPECT_EQ(Format::rtrim("  a  "), "  a");
    EXPECT_EQ(Format::ltrim("   "), "");

    EXPECT_EQ(Format::removeZeroFirst(""), "0");
    // Zeros are dropped only in front of another digit that is not zero, so a text of zeros stays
    // whole, while an empty one becomes "0".
    EXPECT_EQ(Format::removeZeroFirst("000"), "000");
    EXPECT_EQ(Format::removeZeroFirst("00120"), "120");
    EXPECT_EQ(Format::ConvertTags1("<a>;\"#$,.'b"), "_a________b");
}

TEST(StringFormat, ChatEscapeAndItsUndoing) {
    const std::string escaped = StringFormat::ConvertTags("1<2 and 3>2; ok");
    EXPECT_EQ(escaped, "1&lt_2 and 3&gt_2:, ok");
    EXPECT_EQ(StringFormat::ConvertTags2("say \"hi\""), "say ''hi''");
    // Undoing gives the entity &lt; and not the bare sign; decodeHtml takes that last step.
    EXPECT_EQ(StringFormat::DeConvertTags(escaped), "1&lt;2 and 3&gt;2; ok");
    EXPECT_EQ(StringFormat::DeConvertTags(StringFormat::ConvertTags("\"a\"")), "\"a\"");
    // The second variant replaces just the first of each mark: the later &lt_ and :, stay.
    EXPECT_EQ(StringFormat::DeConvertTags2("a&lt_b&lt_c:,:,"), "a&lt;b&lt_c;:,");
    EXPECT_EQ(StringFormat::decodeHtml("&lt;b&gt;x&lt;/b&gt;"), "<b>x</b>");
}

TEST(StringFormat, RemoveLinkInString) {
    // A dot counts as part of a link only with at least two lower-case letters after it, so
    // amounts, sentence ends and capitals stay. In "abc.def.ghi" the match stops one letter early
    // and leaves the i.
    const TextCase cases[] = {
        {"vao shop.vn nhe", "vao xxx nhe"},
        {"game.vn:8080", "xxx"},
        {"chao ban.di choi", "chao xxx choi"},
        {"abc.def.ghi", "xxxi"},
        {"xem http://www.game.com.vn/a/b_1.html:443 di", "xem xxx di"},
        {"https://x.org/%20", "xxx"},
        {"Vào shop.vn nhé", "Vào xxx nhé"},
        {"1.5 trieu", "1.5 trieu"},
        {"so 1.000.000", "so 1.000.000"},
        {"Hello. World", "Hello. World"},
        {"SHOP.VN", "SHOP.VN"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringFormat::removeLinkInString(c.in), c.out) << c.in;
}

TEST(StringFormat, RemoveLinkInStringOnLongChatTexts) {
    // A 10,000-character word with a domain at its end, and a text of many small pieces.
    EXPECT_EQ(StringFormat::removeLinkInString(std::string(10000, 'a') + ".vn"), "xxx");
    // Grows to 2500 pieces, each a near miss that has to be turned down.
    std::string pieces;
    while (pieces.size() < 10000)
        pieces += "a.b/";
    const std::string cleaned = StringFormat::removeLinkInString(pieces);
    EXPECT_EQ(cleaned, pieces) << "single letters after a dot are no domain";
    std::string links;
    for (int i = 0; i < 1000; ++i)
        links += "ab.vn ";
    // Every one of the thousand links has to go, not just the first.
    EXPECT_EQ(StringFormat::removeLinkInString(links).find("ab.vn"), std::string::npos);
}

TEST(StringFormat, ByteStringAndReplace) {
    EXPECT_EQ(StringFormat::encodeToByteString(""), "");
    EXPECT_EQ(StringFormat::encodeToByteString("abc"), "97,98,99");
    // Counts bytes, not characters: three letters give six numbers.
    EXPECT_EQ(StringFormat::encodeToByteString("Đạt"), "196,144,225,186,161,116");

    EXPECT_EQ(StringFormat::replace("a,b,,c", ",", ";"), "a;b;;c");
    // An empty search text puts the replacement between characters, never at the ends.
    EXPECT_EQ(StringFormat::replace("abc", "", "-"), "a-b-c");
    EXPECT_EQ(StringFormat::replace("Đạt", "", "|"), "Đ|ạ|t");
    EXPECT_EQ(StringFormat::replace("", "", "|"), "");
    EXPECT_EQ(StringFormat::replace("a\xff", "", "|"), "a|\xff");
    // Matches do not overlap: the first two letters become b and the third is left over.
    EXPECT_EQ(StringFormat::replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(StringFormat::remove("1.000.000", "."), "1000000");

    EXPECT_TRUE(StringFormat::S2B("1"));
    EXPECT_FALSE(StringFormat::S2B("true"));
    EXPECT_EQ(StringFormat::B2S(false), "0");
    // regex_match has to cover the whole text, so extra characters fail too.
    EXPECT_TRUE(std::regex_match(StringFormat::NowTime(),
                                 std::regex(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\d)")));
}

TEST(Utilities, RandomBetweenGivesWholeNumbersWithBothEnds) {
    std::set<double> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(kit::Utilities::RandomBetween(1, 3));
    // Equality rules out fractions and values outside 1 to 3. With even odds, missing one of them
    // in 2000 draws is practically impossible.
    EXPECT_EQ(seen, (std::set<double>{1, 2, 3}));
}
