/*
 * Checks the text helpers and the level table through plain calls with fixed inputs, without a
 * fixture or a running host. The cases dwell on edges: malformed placeholders, missing arguments,
 * names without an extension, repeated levels and the largest level number.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "host/session/GameLevelTable.h"
#include "host/api/StringUtils.h"

using host::StringUtils;

namespace {

TEST(StringUtils, FormatStringFillsPlaceholdersInOnePass) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {"{0} and {0}", {"x"}, "x and x"},
        {"{0} {1}", {"x"}, "x {1}"},
        // What an argument brings in is never replaced again.
        {"{0}", {"{1}", "y"}, "{1}"},
        {"{1}{0}", {"{1}", "{0}"}, "{0}{1}"},
        {"Bàn {0}: {1}", {"7", "Miền Nam"}, "Bàn 7: Miền Nam"},
        {"{", {"x"}, "{"},
        {"{0", {"x"}, "{0"},
        {"{}", {"x"}, "{}"},
        {"{00}", {"x"}, "x"},
        {"{99999999999999999999}", {"x"}, "{99999999999999999999}"},
        {"no placeholders", {"x"}, "no placeholders"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtils::formatString(c.format, c.args), c.expected) << c.format;
    // Numbers go in their shortest decimal form, without digit groups.
    EXPECT_EQ(StringUtils::formatString("{0}/{1}/{2}", 1000, 2.5, "a"), "1000/2.5/a");
}

TEST(StringUtils, DatesAndExtensions) {
    // Only the date separators change; the time part passes through as it is.
    EXPECT_EQ(StringUtils::formatDate("2024-05-06 10:11:12"), "2024/05/06 10:11:12");
    EXPECT_EQ(StringUtils::getExtension("Folder.Old/Picture.PNG"), "png");
    // A name without a dot comes back whole, while one ending in a dot gives an empty text.
    EXPECT_EQ(StringUtils::getExtension("noextension"), "noextension");
    EXPECT_EQ(StringUtils::getExtension("a.b."), "");

    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so month 4 is May.
    tm.tm_year = 2024 - 1900;
    tm.tm_mon = 4;
    tm.tm_mday = 6;
    tm.tm_hour = 15;
    tm.tm_min = 7;
    tm.tm_sec = 9;
    // A negative value lets mktime work out daylight saving itself, so hour 15 stays 15 in the
    // local zone and prints as 03 with PM.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    EXPECT_EQ(StringUtils::formatDateTimeStandard(t, "ddMMyyyy"), "06052024");
    EXPECT_EQ(StringUtils::formatDateTimeStandard(t), "2024-05-06 03:07:09PM");
}

TEST(GameLevelTable, NextExperienceComesFromTheFirstEntryOfTheNextLevel) {
    host::GameLevelTable table;
    table.AddNextExp(1, 100);
    table.AddNextExp(2, 300);
    // Level 2 is entered twice and the first value stays, so asking from level 1 gives 300, not
    // 999.
    table.AddNextExp(2, 999);
    EXPECT_EQ(table.GetNextExp(0), 100);
    EXPECT_EQ(table.GetNextExp(1), 300);
    EXPECT_EQ(table.GetNextExp(2), 0);
    // No level follows the largest int, so the answer must be 0, without an overflow from adding
    // one.
    EXPECT_EQ(table.GetNextExp(2147483647), 0);
}

}  // namespace
